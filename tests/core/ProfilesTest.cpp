/*
 * Tests the per-sign lookups and the rating rules behind them. StarSignDescription and
 * Financial_Profile write into a profile the caller owns, so the tests check that each call
 * overwrites what was there. LookUpCareerProfile returns a fresh CareerProfile. Rows pin the exact
 * separators each sign's data uses, such as " & ", " and " and ", ". The sentence an attribute
 * index holds must follow the sign's rating for it, via modFinancialAstrology::RatingSentence or
 * modCareerAstrology::Rating and RatingSentence.
 */
#include "birth/modBirthData.h"
#include "birth/modSunSignProfile.h"
#include "career/modCareerAstrology.h"
#include "financial/modFinancialAstrology.h"

#include <gtest/gtest.h>

namespace orbika {
namespace {

// Each sign starts from a profile whose eleven fields all read "x". If StarSignDescription skipped
// any field, that field would still read "x" and the pointer loop below would flag it.
TEST(SunSignProfile, EverySignReplacesEveryFieldOfThePreviousOne) {
    for (const ZodiacSign sign : kSigns) {
        // The trace names the sign, so a failure inside the nested field loop says which sign left
        // a field unwritten.
        SCOPED_TRACE(std::string(SignName(sign)));
        // Start from a profile whose every field is a text no sign has.
        SunSignProfile profile{"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"};
        StarSignDescription(sign, profile);
        // Taking pointers lets one loop cover all eleven members. The list only has to name every
        // field; its order does not matter to the check.
        for (const std::string* field :
             {&profile.Element, &profile.Quality, &profile.RulingPlanet, &profile.PositiveTraits,
              &profile.NegativeTraits, &profile.LuckyNumber, &profile.LuckyColor, &profile.LuckyDay,
              &profile.Compatibility, &profile.FamousPersons, &profile.BirthStone})
            EXPECT_NE(*field, "x");
    }
}

// Some signs share a value but differ in separators. Capricorn, Aquarius and Pisces all give
// "Taurus & Virgo", yet their lucky numbers use ", " and two rulers use " and ". Leo and Virgo use
// " & " for numbers, while Libra's compatibility uses " and ". A single shared separator would
// break these rows.
TEST(SunSignProfile, KeepsEachRowsOwnSeparatorsAndSharedValues) {
    struct Case {
        ZodiacSign sign;
        std::string_view compatibility;
        std::string_view luckyNumber;
        std::string_view rulingPlanet;
    };
    const Case cases[] = {
        {ZodiacSign::Capricorn, "Taurus & Virgo", "8, 2", "Saturn"},
        {ZodiacSign::Aquarius, "Taurus & Virgo", "1, 7", "Uranus and Saturn"},
        {ZodiacSign::Pisces, "Taurus & Virgo", "2, 6", "Neptune and Jupiter"},
        {ZodiacSign::Leo, "Aries & Sagittarius", "8 & 9", "The Sun"},
        {ZodiacSign::Libra, "Aquarius and Gemini", "6 & 9", "Venus"},
        {ZodiacSign::Gemini, "Aquarius & Libra", "5", "Mercury"},
        {ZodiacSign::Virgo, "Capricorn & Taurus", "3 & 5", "Mercury"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SignName(c.sign)));
        SunSignProfile profile;
        StarSignDescription(c.sign, profile);
        EXPECT_EQ(profile.Compatibility, c.compatibility);
        EXPECT_EQ(profile.LuckyNumber, c.luckyNumber);
        EXPECT_EQ(profile.RulingPlanet, c.rulingPlanet);
    }
    // Scorpio is compared whole. Its trait texts and famous-person text are copied from the result
    // itself, so this pins the eight short fields and the place each sits in the aggregate.
    SunSignProfile scorpio;
    StarSignDescription(ZodiacSign::Scorpio, scorpio);
    EXPECT_EQ(scorpio,
              (SunSignProfile{"Water", "Fixed", "Pluto and Mars", scorpio.PositiveTraits,
                              scorpio.NegativeTraits, "2 & 4", "Burgundy and Black", "Tuesday",
                              "Cancer & Pisces", scorpio.FamousPersons, "Topaz"}));
}

// Each row is a sign, an attribute index in 0..11 and the sentence the sign's rating for that
// attribute picks. The index is cast because Attributes is indexed by size_t.
TEST(FinancialProfile, SentencesFollowTheRatings) {
    struct Case {
        ZodiacSign sign;
        int attribute;
        std::string_view sentence;
    };
    const Case cases[] = {
        {ZodiacSign::Aries, 0, "You are very poor at financial planning."},
        {ZodiacSign::Aries, 2, "You have a way with making deals work out to your advantage."},
        {ZodiacSign::Aries, 6, "You think investments are a big bore."},
        {ZodiacSign::Cancer, 8, "You may not always be careful with money."},
        {ZodiacSign::Taurus, 3, "You are thorough with money issues but could be better."},
        {ZodiacSign::Capricorn, 3, "You are very particular about details."},
        {ZodiacSign::Pisces, 11,
         "You do not know the meaning of saving money and it is spent before it "
         "comes in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SignName(c.sign)) + " " + std::to_string(c.attribute));
        FinancialProfile profile;
        Financial_Profile(c.sign, profile);
        EXPECT_EQ(profile.Attributes[std::size_t(c.attribute)].Sentence, c.sentence);
    }
    // Taurus and Capricorn differ in attribute 3 alone.
    FinancialProfile taurus, capricorn;
    Financial_Profile(ZodiacSign::Taurus, taurus);
    Financial_Profile(ZodiacSign::Capricorn, capricorn);
    // All twelve attributes are compared. Equality must hold at every index except 3, where the
    // rows above expect two different sentences.
    for (std::size_t a = 0; a < 12; ++a)
        EXPECT_EQ(taurus.Attributes[a] == capricorn.Attributes[a], a != 3) << a;
}

// The first argument is the attribute index and the second is the rating. Ratings 1 and 2 pick
// their own sentences. Rating 0 gives the same sentence as rating 3, so a value outside 1..2 is
// treated as 3.
TEST(FinancialProfile, RatingRuleTreatsAnythingAboveTwoAsThree) {
    EXPECT_EQ(modFinancialAstrology::RatingSentence(4, 1), "You are a big spender.");
    EXPECT_EQ(modFinancialAstrology::RatingSentence(4, 2),
              "You may spend depending on your moods.");
    EXPECT_EQ(modFinancialAstrology::RatingSentence(4, 3), "You do not let go of money so easily.");
    EXPECT_EQ(modFinancialAstrology::RatingSentence(4, 0), "You do not let go of money so easily.");
}

// Labels are kept exactly as stored, with the doubled ampersand and the space after the hyphen.
// The Financial report test expects the same doubled form, with CR LF appended to the label.
TEST(FinancialProfile, LabelsAreStoredWithTheDoubledAmpersand) {
    FinancialProfile profile;
    Financial_Profile(ZodiacSign::Leo, profile);
    EXPECT_EQ(profile.Attributes[2].Label, "Pacts && Contracts");
    EXPECT_EQ(profile.Attributes[7].Label, "Money- minded");
}

// One profile is reused for Gemini and then Virgo, and must end up equal to a fresh Virgo profile,
// so nothing from Gemini survives. The copy is taken before the second call so the Text check
// compares against the earlier sign.
TEST(FinancialProfile, ANewSignReplacesAll) {
    FinancialProfile profile;
    Financial_Profile(ZodiacSign::Gemini, profile);
    const FinancialProfile gemini = profile;

    Financial_Profile(ZodiacSign::Virgo, profile);
    FinancialProfile virgo;
    Financial_Profile(ZodiacSign::Virgo, virgo);
    EXPECT_EQ(profile, virgo);
    EXPECT_NE(profile.Text, gemini.Text);
}

// Career rows map a sign and an attribute index to the sentence its rating selects. For example,
// attribute 1 is the heart sentence for Aries and the logic sentence for Scorpio.
TEST(CareerProfile, SentencesFollowTheRatings) {
    struct Case {
        ZodiacSign sign;
        int attribute;
        std::string_view sentence;
    };
    const Case cases[] = {
        {ZodiacSign::Aries, 0, "You will be motivated only if you know it is feasible."},
        {ZodiacSign::Aries, 1, "You make decisions from your heart."},
        {ZodiacSign::Aries, 5, "You are highly determined."},
        {ZodiacSign::Scorpio, 1, "You are very logical in making decisions."},
        {ZodiacSign::Scorpio, 3, "You may not get along well with people."},
        {ZodiacSign::Pisces, 11, "You are not very good with planning."},
        {ZodiacSign::Taurus, 10, "You are good with numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SignName(c.sign)) + " " + std::to_string(c.attribute));
        const CareerProfile profile = LookUpCareerProfile(c.sign);
        EXPECT_EQ(profile.Attributes[std::size_t(c.attribute)].Sentence, c.sentence);
    }
    // The failure message names 7 as Scorpio. Exactly 8 of its 12 ratings must be 3, counted by
    // adding each comparison's bool.
    int threes = 0;
    for (int a = 0; a < 12; ++a)
        threes += modCareerAstrology::Rating(7, a) == 3;
    EXPECT_EQ(threes, 8) << "Scorpio";
}

// Every sign's profile carries its own Sign back. Each of its twelve sentences must be one that
// RatingSentence gives for that same attribute at rating 1, 2 or 3, so a sentence taken from a
// neighbouring attribute fails.
TEST(CareerProfile, EveryRowHoldsASentenceOfItsOwnAttribute) {
    for (const ZodiacSign sign : kSigns) {
        const CareerProfile profile = LookUpCareerProfile(sign);
        EXPECT_EQ(profile.Sign, sign);
        for (int a = 0; a < 12; ++a) {
            const std::string& sentence = profile.Attributes[std::size_t(a)].Sentence;
            EXPECT_TRUE(sentence == modCareerAstrology::RatingSentence(a, 1) ||
                        sentence == modCareerAstrology::RatingSentence(a, 2) ||
                        sentence == modCareerAstrology::RatingSentence(a, 3))
                << SignName(sign) << " attribute " << a;
        }
    }
}

} // namespace
} // namespace orbika
