#pragma once
// The career profile: a career text per sign and twelve rated work attributes.

#include "financial/modFinancialAstrology.h" // ProfileAttribute

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbika {

struct CareerProfile {
    ZodiacSign Sign = ZodiacSign::Aries;
    std::string Text; // paragraphs separated by "\r\n"
    std::array<ProfileAttribute, 12> Attributes;
};

// A Career reading: made from birth data by MakeCareerReading, held by the main window as the
// tool's current reading.
struct CareerReading {
    BirthData Birth;                      // the name exactly as typed, blanks included
    std::optional<ZodiacSign> Sign;       // none for a month that is no month
    std::optional<CareerProfile> Profile; // the sign's; none without a sign
};

namespace modCareerAstrology {

inline const content::AttributeTexts& kAttributeLabels = content::kCareerAttributeLabels;

std::int16_t Rating(int sign, int attribute);
// 1 and 2 pick their own sentence, anything else the third.
std::string_view RatingSentence(int attribute, int rating,
                                content::Language language = content::Language::English);

} // namespace modCareerAstrology

CareerProfile LookUpCareerProfile(ZodiacSign sign,
                                  content::Language language = content::Language::English);

// The reading of that birth data: the name as typed, the sun sign and its career profile, written
// in that language.
CareerReading MakeCareerReading(BirthData birth,
                                content::Language language = content::Language::English);

} // namespace orbika
