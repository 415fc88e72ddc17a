/*
 * Checks and converts birth entries in plain C++ without Qt. It parses list texts, maps month and
 * sign names to numbers, and measures and cuts names by characters as a person sees them. It also
 * checks a name and date, filters name keystrokes and finds the sun sign. Name measuring runs in
 * three layers: NextPoint decodes one UTF-8 code point, EachCharacterStart groups points into seen
 * characters, and NameLength and NameWithinLimits count or cut at those starts. EntriesOf and
 * BirthDataOf convert between texts (month in English) and numbers.
 */
#include "modBirthData.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace orbika {

namespace {

// The number a list text stands for, when it is written as the lists write numbers.
std::optional<int> ListNumber(std::string_view text) {
    // from_chars stops at the first non-digit, so the end check refuses trailing text.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The round trip through to_string refuses other spellings of a number: "07" parses as 7, but
    // "7" differs from "07", so the result is empty.
    if (error != std::errc() || end != text.data() + text.size() || std::to_string(value) != text)
        return std::nullopt;
    return value;
}

} // namespace

namespace {

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
    const auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end())
        return std::nullopt;
    return static_cast<int>(it - names.begin());
}

// Within its month, days before firstDayOfLater belong to earlier and the rest to later.
struct SunSignBoundary {
    ZodiacSign earlier;
    int firstDayOfLater;
    ZodiacSign later;
};

// One sign change per month, January first.
constexpr std::array<SunSignBoundary, 12> kSunSignBoundaries = {{
    {ZodiacSign::Capricorn, 20, ZodiacSign::Aquarius},
    {ZodiacSign::Aquarius, 19, ZodiacSign::Pisces},
    {ZodiacSign::Pisces, 21, ZodiacSign::Aries},
    {ZodiacSign::Aries, 21, ZodiacSign::Taurus},
    {ZodiacSign::Taurus, 21, ZodiacSign::Gemini},
    {ZodiacSign::Gemini, 21, ZodiacSign::Cancer},
    {ZodiacSign::Cancer, 21, ZodiacSign::Leo},
    {ZodiacSign::Leo, 21, ZodiacSign::Virgo},
    {ZodiacSign::Virgo, 21, ZodiacSign::Libra},
    {ZodiacSign::Libra, 21, ZodiacSign::Scorpio},
    {ZodiacSign::Scorpio, 21, ZodiacSign::Sagittarius},
    {ZodiacSign::Sagittarius, 21, ZodiacSign::Capricorn},
}};

// Months are named by their zero-based places in the month list.
constexpr int kFebruaryPosition = 1;
constexpr std::array<int, 4> kThirtyDayMonthPositions = {3, 5, 8, 10}; // Apr, Jun, Sep, Nov

} // namespace

std::optional<int> MonthNumber(std::string_view month) {
    const auto index = IndexOf(kMonthNames, month);
    if (!index)
        return std::nullopt;
    return *index + 1;
}

std::optional<ZodiacSign> SignNamed(std::string_view name) {
    const auto index = IndexOf(kSignNames, name);
    if (!index)
        return std::nullopt;
    return static_cast<ZodiacSign>(*index);
}

namespace {

// One code point of a UTF-8 text at `at`, advancing `at`; a malformed byte is taken alone as
// U+FFFD.
char32_t NextPoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte gives the count of continuation bytes. A lone continuation byte (0x80 to 0xBF)
    // has none and is refused.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && extra == 0)
        return 0xFFFD;
    // The mask keeps the lead's payload bits. For "é" (C3 A9), C3 & 0x1F gives 3, then (3 << 6) |
    // 0x29 gives 0xE9.
    char32_t point = extra == 0 ? lead : char32_t(lead & (0x3F >> extra));
    const std::size_t start = at;
    for (; extra > 0; --extra, ++at) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the bytes after it are read afresh as new points.
            at = start;
            return 0xFFFD;
        }
        point = (point << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    return point;
}

// Marks, joiners, variation selectors and modifiers: they belong to the character before them.
// The common combining blocks of the scripts names are written in, not all of Unicode's.
bool Combines(char32_t p) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05C7},
        {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670}, {0x06D6, 0x06ED},
        {0x0900, 0x0903},   {0x093A, 0x094F},   {0x0951, 0x0957}, {0x0962, 0x0963},
        {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF}, {0x302A, 0x302F},
        {0x3099, 0x309A},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const auto& [first, last] : kRanges) {
        if (p >= first && p <= last)
            return true;
    }
    return false;
}

bool IsRegionalIndicator(char32_t p) {
    return p >= 0x1F1E6 && p <= 0x1F1FF;
}

// Walks a name character by character as seen, calling `at` with the byte offset where each
// character starts; stops when `at` returns false.
template <typename Visit> void EachCharacterStart(std::string_view utf8, Visit at) {
    bool afterJoiner = false;
    bool openFlag = false; // one regional indicator waiting for its pair
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        const char32_t point = NextPoint(utf8, offset);
        const bool flagHalf = IsRegionalIndicator(point) && openFlag;
        // The first point always starts a character, even a lone mark.
        const bool extends = start > 0 && (Combines(point) || afterJoiner || flagHalf);
        afterJoiner = point == 0x200D;
        // Indicators pair in order. With three in a row, the second closes the first's flag and
        // the third opens a new character, so they count as two.
        openFlag = IsRegionalIndicator(point) && !flagHalf;
        if (!extends && !at(start))
            return;
    }
}

} // namespace

std::size_t NameLength(std::string_view utf8) {
    std::size_t count = 0;
    // The comma expression counts and then returns true, so the walk never stops early.
    EachCharacterStart(utf8, [&](std::size_t) { return ++count, true; });
    return count;
}

std::string_view NameWithinLimits(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t last = 0; // where the last character met starts
    std::size_t end = utf8.size();
    EachCharacterStart(utf8, [&](std::size_t start) {
        // A start past the byte limit means the previous character overruns it, so the cut falls
        // where that character began.
        if (start > kMaxNameBytes) { // the character before this one runs past the limit
            end = last;
            return false;
        }
        // With the limit met, the current character would be one too many and is cut at its start.
        if (count == std::size_t(kMaxNameLength)) {
            end = start;
            return false;
        }
        ++count;
        last = start;
        return true;
    });
    // If the walk ran to the end without stopping, the last character may still cross the byte
    // limit; then it is dropped whole.
    return utf8.substr(0, end > kMaxNameBytes ? last : end);
}

std::string_view TrimBlanks(std::string_view text) {
    // Only spaces count as blanks; tabs are kept.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

BirthDataVerdict ValidateBirthData(NameRule rule, std::string_view name, int dayPosition,
                                   int monthPosition, int year) {
    // The name is checked first, so at most one message comes back. Financial and Career refuse a
    // name of spaces only, while PlanetSign refuses only an empty one.
    switch (rule) {
    case NameRule::Financial:
        if (TrimBlanks(name).empty())
            return {false, kMsgEnterYourName, VerdictIcon::Error, false, true};
        break;
    case NameRule::Career:
        if (TrimBlanks(name).empty())
            return {false, kMsgEnterYourNameCareer, VerdictIcon::Error, true, true};
        break;
    case NameRule::PlanetSign:
        if (name.empty())
            return {false, kMsgEnterYourName, VerdictIcon::Information, false, true};
        break;
    }

    const int day = dayPosition + 1;
    if (monthPosition == kFebruaryPosition) {
        // Position 28 in February is day 29, refused unless IsListLeapYear accepts the year. Days
        // 30 and 31 are refused here too, before the thirty-day check.
        const int lastDay = IsListLeapYear(year) ? 29 : 28;
        if (day > lastDay)
            return {false, kMsgBadFebruaryDate, VerdictIcon::Information, false, false};
    }
    const bool thirtyDayMonth =
        std::find(kThirtyDayMonthPositions.begin(), kThirtyDayMonthPositions.end(),
                  monthPosition) != kThirtyDayMonthPositions.end();
    // April is position 3, so position 30 there (day 31) is refused.
    if (thirtyDayMonth && day == 31)
        return {false, kMsgBadThirtyDayMonthDate, VerdictIcon::Information, false, false};
    return {};
}

NameKeyVerdict FilterNameKey(int code) {
    // Capitals pass unchanged; lower case moves up by 32, so 'a' (97) becomes 'A' (65).
    if (code >= 'A' && code <= 'Z')
        return {code, false};
    if (code >= 'a' && code <= 'z')
        return {code - 32, false};
    // Space, 13 (Enter) and 8 (Backspace) pass; any other code is answered with a warning and code
    // 0.
    if (code == ' ' || code == 13 || code == 8)
        return {code, false};
    return {0, true};
}

std::optional<ZodiacSign> FindSunSign(int month, int day) {
    if (month < 1 || month > 12)
        return std::nullopt;
    const SunSignBoundary& row = kSunSignBoundaries[std::size_t(month - 1)];
    // The day is not checked against the month. March 20 gives Pisces and March 21 Aries.
    return day >= row.firstDayOfLater ? row.later : row.earlier;
}

bool IsListedDate(std::string_view day, std::string_view month, std::string_view year,
                  int firstYear, int lastYear) {
    const auto dayNumber = ListNumber(day);
    const auto yearNumber = ListNumber(year);
    // The day is only checked to be 1 to 31, whatever the month.
    return MonthNumber(month) && dayNumber && *dayNumber >= 1 && *dayNumber <= 31 && yearNumber &&
           *yearNumber >= firstYear && *yearNumber <= lastYear;
}

std::string_view MonthName(int month) {
    // An out-of-range month gives an empty name, which MonthNumber then refuses.
    return month >= 1 && month <= 12 ? kMonthNames[std::size_t(month - 1)] : std::string_view();
}

BirthEntries EntriesOf(const BirthData& birth) {
    return {birth.Name, std::string(MonthName(birth.Month)), std::to_string(birth.Day),
            std::to_string(birth.Year)};
}

std::optional<BirthData> BirthDataOf(const BirthEntries& entries) {
    const auto month = MonthNumber(entries.month);
    const auto day = ListNumber(entries.day);
    const auto year = ListNumber(entries.year);
    // Only the list-number form is checked here, not the ranges of day or year.
    if (!month || !day || !year)
        return std::nullopt;
    return BirthData{entries.name, *day, *month, *year};
}

} // namespace orbika
