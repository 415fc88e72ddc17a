#pragma once
// Saved readings as both front ends meet them: which files Open accepts and what they hold, and
// what Save writes. The windows and orbika-reading only ask the person and report; the decisions
// stand here.

#include "birth/modBirthData.h"
#include "tools/ReadingKind.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbika {

// The tool whose saved readings a file name belongs to: its last three characters are the tool's
// extension, compared case-sensitively.
std::optional<ReadingKind> ToolOfSavedFile(std::string_view fileName);

enum class OpenVerdict {
    Accepted,
    Refused,    // "Please Check The File."
    Unreadable, // no file to read, or not a regular file; `reason` says why
};

struct OpenedFile {
    OpenVerdict verdict = OpenVerdict::Refused;
    std::string reason;   // why an unreadable file could not be read, as a sentence
    BirthEntries entries; // accepted: the four entries as the tool's lists show them, in UTF-8
    BirthData birth;      // accepted: the same as numbers
};

// Open in the entry window of `kind`, given the file's name and bytes. Refused: a name without
// the tool's extension, a missing or over-long line, a date line that is no entry of the tool's
// lists. A name line is taken as it is: the entry window's check speaks for it.
OpenedFile AcceptSavedReading(ReadingKind kind, std::string_view fileName, std::string_view bytes);

// The same for a file on disk. The name is looked at before anything is read, and only a regular
// file is read, never waited on: a pipe or a device is unreadable at once.
OpenedFile OpenSavedReading(ReadingKind kind, const std::filesystem::path& path);

// What Save writes for a reading's birth data: name, month, day and year, scrambled, each ending
// in CR LF, and the exact name on a fifth line when the first cannot hold it.
std::string SaveReadingContent(const BirthData& birth);

// The path orbika-reading saves to: the tool's extension added to a file name without one.
// Nothing for a path that names no file ("", ".", "..", a folder separator at the end).
std::optional<std::filesystem::path> SavedFilePath(ReadingKind kind,
                                                   const std::filesystem::path& path);

} // namespace orbika
