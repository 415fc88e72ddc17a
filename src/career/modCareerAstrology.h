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
    std::string Sign;
    std::string Text; // paragraphs separated by "\r\n"
    std::array<ProfileAttribute, 12> Attributes;
};

// A Career reading: made from birth data by MakeCareerReading, held by the main window as the
// tool's current reading.
struct CareerReading {
    BirthData Birth; // the name exactly as typed, blanks included
    std::string Sign;
    std::optional<CareerProfile> Profile; // the sign's; none for a sign that is no sign
};

namespace modCareerAstrology {

inline const content::AttributeTexts& kAttributeLabels = content::kCareerAttributeLabels;

std::int16_t Rating(int sign, int attribute);
// 1 and 2 pick their own sentence, anything else the third.
std::string_view RatingSentence(int attribute, int rating);

} // namespace modCareerAstrology

// The sign's career profile; nothing for a text that is none of the twelve sign names.
std::optional<CareerProfile> LookUpCareerProfile(std::string_view sign);

// The reading of that birth data: the name as typed, the sun sign and its career profile.
CareerReading MakeCareerReading(BirthData birth);

} // namespace orbika
