#include "modSavedReading.h"

#include "modCodePage.h"

namespace orbika {

namespace {

// A byte of 171 or more would pass 255 after the shift (171 + 85 = 256), which is why
// kHighestSavedCode is 170.
constexpr int kShift = 85;
constexpr std::string_view kExactNamePrefix = "UTF-8:";
// Upper-case only: NameFromExactLine looks digits up in this same string, so a lower-case digit
// such as "c3" makes the fifth line fail.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Plain letters for the letters of U+00C0..U+017F, two code points a character where one will
// not do; an empty entry has none ("?").
// clang-format off
constexpr std::string_view kLatinFolds[] = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
// clang-format on
static_assert(std::size(kLatinFolds) == 0x180 - 0xC0);

// A code point fits when the round trip through Windows-1252 gives exactly one byte and that byte
// survives scrambling. For example, "é" is the single byte 233 there, above 170, so it is folded
// instead.
bool FitsSavedLine(char32_t point) {
    const std::string byte = Utf8ToWindows1252(EncodeUtf8(std::u32string(1, point)));
    return byte.size() == 1 && static_cast<unsigned char>(byte[0]) <= kHighestSavedCode;
}

// These are the Unicode combining-mark blocks. NameStandIn drops them rather than writing "?", so
// a decomposed "e" followed by a combining acute stands in as a plain "e".
bool IsCombiningAccent(char32_t point) {
    return (point >= 0x0300 && point <= 0x036F) || (point >= 0x1AB0 && point <= 0x1AFF) ||
           (point >= 0x1DC0 && point <= 0x1DFF) || (point >= 0x20D0 && point <= 0x20FF) ||
           (point >= 0xFE20 && point <= 0xFE2F);
}

} // namespace

// Bytes above 170 are dropped, not wrapped, so the output can be shorter than the input. For
// example, "A" (65) becomes 150 and a byte of 200 vanishes.
std::string ScrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) + kShift;
        if (code <= 255)
            out += static_cast<char>(code);
    }
    return out;
}

// Codes below 85 cannot come from ScrambleText and are dropped. Any input whose bytes are all at
// most 170 comes back unchanged after scrambling and unscrambling.
std::string UnscrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) - kShift;
        if (code >= 0)
            out += static_cast<char>(code);
    }
    return out;
}

// Undecodable UTF-8 gives one "?" per character that NameLength counts. Otherwise a point that
// fits is kept, a point from U+00C0 to U+017F with a table entry is folded, and a combining accent
// vanishes. Anything else, including a table entry that is empty, becomes "?".
std::string NameStandIn(std::string_view utf8) {
    const std::optional<std::u32string> points = DecodeUtf8(utf8);
    if (!points)
        return std::string(NameLength(utf8), '?');
    std::u32string kept;
    for (const char32_t point : *points) {
        if (FitsSavedLine(point))
            kept += point;
        else if (point >= 0xC0 && point < 0x180 && !kLatinFolds[point - 0xC0].empty())
            for (const char letter : kLatinFolds[point - 0xC0])
                kept += char32_t(letter);
        else if (!IsCombiningAccent(point))
            kept += U'?';
    }
    // A fold can make one character two ("Æ" to "AE"): the line stays within what every version
    // reads.
    std::string standIn = Utf8ToWindows1252(EncodeUtf8(kept));
    // Folding can push the name past the limit: 200 characters that each fold to two letters make
    // 400 bytes, cut to 255. Without this cut, ParseSavedReading would refuse the file as
    // overlong.
    if (standIn.size() > kMaxSavedLineBytes)
        standIn.resize(kMaxSavedLineBytes);
    return standIn;
}

// Each byte becomes two digits, high nibble first. For example, the byte 0xC3 gives "C3", so the
// line is 6 plus twice the name's byte count long.
std::string ExactNameLine(std::string_view utf8) {
    std::string line(kExactNamePrefix);
    for (const char c : utf8) {
        line += kHexDigits[static_cast<unsigned char>(c) >> 4];
        line += kHexDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return line;
}

// Returns nothing for a missing prefix, an odd number of digits, more than kMaxNameBytes bytes, or
// any character outside kHexDigits. The length check runs before decoding, so an oversized line is
// never converted.
std::optional<std::string> NameFromExactLine(std::string_view line, std::string_view line1) {
    if (!line.starts_with(kExactNamePrefix))
        return std::nullopt;
    line.remove_prefix(kExactNamePrefix.size());
    if (line.size() % 2 != 0 || line.size() / 2 > kMaxNameBytes)
        return std::nullopt;
    std::string name;
    for (std::size_t at = 0; at < line.size(); at += 2) {
        const auto high = kHexDigits.find(line[at]);
        const auto low = kHexDigits.find(line[at + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            return std::nullopt;
        name += char(high << 4 | low);
    }
    // Only a well-formed name that line 1 still stands in for: a file whose first line was
    // changed since keeps that line.
    if (!DecodeUtf8(name) || NameLength(name) > std::size_t(kMaxNameLength) ||
        NameStandIn(name) != line1)
        return std::nullopt;
    return name;
}

std::string FormatSavedReading(std::string_view nameUtf8, const SavedReadingLines& dateLines) {
    const std::string standIn = NameStandIn(nameUtf8);
    const bool exact = Windows1252ToUtf8(standIn) == nameUtf8;
    std::string out = FormatSavedReading({standIn, dateLines[1], dateLines[2], dateLines[3]});
    if (!exact)
        out += ScrambleText(ExactNameLine(nameUtf8)) + "\r\n";
    return out;
}

// Every line, dates included, goes through ScrambleText, so any byte above 170 in a line would be
// lost.
std::string FormatSavedReading(const SavedReadingLines& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += ScrambleText(line);
        out += "\r\n";
    }
    return out;
}

// The cut to kMaxSavedFileRead leaves one byte beyond five full lines with their endings. A line
// that is one byte too long therefore still shows as overlong and is not silently shortened.
ParsedSavedReading ParseSavedReading(std::string_view bytes) {
    ParsedSavedReading parsed;
    if (bytes.size() > kMaxSavedFileRead)
        bytes = bytes.substr(0, kMaxSavedFileRead);
    std::size_t at = 0;
    std::string fifth;
    // The loop stops at the end of the bytes, so a short file leaves lineCount under 4 and the
    // missing lines empty.
    for (int line = 0; line < 5 && at < bytes.size(); ++line) {
        const std::size_t end = bytes.find('\r', at);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        // The length is tested on the scrambled bytes before any unscrambling. For example, a
        // first line of 256 bytes exceeds 255 and returns at once with overlong set.
        if (stop - at > (line < 4 ? kMaxSavedLineBytes : kMaxExactNameLineBytes)) {
            parsed.overlong = true;
            return parsed;
        }
        std::string text = UnscrambleText(bytes.substr(at, stop - at));
        if (line < 4)
            parsed.lines[std::size_t(parsed.lineCount++)] = std::move(text);
        else
            fifth = std::move(text);
        // A lone LF is not an ending. It stays inside the line, and unscrambling then drops it,
        // because 10 - 85 is below zero.
        at = stop;
        if (at < bytes.size()) {
            ++at; // CR
            if (at < bytes.size() && bytes[at] == '\n')
                ++at;
        }
    }
    const std::optional<std::string> exact = NameFromExactLine(fifth, parsed.lines[0]);
    parsed.name = exact ? *exact : Windows1252ToUtf8(parsed.lines[0]);
    return parsed;
}

} // namespace orbika
