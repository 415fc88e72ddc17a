#pragma once
// Saving a reading from a report window and opening it again from an entry window: the dialogs
// and messages. What is accepted and what is written is decided in modSavedReadingFiles.

#include "birth/modBirthData.h"
#include "tools/ReadingKind.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;

namespace orbika {

class Platform;

// Shown translated in the "SavedReadingFiles" context.
inline constexpr const char* kMsgCheckFile =
    QT_TRANSLATE_NOOP("SavedReadingFiles", "Please Check The File.");

// A reason from the saved-file access (CheckSaveTarget, WriteFileAtomically, ReadRegularFile) in
// the language of the windows.
QString TranslatedReason(const std::string& reason);

// Asks where to save and writes the birth data. Cancelling is silent; a read-only file, anything
// that is not a regular file and a name that is no file name are refused; a failed write says
// why and leaves any existing file as it was. True when the file was written.
bool SaveReading(Platform& platform, QWidget* window, ReadingKind kind, const BirthData& birth);

// Asks for a file of the tool's kind and returns its four entries, or shows "Please Check The
// File." for a file that is refused. The caller puts what is returned into its entry controls
// and proceeds.
std::optional<BirthEntries> OpenReading(Platform& platform, QWidget* window, ReadingKind kind);
// The same for a file already chosen, as when the program is started with one.
std::optional<BirthEntries> OpenReadingFile(Platform& platform, QWidget* window, ReadingKind kind,
                                            const QString& path);

} // namespace orbika
