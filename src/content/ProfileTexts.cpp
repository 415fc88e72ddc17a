/*
 * Defines the fixed texts of the sun-sign, financial and career profiles, together with the report
 * labels declared in ProfileTexts.h. Including that header gives these namespace-scope const
 * objects the extern declarations they need for external linkage. Without it, each would stay
 * private to this file and the other modules would fail to link. Every table is built from
 * literals, so all of it is constant-initialized.
 */
#include "content/ProfileTexts.h"

namespace orbika::content {

// Index 0 is Aries and 11 is Pisces, in step with the rows of kSunSignFacts and the sign picture
// files: index 4 gives "Leo", the row starting {"Fire", "Fixed", "The Sun"} and the picture
// ":/signs/05-leo.svg".
const SignTexts kSignDisplayNames = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                     "Leo",         "Virgo",     "Libra",    "Scorpio",
                                     "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Index 0 is January, so a month numbered 1 to 12 needs one taken off: month 3 reads index 2,
// "March".
const std::array<std::string_view, 12> kMonthDisplayNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The separators ("&", "and", a comma) are kept as each row has them.
const std::array<SignFacts, 12> kSunSignFacts = {{
    {"Fire", "Cardinal", "Mars", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond"},
    {"Earth", "Fixed", "Venus", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald"},
    {"Air", "Mutable", "Mercury", "5", "Yellow", "Wednesday", "Aquarius & Libra", "Agate"},
    {"Water", "Cardinal", "The Moon", "2", "Silver", "Monday", "Pisces & Scorpio", "Pearl"},
    {"Fire", "Fixed", "The Sun", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby"},
    {"Earth", "Mutable", "Mercury", "3 & 5", "Blue", "Wednesday", "Capricorn & Taurus", "Sapphire"},
    {"Air", "Cardinal", "Venus", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal"},
    {"Water", "Fixed", "Pluto and Mars", "2 & 4", "Burgundy and Black", "Tuesday",
     "Cancer & Pisces", "Topaz"},
    {"Fire", "Mutable", "Jupiter", "5 & 7", "Purple", "Thursday", "Aries & Leo", "Turquoise"},
    {"Earth", "Cardinal", "Saturn", "8, 2", "Brown", "Saturday", "Taurus & Virgo", "Garnet"},
    {"Air", "Fixed", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Taurus & Virgo",
     "Amethyst"},
    {"Water", "Mutable", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Taurus & Virgo",
     "Aquamarine"},
}};

// As stored: a label control shows "&&" as one "&".
const AttributeTexts kFinancialAttributeLabels = {"Financial Planning",
                                                  "No Worry",
                                                  "Pacts && Contracts",
                                                  "Meticulous",
                                                  "Prudent",
                                                  "Generosity",
                                                  "Investments",
                                                  "Money- minded",
                                                  "Trustworthy",
                                                  "Risks",
                                                  "Hoard",
                                                  "Spendthrift"};

// The outer index is the rating less one, and the inner index is the attribute at the same place
// in kFinancialAttributeLabels. For example, rating 3 for Generosity, at index 5, reads [2][5],
// "You are very generous and always have money for others." The doubled braces open the std::array
// and then its inner array. A verdict list shorter than twelve still compiles, with empty views at
// its end.
const RatingSentences kFinancialSentences = {{
    {
        "You are very poor at financial planning.",
        "You worry a lot about money.",
        "You are very bad at making contracts with people.",
        "You are as careless as possible where money is concerned.",
        "You are a big spender.",
        "You do not believe in sharing a penny.",
        "You think investments are a big bore.",
        "Money makes no difference to your personality.",
        "You cannot be trusted with money.",
        "You will not take any risk where money is concerned.",
        "You do not believe in saving a single penny.",
        "If possible, you will not spend a single penny.",
    },
    {
        "You may not be an expert but you manage money well.",
        "You do tend to think about your future at times.",
        "You may get your way in a few deals.",
        "You are thorough with money issues but could be better.",
        "You may spend depending on your moods.",
        "You may not be very generous with money.",
        "You believe in investing in a few ventures but a more established method is preferred.",
        "You may not be very money minded.",
        "You may not always be careful with money.",
        "You are willing to take a few risks.",
        "You may hoard for the future.",
        "You may not be a big spender but do your bit.",
    },
    {
        "You are very good at financial planning and money management.",
        "You do not believe in saving for the rainy day.",
        "You have a way with making deals work out to your advantage.",
        "You are very particular about details.",
        "You do not let go of money so easily.",
        "You are very generous and always have money for others.",
        "You have a keen sense in investing money.",
        "Money matters a lot to you.",
        "You are very careful with money.",
        "You believe in taking risks to increase your investments.",
        "You believe in hoarding and saving money.",
        "You do not know the meaning of saving money and it is spent before it comes in.",
    },
}};

// These match the columns of kCareerSentences position for position. None holds an "&", so none
// needs the doubling the financial labels use.
const AttributeTexts kCareerAttributeLabels = {
    "Motivation", "Logic",           "Shrewdness",  "Friendliness", "Originality", "Determination",
    "Instincts",  "Inquisitiveness", "Consistency", "Energy Level", "Finance",     "Planning"};

// Read the same way as kFinancialSentences: rating 1 for Energy Level, at index 9, reads [0][9],
// "You have low energy level."
const RatingSentences kCareerSentences = {{
    {
        "You have low motivation.",
        "You make decisions from your heart.",
        "You are very straightforward.",
        "You may not get along well with people.",
        "You are not creative in your ideas.",
        "You may not be very determined to achieve your goals.",
        "You have zero instincts.",
        "You are not inquisitive about issues and people.",
        "You have a lot of ups and downs in your performance.",
        "You have low energy level.",
        "You are very bad with finances.",
        "You have poor planning and strategy skills.",
    },
    {
        "You will be motivated only if you know it is feasible.",
        "You have moderate logical thinking ability.",
        "You may not be very shrewd.",
        "You may get along only with a selected people.",
        "You may be able to come up with few original ideas.",
        "You are determined to complete your job.",
        "You may have moderate intuition.",
        "You may not be very inquisitive about others.",
        "You may have periods of low performance.",
        "You may have ups and downs in your energy level.",
        "You may be an average finance manager.",
        "You are not very good with planning.",
    },
    {
        "You can go to any extent to realize your dreams.",
        "You are very logical in making decisions.",
        "You are highly shrewd.",
        "You get along well with people.",
        "You can come with great original ideas.",
        "You are highly determined.",
        "You have good instincts.",
        "You are highly inquisitive about all issues.",
        "You are consistent in your performance.",
        "You have a very high energy level.",
        "You are good with numbers.",
        "You are good at planning and organization.",
    },
}};

// Slots follow the order of enum Label, so Label::Element reads slot 3 and the array holds
// kLabelCount, 26, entries. A new enum value needs its string at the same place here. Without it,
// the array still compiles with an empty last slot, and every label after the new value reads its
// neighbour's string. Most labels end with ": " so that a value can follow. In BirthDate the month
// name comes before the day: %1 = 5 and %2 = "March" give "March 5, " and then the year.
const Labels kLabels = {
    "Name: ",
    "Date of Birth: ",
    "%2 %1, %3",
    "Element: ",
    "Ruling Planet: ",
    "Positive Traits: ",
    "Negative Traits: ",
    "Lucky Number: ",
    "Lucky Color: ",
    "Lucky Day: ",
    "Compatibility: ",
    "Famous Personalities Born Under this Sign: ",
    "Birth Stone: ",
    "Quality: ",
    "Financial Profile: ",
    "Your Sun Sign: ",
    "Your Career Profile: ",
    "Report Generated By %1",
    "Pluto is known as the Planet of Power",
    "Pluto in your Chart is Placed in",
    "Jupiter is known as the Planet of Luck",
    "Jupiter in your Chart is Placed in",
    "Mercury is known as the Planet of Communication",
    "Mercury in your Chart is Placed in",
    "Vesta is known as the Asteroid of Energy",
    "Vesta in your Chart is Placed in",
};

} // namespace orbika::content
