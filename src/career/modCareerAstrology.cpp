/*
 * Builds career readings: the birth date gives a sun sign, and the sign picks a career text and
 * twelve attribute ratings, each turned into a sentence. MakeCareerReading calls FindSunSign and
 * then LookUpCareerProfile. That function passes Rating and RatingSentence to RatedAttributes.
 */
#include "modCareerAstrology.h"

#include "birth/modBirthData.h"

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

} // namespace

namespace modCareerAstrology {

std::int16_t Rating(int sign, int attribute) {
    // The attribute picks the row and the sign the column: Rating(1, 0) reads Motivation for
    // Taurus, which is 3.
    return kRatings[std::size_t(attribute)][std::size_t(sign)];
}

std::string_view RatingSentence(int attribute, int rating, content::Language language) {
    // Rating 1 reads sentence list 0 and rating 2 reads list 1; 3, and any other value, reads list
    // 2.
    const int list = rating == 1 ? 0 : rating == 2 ? 1 : 2;
    return content::CareerSentences(language)[std::size_t(list)][std::size_t(attribute)];
}

} // namespace modCareerAstrology

CareerProfile LookUpCareerProfile(ZodiacSign sign, content::Language language) {
    CareerProfile profile;
    profile.Sign = sign;
    profile.Text = content::CareerTexts(language)[std::size_t(sign)];
    profile.Attributes =
        RatedAttributes(int(sign), content::CareerAttributeLabels(language),
                        modCareerAstrology::Rating, modCareerAstrology::RatingSentence, language);
    return profile;
}

CareerReading MakeCareerReading(BirthData birth, content::Language language) {
    CareerReading reading;
    reading.Birth = std::move(birth);
    // A month outside 1 to 12 gives no sign, so Profile stays empty and the display window writes
    // nothing for this reading.
    reading.Sign = FindSunSign(reading.Birth.Month, reading.Birth.Day);
    if (reading.Sign)
        reading.Profile = LookUpCareerProfile(*reading.Sign, language);
    return reading;
}

} // namespace orbika
