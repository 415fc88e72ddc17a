/*
 * Tests birth-data validation and its helpers. They cover date verdicts for each month length, how
 * each window treats blank names, name length counted in visible characters and cut to the limits,
 * the keystroke filter for names, which days fall under which sun sign, and the check that saved
 * date texts are entries of the lists. Months in the date cases are zero-based positions, while
 * the sun-sign cases use calendar months 1 to 12.
 */
#include "birth/modBirthData.h"

#include <gtest/gtest.h>

namespace orbika {
namespace {

// Zero-based month positions, as passed in DateCase::monthPosition.
constexpr int kFebruary = 1, kMarch = 2, kApril = 3, kMay = 4, kJune = 5, kSeptember = 8,
              kNovember = 10, kJanuary = 0;

struct DateCase {
    const char* name;
    int day;
    int monthPosition;
    int year;
    // An empty message means the date must be accepted.
    std::string_view message; // empty: accepted
};

class DateCheck : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateCheck, GivesTheDesignedVerdict) {
    const DateCase& c = GetParam();
    // Each date is checked under all three rules, so the date verdict must not depend on the
    // window.
    for (const NameRule rule : {NameRule::Financial, NameRule::Career, NameRule::PlanetSign}) {
        const BirthDataVerdict verdict =
            ValidateBirthData(rule, "Ada", c.day - 1, c.monthPosition, c.year);
        EXPECT_EQ(verdict.accepted, c.message.empty());
        EXPECT_EQ(verdict.message, c.message);
        if (!verdict.accepted) {
            // A refused date shows the Information icon and keeps the name.
            EXPECT_EQ(verdict.icon, VerdictIcon::Information);
            EXPECT_FALSE(verdict.clearName);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateCheck,
    ::testing::Values(DateCase{"Feb29of1900AcceptedAsEveryFourthYearIsLeap", 29, kFebruary, 1900,
                               ""},
                      DateCase{"Feb29of2000Accepted", 29, kFebruary, 2000, ""},
                      DateCase{"Feb29of2004Accepted", 29, kFebruary, 2004, ""},
                      DateCase{"Feb28of2001Accepted", 28, kFebruary, 2001, ""},
                      DateCase{"Apr30Accepted", 30, kApril, 1975, ""},
                      DateCase{"May31Accepted", 31, kMay, 1975, ""},
                      DateCase{"Jan1Accepted", 1, kJanuary, 1900, ""},
                      DateCase{"Mar31Accepted", 31, kMarch, 1999, ""},
                      DateCase{"Feb29of2001Refused", 29, kFebruary, 2001, kMsgBadFebruaryDate},
                      DateCase{"Feb30of2004RefusedAsFebruaryNotThirtyDayMonth", 30, kFebruary, 2004,
                               kMsgBadFebruaryDate},
                      DateCase{"Feb31of1900Refused", 31, kFebruary, 1900, kMsgBadFebruaryDate},
                      DateCase{"Apr31Refused", 31, kApril, 1980, kMsgBadThirtyDayMonthDate},
                      DateCase{"Jun31Refused", 31, kJune, 1980, kMsgBadThirtyDayMonthDate},
                      DateCase{"Sep31Refused", 31, kSeptember, 1980, kMsgBadThirtyDayMonthDate},
                      DateCase{"Nov31Refused", 31, kNovember, 1980, kMsgBadThirtyDayMonthDate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameCheck, EachWindowTreatsBlankNamesItsOwnWay) {
    struct Case {
        NameRule rule;
        std::string_view name;
        bool accepted;
        std::string_view message;
        VerdictIcon icon;
        bool clearName;
    };
    // Financial refuses blank names with Error and keeps them. Career uses its own message and
    // clears the name. PlanetSign refuses an empty name but accepts one of spaces only. A name
    // padded with spaces is accepted.
    const Case cases[] = {
        {NameRule::Financial, "", false, kMsgEnterYourName, VerdictIcon::Error, false},
        {NameRule::Financial, "   ", false, kMsgEnterYourName, VerdictIcon::Error, false},
        {NameRule::Career, "   ", false, kMsgEnterYourNameCareer, VerdictIcon::Error, true},
        {NameRule::PlanetSign, "", false, kMsgEnterYourName, VerdictIcon::Information, false},
        {NameRule::PlanetSign, "   ", true, "", VerdictIcon::Information, false},
        {NameRule::Financial, " Ada ", true, "", VerdictIcon::Information, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name '") + std::string(c.name) + "'");
        // Day position 0, month position 0 and 1950 make a valid date, so only the name decides
        // the verdict.
        const BirthDataVerdict verdict = ValidateBirthData(c.rule, c.name, 0, 0, 1950);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_EQ(verdict.message, c.message);
        if (!c.accepted) {
            EXPECT_EQ(verdict.icon, c.icon);
            EXPECT_EQ(verdict.clearName, c.clearName);
            // Every refused name puts the focus on the name box.
            EXPECT_TRUE(verdict.focusName);
        }
    }
}

TEST(NameCheck, ABlankNameStopsBeforeTheDateIsLookedAt) {
    // Day position 30 in April is April 31, which on its own would give the thirty-day-month
    // message. Getting the name message shows that the name is checked first.
    const BirthDataVerdict verdict = ValidateBirthData(NameRule::Financial, "", 30, kApril, 1980);
    EXPECT_EQ(verdict.message, kMsgEnterYourName);
}

TEST(NameLength, CountsCharactersAsAPersonSeesThem) {
    struct Case {
        const char* name;
        std::size_t length;
    };
    const Case cases[] = {
        {"", 0},
        {"Ada", 3},
        {"José", 4},
        {"Jose\xCC\x81", 4}, // e and a combining acute accent
        {"Иван", 4},
        {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", 1},             // a flag: two regional indicators
        {"\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", 1},             // a hand and its skin tone
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 1}, // joined by U+200D
        {"a\xFF", 2},                                        // a malformed byte counts one
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameLength(c.name), c.length) << c.name;
}

TEST(NameLength, ALongNameIsCutAfterItsLastWholeCharacter) {
    const auto kept = [](const std::string& name) { return std::string(NameWithinLimits(name)); };
    // A 300-letter ASCII name keeps exactly kMaxNameLength letters.
    EXPECT_EQ(kept(std::string(300, 'L')), std::string(kMaxNameLength, 'L'));
    std::string accented;
    for (int i = 0; i < 300; ++i)
        accented += "e\xCC\x81";
    // Each accented e is three bytes, one for the e and two for the mark, so the kept text is a
    // whole number of these groups.
    EXPECT_EQ(kept(accented), accented.substr(0, 3 * kMaxNameLength)) << "accents stay with e";
    EXPECT_EQ(kept("Zoë"), "Zoë");
    // Each character is 1 + 10×2 = 21 bytes, so kMaxNameLength of them go over kMaxNameBytes and
    // the byte limit decides the cut.
    std::string heavy; // 255 characters, each too heavy for the byte limit together
    for (int i = 0; i < kMaxNameLength; ++i) {
        heavy += 'e';
        for (int accent = 0; accent < 10; ++accent)
            heavy += "\xCC\x81";
    }
    const std::string cut = kept(heavy);
    EXPECT_LE(cut.size(), kMaxNameBytes);
    // More than the limit minus 21 bytes means not one more whole character would have fit.
    EXPECT_GT(cut.size(), kMaxNameBytes - 21);
    EXPECT_EQ(cut.size() % 21, 0u) << "no character cut in half";
}

TEST(NameKeyFilter, LettersPassAsCapitalsAndEverythingElseIsRefused) {
    struct Case {
        int typed;
        int passed;
        bool warn;
    };
    // Lowercase letters are raised to capitals; space, 13 and 8 pass unchanged. The characters
    // just outside the letter ranges ('@', '[', '`', '{'), digits, control codes and a code above
    // ASCII all give 0 with a warning.
    const Case cases[] = {
        {'A', 'A', false}, {'Z', 'Z', false}, {'a', 'A', false}, {'z', 'Z', false},
        {' ', ' ', false}, {13, 13, false},   {8, 8, false},     {'1', 0, true},
        {'-', 0, true},    {'@', 0, true},    {'[', 0, true},    {'`', 0, true},
        {'{', 0, true},    {3, 0, true},      {22, 0, true},     {0xE9, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const NameKeyVerdict verdict = FilterNameKey(c.typed);
        EXPECT_EQ(verdict.code, c.passed);
        EXPECT_EQ(verdict.warn, c.warn);
    }
}

TEST(SunSign, BoundaryDaysFallOnTheDesignedSide) {
    struct Case {
        int month;
        int day;
        std::optional<ZodiacSign> sign;
    };
    // Nonexistent days such as 2/29 in any year or 4/31 still get a sign. Months 0 and 13 get
    // none.
    const Case cases[] = {
        {1, 1, ZodiacSign::Capricorn},
        {1, 19, ZodiacSign::Capricorn},
        {1, 20, ZodiacSign::Aquarius},
        {2, 18, ZodiacSign::Aquarius},
        {2, 19, ZodiacSign::Pisces},
        {2, 29, ZodiacSign::Pisces},
        {3, 20, ZodiacSign::Pisces},
        {3, 21, ZodiacSign::Aries},
        {4, 20, ZodiacSign::Aries},
        {4, 21, ZodiacSign::Taurus},
        {4, 31, ZodiacSign::Taurus},
        {5, 20, ZodiacSign::Taurus},
        {5, 21, ZodiacSign::Gemini},
        {6, 21, ZodiacSign::Cancer},
        {7, 20, ZodiacSign::Cancer},
        {7, 21, ZodiacSign::Leo},
        {8, 21, ZodiacSign::Virgo},
        {9, 21, ZodiacSign::Libra},
        {10, 20, ZodiacSign::Libra},
        {10, 21, ZodiacSign::Scorpio},
        {11, 20, ZodiacSign::Scorpio},
        {11, 21, ZodiacSign::Sagittarius},
        {12, 20, ZodiacSign::Sagittarius},
        {12, 21, ZodiacSign::Capricorn},
        {12, 31, ZodiacSign::Capricorn},
        {0, 5, std::nullopt},
        {13, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.day));
        EXPECT_EQ(FindSunSign(c.month, c.day), c.sign);
    }
}

TEST(SunSign, EveryDayOfEveryMonthHasASign) {
    for (int month = 1; month <= 12; ++month) {
        // Days 1 to 31 are checked in every month, including days that do not exist.
        for (int day = 1; day <= 31; ++day)
            EXPECT_TRUE(FindSunSign(month, day).has_value()) << month << " " << day;
    }
}

// A saved file's date lines must be entries of the lists, written exactly as the lists write them.
TEST(ListedDate, OnlyTheListsOwnTextsPass) {
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        bool listed;
    };
    // The dates are compared as text: 31 February passes because it is listed, while a leading
    // zero, a plus sign, a lowercase month, a trailing space, an empty day or a year outside the
    // bounds fails.
    for (const Case& c : {Case{"5", "March", "1971", true}, Case{"31", "February", "1930", true},
                          Case{"1", "December", "2012", true}, Case{"05", "March", "1971", false},
                          Case{"0", "March", "1971", false}, Case{"32", "March", "1971", false},
                          Case{"+5", "March", "1971", false}, Case{"5", "march", "1971", false},
                          Case{"5", "March", "1929", false}, Case{"5", "March", "2013", false},
                          Case{"5", "March", "1971 ", false}, Case{"", "March", "1971", false}}) {
        // The cases show that both year bounds are inclusive: 1930 and 2012 pass, 1929 and 2013
        // fail.
        EXPECT_EQ(IsListedDate(c.day, c.month, c.year, 1930, 2012), c.listed)
            << c.day << " " << c.month << " " << c.year;
    }
}

} // namespace
} // namespace orbika
