#pragma once
// Saved reading files (".zod" for Financial, ".cwc" for Career readings): four lines of birth
// data - name, month, day, year - each scrambled, each ending in CR LF, in Windows-1252 bytes.

#include "birth/modBirthData.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbika {

// The program's own reversible shift on single-byte codes: +85 to scramble, -85 to unscramble;
// a code that would leave 0..255 is dropped. Bytes in, bytes out.
std::string ScrambleText(std::string_view bytes);
std::string UnscrambleText(std::string_view bytes);

// The highest code that survives ScrambleText.
inline constexpr unsigned char kHighestSavedCode = 170;

// Name, month, day and year, as the file holds them before scrambling (Windows-1252 bytes).
using SavedReadingLines = std::array<std::string, 4>;

// The file's bytes: each line scrambled and followed by CR LF.
std::string FormatSavedReading(const SavedReadingLines& lines);

// A name that the four lines cannot hold exactly (a character with no Windows-1252 byte, or a
// byte above kHighestSavedCode) is written twice. Line 1 holds its stand-in, which every version
// shows: each such character folded to its plain letters ("é" to "e", "ł" to "l", "ß" to "ss"),
// accents that combine dropped, "?" for a character with no plain letter (Cyrillic, Greek, ...).
// A fifth line after the four holds the exact name: "UTF-8:" and the upper-case hexadecimal digits
// of its UTF-8 bytes, scrambled and ended as the others. Versions before it read four lines and
// never see it; this one takes it when it decodes to a name whose stand-in is line 1.
// The stand-in is cut to kMaxSavedLineBytes, so that every version reads line 1.
std::string NameStandIn(std::string_view utf8); // Windows-1252 bytes, none above 170
std::string ExactNameLine(std::string_view utf8);
std::optional<std::string> NameFromExactLine(std::string_view line, std::string_view line1);

// A saved name in UTF-8: its four lines' bytes and, when it needs one, the fifth line.
std::string FormatSavedReading(std::string_view nameUtf8, const SavedReadingLines& dateLines);

// The longest line the reader takes: a name box holds at most as many characters (one byte each
// in the file), so whatever Save writes comes back whole.
inline constexpr std::size_t kMaxSavedLineBytes = 255;
// The longest fifth line: a name of kMaxNameBytes bytes, two digits a byte.
inline constexpr std::size_t kMaxExactNameLineBytes = 6 + 2 * kMaxNameBytes;
// Bounds how much of a file is ever read: five lines and their endings, with room to see that a
// line is too long.
inline constexpr std::size_t kMaxSavedFileRead =
    4 * (kMaxSavedLineBytes + 2) + kMaxExactNameLineBytes + 2 + 1;

struct ParsedSavedReading {
    SavedReadingLines lines; // unscrambled; empty where the file has no such line
    int lineCount = 0;       // of the four lines, those actually present
    bool overlong = false;   // a line is longer than it may be: the file is refused
    std::string name;        // line 1 in UTF-8, or the exact name of the fifth line
};

// Reads the first four lines of a file's bytes, and the fifth if there is one: a line ends at CR
// or at CR LF (LF alone does not end one). A line longer than kMaxSavedLineBytes (the fifth:
// kMaxExactNameLineBytes) is never cut: it marks the reading overlong.
ParsedSavedReading ParseSavedReading(std::string_view bytes);

} // namespace orbika
