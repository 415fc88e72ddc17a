#pragma once
// Birth data shared by every entry window: the month and sign names, the name and date check,
// the name-box keystroke filter of the planet-sign windows and the sun-sign rule.
// Pure standard C++: the windows turn the verdicts into message boxes.

#include "content/Translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbika {

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr std::array<std::string_view, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// 1 for "January" .. 12 for "December"; nullopt for anything else (the comparison is exact).
std::optional<int> MonthNumber(std::string_view month);

// The twelve signs in zodiac order: a sign's number is its row in every per-sign table.
enum class ZodiacSign : int {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};
inline constexpr int kSignCount = 12;
static_assert(kSignNames.size() == std::size_t(kSignCount));
// Every sign, Aries first.
inline constexpr std::array<ZodiacSign, kSignCount> kSigns = [] {
    std::array<ZodiacSign, kSignCount> signs{};
    for (int s = 0; s < kSignCount; ++s)
        signs[std::size_t(s)] = static_cast<ZodiacSign>(s);
    return signs;
}();

// The sign as a person reads it. English today: the name saved files and JSON identifiers use.
constexpr std::string_view SignName(ZodiacSign sign) {
    return kSignNames[std::size_t(sign)];
}
// Empty for no sign.
constexpr std::string_view SignName(std::optional<ZodiacSign> sign) {
    return sign ? SignName(*sign) : std::string_view();
}

// The sign an English name read from outside stands for (exact comparison); nullopt for anything
// else.
std::optional<ZodiacSign> SignNamed(std::string_view name);

// Removes leading and trailing blanks (spaces only, as the name box shows them).
std::string_view TrimBlanks(std::string_view text);

// How strongly a refused entry is announced: the window shows it as a message box's icon.
enum class VerdictIcon { Information, Error };

// A person's entries as the entry lists show them: what a saved reading holds, in UTF-8.
struct BirthEntries {
    std::string name;
    std::string month;
    std::string day;
    std::string year;
};

// A reading's birth data: the name, the day, the month (1 is January) and the year. How the name
// is kept (trimmed or as typed) is the reading's rule.
struct BirthData {
    std::string Name;
    int Day = 0;
    int Month = 0;
    int Year = 0;

    bool operator==(const BirthData&) const = default;
};

// "January" for 1 .. "December" for 12; empty for anything else.
std::string_view MonthName(int month);

// The entries as the lists show them ("5", "March", "2000"), and back: nothing when a date entry
// is not written as the lists write it.
BirthEntries EntriesOf(const BirthData& birth);
std::optional<BirthData> BirthDataOf(const BirthEntries& entries);

// The entry windows differ only in how they treat a blank name.
enum class NameRule {
    Financial,  // blank after trimming: error icon
    Career,     // blank after trimming: error icon, and the name box is emptied
    PlanetSign, // only the empty text is blank: information icon
};

// The most characters a name box holds, counted as a person sees them (NameLength); a saved
// file keeps every one of them.
inline constexpr int kMaxNameLength = 255;
// However its characters are made, a name takes at most this many UTF-8 bytes.
inline constexpr std::size_t kMaxNameBytes = 4096;

// The characters of a UTF-8 name as a person sees them: a letter and the accents, joiners and
// modifiers that combine with it count once ("e" with U+0301 is one "é", a flag's two halves one
// flag). Malformed bytes count one each.
std::size_t NameLength(std::string_view utf8);

// The longest start of a UTF-8 name that keeps within kMaxNameLength characters and
// kMaxNameBytes bytes, never cutting a character.
std::string_view NameWithinLimits(std::string_view utf8);

// The check's messages, marked for translation: the windows show them translated in the
// "BirthData" context.
inline constexpr std::string_view kMsgEnterYourName =
    QT_TRANSLATE_NOOP("BirthData", "Please Enter Your Name");
inline constexpr std::string_view kMsgEnterYourNameCareer =
    QT_TRANSLATE_NOOP("BirthData", "Please enter your name");
inline constexpr std::string_view kMsgBadFebruaryDate =
    QT_TRANSLATE_NOOP("BirthData", "Please Enter Correct Date Or Month!");
inline constexpr std::string_view kMsgBadThirtyDayMonthDate =
    QT_TRANSLATE_NOOP("BirthData", "Please Enter Correct Date Or Month !");
inline constexpr std::string_view kMsgOnlyLetters =
    QT_TRANSLATE_NOOP("BirthData", "Please Enter only Letters");

struct BirthDataVerdict {
    bool accepted = true;
    std::string_view message; // empty when accepted
    VerdictIcon icon = VerdictIcon::Information;
    bool clearName = false; // empty the name box before focusing it
    bool focusName = false;
};

// Checks the entries as the lists show them: dayPosition 0 is day 1, monthPosition 0 is January,
// year is the number of the year list's text. The name is checked first and stops the check.
BirthDataVerdict ValidateBirthData(NameRule rule, std::string_view name, int dayPosition,
                                   int monthPosition, int year);

// Every year divisible by four is a leap year, 1900 included: the date lists were made that way.
constexpr bool IsListLeapYear(int year) {
    return year % 4 == 0;
}

// The planet-sign name filter. `code` is the character code of a typed key; the result is the
// code to let through (a lower-case letter becomes its capital) or 0 when the key is discarded,
// in which case `warn` asks for the "Please Enter only Letters" message.
struct NameKeyVerdict {
    int code = 0;
    bool warn = false;
};
NameKeyVerdict FilterNameKey(int code);

// True when day, month and year are entries of an entry window's lists whose years run from
// firstYear to lastYear, compared exactly as the lists compare: "5", "March", "1971"; not "05".
bool IsListedDate(std::string_view day, std::string_view month, std::string_view year,
                  int firstYear, int lastYear);

// The sun sign of a birthday (month 1 is January); the year plays no part. None for a month
// outside 1-12.
std::optional<ZodiacSign> FindSunSign(int month, int day);

} // namespace orbika
