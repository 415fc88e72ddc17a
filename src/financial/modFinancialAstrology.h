#pragma once
// The financial profile: a money paragraph per sign and twelve rated money attributes.

#include "birth/modBirthData.h"
#include "birth/modSunSignProfile.h"
#include "content/Language.h"
#include "content/ProfileTexts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbika {

struct ProfileAttribute {
    std::string Label;
    std::string Sentence;

    bool operator==(const ProfileAttribute&) const = default;
};

// The twelve rated rows of sign s's profile: label a with the sentence its rating picks, in the
// language of the labels and sentences given.
std::array<ProfileAttribute, 12>
RatedAttributes(int sign, const content::AttributeTexts& labels,
                std::int16_t (*rating)(int sign, int attribute),
                std::string_view (*sentence)(int attribute, int rating, content::Language language),
                content::Language language);

struct FinancialProfile {
    std::string Text;
    std::array<ProfileAttribute, 12> Attributes;

    bool operator==(const FinancialProfile&) const = default;
};

// A Financial reading: made from birth data by MakeFinancialReading, held by the main window as
// the tool's current reading.
struct FinancialReading {
    BirthData Birth;                // the name with leading and trailing blanks removed
    std::optional<ZodiacSign> Sign; // none for a month that is no month
    SunSignProfile SunSign;
    FinancialProfile Financial;
};

namespace modFinancialAstrology {

// Labels as stored: a label control shows "&&" as one "&", so attribute 2 reads
// "Pacts & Contracts" on screen and is written with both ampersands in the report.
inline const content::AttributeTexts& kAttributeLabels = content::kFinancialAttributeLabels;

// Rating of sign s for attribute a, 1 to 3, at position 12 * s + a.
std::int16_t Rating(int sign, int attribute);

// The verdict of attribute a for a rating: 1 and 2 pick their own sentence, anything else the
// third.
std::string_view RatingSentence(int attribute, int rating,
                                content::Language language = content::Language::English);

} // namespace modFinancialAstrology

// Replaces `profile` with the sign's financial profile in that language.
void Financial_Profile(ZodiacSign sign, FinancialProfile& profile,
                       content::Language language = content::Language::English);

// The reading of that birth data: the name trimmed, the sun sign, its profile and its financial
// profile, written in that language.
FinancialReading MakeFinancialReading(BirthData birth,
                                      content::Language language = content::Language::English);

} // namespace orbika
