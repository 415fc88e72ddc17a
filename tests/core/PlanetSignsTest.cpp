/*
 * Tests the per-body sign tables and the date lookup over them. Look pairs TableOf with
 * LookUpSign, and an empty result means the date has no answer. One test checks listed dates,
 * among them sign-change days and the days before them, against the sign expected in force;
 * another checks that years outside a table and months outside 1 to 12 get no answer. The last
 * pins each shipped table's span and row count and checks the shape every table must keep, down to
 * an answer for each month of its span.
 */
#include "birth/modBirthData.h"
#include "planets/modPlanetSigns.h"

#include <gtest/gtest.h>
#include <string>

namespace orbika {
namespace {

// One expected answer: the sign that body is in on that date.
struct Lookup {
    Body body;
    int year;
    int month;
    int day;
    ZodiacSign sign;
};

// An empty optional means the lookup gave no sign for that date.
std::optional<ZodiacSign> Look(Body body, int year, int month, int day) {
    return LookUpSign(TableOf(body), year, month, day);
}

// Sign-change days given with the tables, the day before each, each table's first and last day,
// and the days where the years first published meet the years computed later. Each expected sign
// is the ephemeris' (apparent geocentric longitude at 0h UT), as tests/ephemeris checks for every
// row.
TEST(PlanetSigns, DatesAnswerWithTheSignInForce) {
    // A change day already answers with the new sign: Pluto on 10 September 1912 is still in
    // Gemini and on the 11th in Cancer, and 21 October 1912 shows a return to Gemini.
    const Lookup cases[] = {
        {Body::Pluto, 1900, 1, 1, ZodiacSign::Gemini},
        {Body::Pluto, 2022, 12, 31, ZodiacSign::Capricorn},
        {Body::Pluto, 2023, 1, 1, ZodiacSign::Capricorn},
        {Body::Pluto, 2023, 3, 24, ZodiacSign::Aquarius},
        {Body::Pluto, 2043, 3, 10, ZodiacSign::Pisces},
        {Body::Pluto, 2050, 12, 31, ZodiacSign::Pisces},
        {Body::Pluto, 1912, 9, 10, ZodiacSign::Gemini},
        {Body::Pluto, 1912, 9, 11, ZodiacSign::Cancer},
        {Body::Pluto, 1912, 10, 20, ZodiacSign::Cancer},
        {Body::Pluto, 1912, 10, 21, ZodiacSign::Gemini},
        {Body::Pluto, 1930, 1, 1, ZodiacSign::Cancer},
        {Body::Pluto, 2008, 11, 28, ZodiacSign::Capricorn},
        {Body::Pluto, 2008, 11, 27, ZodiacSign::Sagittarius},
        {Body::Pluto, 1900, 2, 29, ZodiacSign::Gemini},
        {Body::Jupiter, 1900, 1, 1, ZodiacSign::Sagittarius},
        {Body::Jupiter, 2024, 12, 31, ZodiacSign::Gemini},
        {Body::Jupiter, 2025, 1, 1, ZodiacSign::Gemini},
        {Body::Jupiter, 2050, 12, 31, ZodiacSign::Virgo},
        {Body::Jupiter, 1924, 12, 17, ZodiacSign::Sagittarius},
        {Body::Jupiter, 1924, 12, 18, ZodiacSign::Capricorn},
        {Body::Jupiter, 1904, 2, 28, ZodiacSign::Pisces},
        {Body::Jupiter, 1904, 2, 29, ZodiacSign::Aries},
        {Body::Jupiter, 1960, 2, 28, ZodiacSign::Sagittarius},
        {Body::Jupiter, 1960, 2, 29, ZodiacSign::Capricorn},
        {Body::Jupiter, 1900, 2, 29, ZodiacSign::Sagittarius},
        {Body::Jupiter, 1912, 6, 15, ZodiacSign::Sagittarius},
        {Body::Jupiter, 1925, 6, 15, ZodiacSign::Capricorn},
        {Body::Jupiter, 1983, 6, 15, ZodiacSign::Sagittarius},
        {Body::Jupiter, 1995, 6, 15, ZodiacSign::Sagittarius},
        {Body::Jupiter, 2008, 6, 15, ZodiacSign::Capricorn},
        {Body::Mercury, 1900, 1, 1, ZodiacSign::Sagittarius},
        {Body::Mercury, 1929, 12, 31, ZodiacSign::Capricorn},
        {Body::Mercury, 1930, 1, 1, ZodiacSign::Capricorn},
        {Body::Mercury, 1930, 1, 2, ZodiacSign::Capricorn},
        {Body::Mercury, 1930, 1, 3, ZodiacSign::Aquarius},
        {Body::Mercury, 1930, 1, 24, ZodiacSign::Capricorn},
        {Body::Mercury, 1934, 9, 30, ZodiacSign::Libra},
        {Body::Mercury, 1934, 10, 1, ZodiacSign::Scorpio},
        {Body::Mercury, 2012, 3, 23, ZodiacSign::Aries},
        {Body::Mercury, 2012, 3, 24, ZodiacSign::Pisces},
        {Body::Mercury, 2012, 12, 11, ZodiacSign::Scorpio},
        {Body::Mercury, 2012, 12, 31, ZodiacSign::Sagittarius},
        {Body::Mercury, 2013, 1, 1, ZodiacSign::Capricorn},
        {Body::Mercury, 2050, 12, 31, ZodiacSign::Sagittarius},
        {Body::Vesta, 1900, 1, 1, ZodiacSign::Aries},
        {Body::Vesta, 1929, 12, 31, ZodiacSign::Leo},
        {Body::Vesta, 1930, 1, 1, ZodiacSign::Leo},
        {Body::Vesta, 1930, 7, 3, ZodiacSign::Leo},
        {Body::Vesta, 1930, 7, 4, ZodiacSign::Virgo},
        {Body::Vesta, 1939, 10, 29, ZodiacSign::Taurus},
        {Body::Vesta, 1939, 10, 30, ZodiacSign::Aries},
        {Body::Vesta, 1943, 3, 6, ZodiacSign::Aries},
        {Body::Vesta, 1943, 5, 10, ZodiacSign::Taurus},
        {Body::Vesta, 2001, 1, 9, ZodiacSign::Pisces},
        {Body::Vesta, 2001, 3, 14, ZodiacSign::Aries},
        {Body::Vesta, 2012, 7, 10, ZodiacSign::Taurus},
        {Body::Vesta, 2012, 12, 31, ZodiacSign::Gemini},
        {Body::Vesta, 2013, 1, 1, ZodiacSign::Gemini},
        {Body::Vesta, 2050, 12, 31, ZodiacSign::Sagittarius},
    };
    for (const Lookup& c : cases) {
        // The trace reads body, day, month and year, in that order.
        SCOPED_TRACE(std::string(TableOf(c.body).Body) + " " + std::to_string(c.day) + " " +
                     std::to_string(c.month) + " " + std::to_string(c.year));
        // Comparing with an engaged optional makes an empty result fail as well as a wrong sign.
        EXPECT_EQ(Look(c.body, c.year, c.month, c.day), std::optional(c.sign));
    }
}

TEST(PlanetSigns, OutOfRangeYearsAndBadMonthsHaveNoAnswer) {
    for (int b = 0; b < kBodyCount; ++b) {
        const PlanetSignTable& table = TableOf(Body(b));
        // Each table is probed on the last day before its first year and the first day after its
        // last year.
        EXPECT_FALSE(Look(Body(b), table.FirstYear - 1, 12, 31)) << table.Body;
        EXPECT_FALSE(Look(Body(b), table.LastYear + 1, 1, 1)) << table.Body;
    }
    EXPECT_FALSE(Look(Body::Mercury, 1950, 0, 5));
    EXPECT_FALSE(Look(Body::Mercury, 1950, 13, 5));
    // Year 0 lies before the Pluto table's first year.
    EXPECT_FALSE(Look(Body::Pluto, 0, 5, 5));
}

TEST(PlanetSigns, TablesKeepTheirInvariants) {
    struct Expected {
        Body body;
        int firstYear;
        int lastYear;
        std::size_t rows;
    };
    // The tables as shipped; every table, these and any added later, keeps the invariants below.
    const Expected shipped[] = {{Body::Pluto, 1900, 2050, 36},
                                {Body::Jupiter, 1900, 2050, 230},
                                {Body::Mercury, 1900, 2050, 2237},
                                {Body::Vesta, 1900, 2050, 605}};
    // A change to any shipped table's year span or row count fails here.
    for (const Expected& e : shipped) {
        const PlanetSignTable& table = TableOf(e.body);
        SCOPED_TRACE(std::string(table.Body));
        EXPECT_EQ(table.FirstYear, e.firstYear);
        EXPECT_EQ(table.LastYear, e.lastYear);
        EXPECT_EQ(table.Changes.size(), e.rows);
    }
    for (int b = 0; b < kBodyCount; ++b) {
        const Body body = Body(b);
        const PlanetSignTable& table = TableOf(body);
        SCOPED_TRACE(std::string(table.Body));
        // Built from the table itself, so the invariants below hold any table to its own span
        // rather than to the shipped list.
        const Expected e{body, table.FirstYear, table.LastYear, table.Changes.size()};
        ASSERT_FALSE(table.Changes.empty());
        const SignChange& first = table.Changes.front();
        // The first row starts on 1 January of FirstYear, so every date of the span has a row in
        // force.
        EXPECT_EQ(first.Year, e.firstYear);
        EXPECT_EQ(first.Month, 1);
        EXPECT_EQ(first.Day, 1);
        EXPECT_LE(table.Changes.back().Year, e.lastYear);
        for (std::size_t i = 0; i < table.Changes.size(); ++i) {
            const SignChange& row = table.Changes[i];
            // February's length follows IsListLeapYear, so a row on 29 February passes only in a
            // year it calls leap; April, June, September and November have 30 days.
            const int daysInMonth =
                row.Month == 2 ? (IsListLeapYear(row.Year) ? 29 : 28)
                : (row.Month == 4 || row.Month == 6 || row.Month == 9 || row.Month == 11) ? 30
                                                                                          : 31;
            EXPECT_TRUE(row.Month >= 1 && row.Month <= 12 && row.Day >= 1 && row.Day <= daysInMonth)
                << "row " << i;
            if (e.body == Body::Pluto) { // Gemini to Pisces in these years
                EXPECT_TRUE(row.Sign >= 2 && row.Sign <= 11) << "row " << i;
            }
            if (i == 0)
                continue;
            const SignChange& before = table.Changes[i - 1];
            // Dates must rise strictly, so two rows never share a day or run backwards.
            EXPECT_LT(std::make_tuple(before.Year, before.Month, before.Day),
                      std::make_tuple(row.Year, row.Month, row.Day))
                << "row " << i;
            // Consecutive rows never repeat a sign, so each row records a real change.
            EXPECT_NE(before.Sign, row.Sign) << "row " << i;
        }
        // The 15th of every month in the span must get an answer, 1812 dates for a table spanning
        // 1900 to 2050.
        for (int year = e.firstYear; year <= e.lastYear; ++year) {
            for (int month = 1; month <= 12; ++month)
                EXPECT_TRUE(Look(e.body, year, month, 15)) << year << " " << month;
        }
    }
}

} // namespace
} // namespace orbika
