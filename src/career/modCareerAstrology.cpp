#include "modCareerAstrology.h"

#include "birth/modBirthData.h"
#include "content/CareerTexts.h"

namespace orbika {

namespace {

// One list per attribute, one rating per sign in sign order.
constexpr std::array<std::array<std::int16_t, 12>, 12> kRatings = {{
    {2, 3, 1, 2, 3, 2, 1, 3, 1, 3, 2, 1}, // Motivation
    {1, 2, 1, 2, 1, 3, 2, 3, 1, 2, 2, 2}, // Logic
    {2, 3, 2, 3, 1, 3, 1, 3, 1, 3, 1, 1}, // Shrewdness
    {1, 2, 3, 2, 2, 2, 3, 1, 3, 1, 2, 3}, // Friendliness
    {2, 1, 3, 2, 3, 1, 3, 1, 2, 1, 3, 3}, // Originality
    {3, 3, 1, 3, 3, 1, 1, 3, 2, 3, 3, 1}, // Determination
    {1, 1, 2, 3, 2, 1, 2, 3, 1, 1, 2, 3}, // Instincts
    {2, 3, 2, 1, 2, 2, 1, 3, 2, 2, 2, 1}, // Inquisitiveness
    {1, 3, 1, 3, 2, 3, 2, 2, 1, 3, 2, 1}, // Consistency
    {3, 1, 3, 1, 3, 1, 2, 2, 3, 1, 3, 1}, // Energy Level
    {1, 3, 2, 3, 1, 3, 1, 3, 1, 3, 2, 1}, // Finance
    {1, 3, 2, 2, 2, 2, 1, 3, 2, 3, 3, 2}, // Planning
}};

// One list per rating value, indexed by attribute.

} // namespace

namespace modCareerAstrology {

std::int16_t Rating(int sign, int attribute) {
    return kRatings[std::size_t(attribute)][std::size_t(sign)];
}

std::string_view RatingSentence(int attribute, int rating) {
    const int list = rating == 1 ? 0 : rating == 2 ? 1 : 2;
    return content::kCareerSentences[std::size_t(list)][std::size_t(attribute)];
}

} // namespace modCareerAstrology

CareerProfile LookUpCareerProfile(ZodiacSign sign) {
    CareerProfile profile;
    profile.Sign = sign;
    profile.Text = content::kCareerTexts[std::size_t(sign)];
    profile.Attributes =
        RatedAttributes(int(sign), modCareerAstrology::kAttributeLabels, modCareerAstrology::Rating,
                        modCareerAstrology::RatingSentence);
    return profile;
}

CareerReading MakeCareerReading(BirthData birth) {
    CareerReading reading;
    reading.Birth = std::move(birth);
    reading.Sign = FindSunSign(reading.Birth.Month, reading.Birth.Day);
    if (reading.Sign)
        reading.Profile = LookUpCareerProfile(*reading.Sign);
    return reading;
}

} // namespace orbika
