/*
 * Runs the user-facing side of saving a reading and opening it again: the file dialogs, the checks
 * on the chosen path and the messages shown when something is refused or fails. SaveReading asks
 * Platform for a path and passes it to CheckSaveTarget. It then writes SaveReadingContent(birth)
 * with WriteFileAtomically and stops at the first step that returns an error string. OpenReading
 * asks for a path and hands it to OpenReadingFile, which leaves acceptance to OpenSavedReading and
 * shows one generic message for any refusal. Reasons come back untranslated and TranslatedReason
 * puts them into the window language.
 */
#include "SavedReadingFiles.h"

#include "modSavedFileAccess.h"
#include "modSavedReadingFiles.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tools/Tools.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDir>

namespace orbika {

namespace {

constexpr const char* kContext = "SavedReadingFiles";

// Looks the text up in the same "SavedReadingFiles" context in which the QT_TRANSLATE_NOOP marks
// below register it, so the marked English literals serve as the lookup keys.
QString Translated(const char* text) {
    return QCoreApplication::translate("SavedReadingFiles", text);
}

// The file dialogs' texts for a tool's saved readings, marked for translation.
struct DialogTexts {
    const char* saveTitle;
    const char* saveDescription;
    const char* openDescription;
};

// Career tools get the coworker texts, and every other window set gets the zodiac texts. The
// struct holds the untranslated literals, which are translated only when a dialog is built.
DialogTexts DialogTextsOf(ReadingKind kind) {
    if (ToolOf(kind).windows == WindowSet::Career)
        return {
            QT_TRANSLATE_NOOP("SavedReadingFiles", "Save Your Coworker Compatibility Result ...."),
            QT_TRANSLATE_NOOP("SavedReadingFiles", "Rich Text Format"),
            QT_TRANSLATE_NOOP("SavedReadingFiles", "Orbika Free Coworker Compatibility")};
    return {QT_TRANSLATE_NOOP("SavedReadingFiles", "Save Your Zodiac Signs Result ...."),
            QT_TRANSLATE_NOOP("SavedReadingFiles", "Rich Text Format"),
            QT_TRANSLATE_NOOP("SavedReadingFiles", "Orbika Free Zodiac Signs")};
}

QString Extension(ReadingKind kind) {
    return Q(ToolOf(kind).savedFile);
}

// Puts the translated description first and the extension pattern in parentheses after it, which
// is the form a Qt file dialog reads as a filter.
QString Filter(const char* description, ReadingKind kind) {
    return QStringLiteral("%1 (*.%2)").arg(Translated(description), Extension(kind));
}

QString Describe(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ReportSaveFailure(Platform& platform, QWidget* window, const QString& path,
                       const QString& reason) {
    const QString text = QCoreApplication::translate(
                             "SavedReadingFiles", "The reading could not be saved to \"%1\".\n%2")
                             .arg(Describe(path), reason);
    ShowMessage(platform, window, U8(text), MessageIcon::Error);
}

} // namespace

// An empty reason means nothing failed, so the result is empty text. Otherwise ReasonTextOf splits
// the reason into a marked sentence and an optional detail. The sentence is translated in the
// "SavedFileAccess" context, where its marks were registered, and the detail is put into its %1
// untranslated. That detail is an error number or a system sentence.
QString TranslatedReason(const std::string& reason) {
    if (reason.empty())
        return {};
    const ReasonText text = ReasonTextOf(reason);
    const QString sentence =
        QCoreApplication::translate("SavedFileAccess", std::string(text.sentence).c_str());
    return text.detail.empty() ? sentence : sentence.arg(Q(text.detail));
}

bool SaveReading(Platform& platform, QWidget* window, ReadingKind kind, const BirthData& birth) {
    const DialogTexts texts = DialogTextsOf(kind);
    const QString path = platform.saveFileName(
        window, {Translated(texts.saveTitle), Filter(texts.saveDescription, kind), Extension(kind),
                 SuggestedFileName(Q(birth.Name), Extension(kind))});
    // An empty path means the dialog was cancelled, so nothing is shown.
    if (path.isEmpty())
        return false;

    const SaveTarget target = CheckSaveTarget(LocalPath(path).string());
    // A read-only target also carries an error string. This check must come first, or the error
    // branch below would report it as a failed save instead of this warning.
    if (target.readOnly) {
        // As the save dialog refuses a read-only choice.
        ShowMessage(platform, window,
                    U8(QCoreApplication::translate("SavedReadingFiles",
                                                   "%1\nThis file is set to read-only.\nTry "
                                                   "again with a different file name.")
                           .arg(Describe(path))),
                    MessageIcon::Warning);
        return false;
    }
    if (!target.error.empty()) {
        ReportSaveFailure(platform, window, path, TranslatedReason(target.error));
        return false;
    }

    // WriteFileAtomically replaces an existing file only after the new content has been written in
    // full, so any failure here leaves that file unchanged.
    if (const std::string error = WriteFileAtomically(target, SaveReadingContent(birth));
        !error.empty()) {
        ReportSaveFailure(platform, window, path, TranslatedReason(error));
        return false;
    }
    return true;
}

std::optional<BirthEntries> OpenReading(Platform& platform, QWidget* window, ReadingKind kind) {
    const QString path = platform.openFileName(
        window, {QCoreApplication::translate("SavedReadingFiles", "Select the source file"),
                 Filter(DialogTextsOf(kind).openDescription, kind), Extension(kind)});
    if (path.isEmpty())
        return std::nullopt;
    return OpenReadingFile(platform, window, kind, path);
}

std::optional<BirthEntries> OpenReadingFile(Platform& platform, QWidget* window, ReadingKind kind,
                                            const QString& path) {
    const OpenedFile opened = OpenSavedReading(kind, LocalPath(path));
    // Every verdict other than Accepted gets the same message, whatever the reason was.
    if (opened.verdict != OpenVerdict::Accepted) {
        ShowMessage(platform, window, U8(Translated(kMsgCheckFile)), MessageIcon::Error);
        return std::nullopt;
    }
    return opened.entries;
}

} // namespace orbika
