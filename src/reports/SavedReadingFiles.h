#pragma once
// Saving a reading from a report window and opening it again from an entry window: the dialogs
// and messages. What is accepted and what is written is decided in modSavedReadingFiles.

#include "birth/modBirthData.h"
#include "tools/ReadingKind.h"

#include <QString>
#include <optional>

class QWidget;

namespace orbika {

class Platform;

inline constexpr const char* kMsgCheckFile = "Please Check The File.";

// Asks where to save and writes the birth data. Cancelling is silent; a read-only file, anything
// that is not a regular file and a name that is no file name are refused; a name with characters
// the file cannot hold is saved only if the user agrees; a failed write says why and leaves any
// existing file as it was. True when the file was written.
bool SaveReading(Platform& platform, QWidget* window, ReadingKind kind, const BirthData& birth);

// Asks for a file of the tool's kind and returns its four entries, or shows "Please Check The
// File." for a file that is refused. The caller puts what is returned into its entry controls
// and proceeds.
std::optional<BirthEntries> OpenReading(Platform& platform, QWidget* window, ReadingKind kind);
// The same for a file already chosen, as when the program is started with one.
std::optional<BirthEntries> OpenReadingFile(Platform& platform, QWidget* window, ReadingKind kind,
                                            const QString& path);

} // namespace orbika
