#include "SavedReadingFiles.h"

#include "modSavedFileAccess.h"
#include "modSavedReadingFiles.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tools/Tools.h"
#include "widgets/Messages.h"

#include <QDir>

namespace orbika {

namespace {

// The file dialogs' texts for a tool's saved readings.
struct DialogTexts {
    const char* saveTitle;
    const char* saveDescription;
    const char* openDescription;
};

DialogTexts DialogTextsOf(ReadingKind kind) {
    if (ToolOf(kind).windows == WindowSet::Career)
        return {"Save Your Coworker Compatibility Result ....", "Rich Text Format",
                "Orbika Free Coworker Compatibility"};
    return {"Save Your Zodiac Signs Result ....", "Rich Text Format", "Orbika Free Zodiac Signs"};
}

QString Extension(ReadingKind kind) {
    return Q(ToolOf(kind).savedFile);
}

QString Filter(const char* description, ReadingKind kind) {
    return QStringLiteral("%1 (*.%2)").arg(QLatin1String(description), Extension(kind));
}

QString Describe(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ReportSaveFailure(Platform& platform, QWidget* window, const QString& path,
                       const QString& reason) {
    const QString text =
        QObject::tr("The reading could not be saved to \"%1\".\n%2").arg(Describe(path), reason);
    ShowMessage(platform, window, U8(text), MessageIcon::Error);
}

} // namespace

bool SaveReading(Platform& platform, QWidget* window, ReadingKind kind, const BirthData& birth) {
    const DialogTexts texts = DialogTextsOf(kind);
    const QString path = platform.saveFileName(
        window, {QLatin1String(texts.saveTitle), Filter(texts.saveDescription, kind),
                 Extension(kind), SuggestedFileName(Q(birth.Name), Extension(kind))});
    if (path.isEmpty())
        return false;

    const SaveTarget target = CheckSaveTarget(LocalPath(path).string());
    if (target.readOnly) {
        // As the save dialog refuses a read-only choice.
        ShowMessage(platform, window,
                    U8(QObject::tr("%1\nThis file is set to read-only.\nTry again with a "
                                   "different file name.")
                           .arg(Describe(path))),
                    MessageIcon::Warning);
        return false;
    }
    if (!target.error.empty()) {
        ReportSaveFailure(platform, window, path, Q(target.error));
        return false;
    }

    if (const std::string error = WriteFileAtomically(target, SaveReadingContent(birth));
        !error.empty()) {
        ReportSaveFailure(platform, window, path, Q(error));
        return false;
    }
    return true;
}

std::optional<BirthEntries> OpenReading(Platform& platform, QWidget* window, ReadingKind kind) {
    const QString path = platform.openFileName(
        window, {QStringLiteral("Select the source file"),
                 Filter(DialogTextsOf(kind).openDescription, kind), Extension(kind)});
    if (path.isEmpty())
        return std::nullopt;
    return OpenReadingFile(platform, window, kind, path);
}

std::optional<BirthEntries> OpenReadingFile(Platform& platform, QWidget* window, ReadingKind kind,
                                            const QString& path) {
    const OpenedFile opened = OpenSavedReading(kind, LocalPath(path));
    if (opened.verdict != OpenVerdict::Accepted) {
        ShowMessage(platform, window, kMsgCheckFile, MessageIcon::Error);
        return std::nullopt;
    }
    return opened.entries;
}

} // namespace orbika
