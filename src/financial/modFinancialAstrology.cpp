/*
 * Turns birth data into a Financial reading. The sun sign found from month and day selects a money
 * paragraph and twelve attribute rows, and each row's sentence is picked by that sign's rating in
 * a flat table. RatedAttributes takes the rating and sentence lookups as function pointers, and
 * Financial_Profile passes the two defined here.
 */
#include "modFinancialAstrology.h"

#include "birth/modBirthData.h"
#include "birth/modSunSignProfile.h"

namespace orbika {

namespace {

// Twelve ratings per sign, in sign order; sign s starts at 12 * s.
constexpr std::array<std::int16_t, 144> kRatings = {
    1, 2, 3, 1, 1, 2, 1, 2, 1, 3, 1, 3, // Aries
    3, 1, 3, 2, 3, 1, 3, 3, 3, 1, 3, 1, // Taurus
    1, 3, 3, 1, 1, 3, 1, 1, 1, 3, 1, 3, // Gemini
    3, 1, 3, 3, 3, 1, 3, 3, 2, 1, 3, 1, // Cancer
    1, 2, 2, 2, 1, 3, 1, 3, 2, 2, 2, 3, // Leo
    3, 1, 2, 3, 3, 1, 3, 3, 3, 1, 3, 1, // Virgo
    2, 2, 1, 1, 1, 3, 2, 2, 1, 2, 1, 3, // Libra
    2, 1, 3, 2, 3, 1, 3, 2, 2, 2, 3, 2, // Scorpio
    1, 3, 2, 1, 1, 3, 2, 1, 1, 3, 1, 3, // Sagittarius
    3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 1, // Capricorn
    2, 2, 1, 1, 2, 3, 3, 2, 2, 3, 2, 2, // Aquarius
    1, 3, 1, 1, 2, 3, 2, 1, 1, 2, 1, 3, // Pisces
};

// Offsets of each sign's twelve ratings, each 12 * s. Rating adds the attribute to them, so sign
// 1, attribute 3 reads kRatings[15], which holds 2.
constexpr std::array<int, 12> kSignStarts = {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132};

} // namespace

namespace modFinancialAstrology {

std::int16_t Rating(int sign, int attribute) {
    return kRatings[std::size_t(kSignStarts[std::size_t(sign)] + attribute)];
}

std::string_view RatingSentence(int attribute, int rating, content::Language language) {
    // Rating 1 maps to the first sentence list and 2 to the second. Rating 3, and any other value
    // such as 0, maps to the third, so every rating finds a sentence.
    const int list = rating == 1 ? 0 : rating == 2 ? 1 : 2;
    return content::FinancialSentences(language)[std::size_t(list)][std::size_t(attribute)];
}

} // namespace modFinancialAstrology

std::array<ProfileAttribute, 12>
RatedAttributes(int sign, const content::AttributeTexts& labels,
                std::int16_t (*rating)(int sign, int attribute),
                std::string_view (*sentence)(int attribute, int rating, content::Language language),
                content::Language language) {
    std::array<ProfileAttribute, 12> attributes;
    // Row a pairs the a-th label with the sentence for the sign's rating of attribute a, both
    // copied into owned strings.
    for (int a = 0; a < 12; ++a) {
        attributes[std::size_t(a)] = {std::string(labels[std::size_t(a)]),
                                      std::string(sentence(a, rating(sign, a), language))};
    }
    return attributes;
}

void Financial_Profile(ZodiacSign sign, FinancialProfile& profile, content::Language language) {
    profile.Text = content::FinancialTexts(language)[std::size_t(sign)];
    profile.Attributes = RatedAttributes(int(sign), content::FinancialAttributeLabels(language),
                                         modFinancialAstrology::Rating,
                                         modFinancialAstrology::RatingSentence, language);
}

FinancialReading MakeFinancialReading(BirthData birth, content::Language language) {
    FinancialReading reading;
    birth.Name = std::string(TrimBlanks(birth.Name));
    reading.Birth = std::move(birth);
    // FindSunSign gives no sign for a month that is no month. Both profiles then keep their
    // default-constructed values, and the reading still carries the trimmed birth data.
    reading.Sign = FindSunSign(reading.Birth.Month, reading.Birth.Day);
    if (reading.Sign) {
        StarSignDescription(*reading.Sign, reading.SunSign, language);
        Financial_Profile(*reading.Sign, reading.Financial, language);
    }
    return reading;
}

} // namespace orbika
