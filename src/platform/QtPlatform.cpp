/*
 * Qt implementation of the program's platform services: message boxes, open and save dialogs that
 * remember the last folder, clipboard clearing, per-application settings, printing to the default
 * printer, and single-instance handling. The instance handling runs in a fixed order.
 * otherInstanceRunning must first take the lock file. Only then does listenForLaterStarts open the
 * socket that later starts hand their file to. Both the lock and the socket live in m_lockFolder,
 * which is fixed at construction, so every process looks for them in the same place.
 */
#include "QtPlatform.h"

#include "InstanceChannel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

namespace orbika {

namespace {

// A value outside the four enumerators leaves the switch and gets a box with no icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The folder the first file dialog opens in. It falls back to the home folder when the documents
// location is empty or is not an existing directory.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without xdg-user-dirs the documents folder may never have been made.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

// Shared by open and save. m_dialogFolder is filled on first use and then follows each accepted
// file, so the next dialog opens where the last one ended. Cancelling returns an empty string and
// leaves the folder as it was.
QString QtPlatform::runFileDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
    if (m_dialogFolder.isEmpty())
        m_dialogFolder = DocumentsFolder();
    QFileDialog dialog(parent, request.title, m_dialogFolder);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet; opening, below, only accepts an existing
        // file.
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.suggestedName.isEmpty())
            dialog.selectFile(request.suggestedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // For example, choosing /home/a/Readings/x.pdf makes the next dialog start in
    // /home/a/Readings.
    m_dialogFolder = QFileInfo(path).absolutePath();
    return path;
}

// An empty folder means the default lock folder; any other folder is used as given.
QtPlatform::QtPlatform(QString lockFolder) : m_lockFolder(std::move(lockFolder)) {
    if (m_lockFolder.isEmpty())
        m_lockFolder = defaultLockFolder();
}

QtPlatform::~QtPlatform() = default;

QString QtPlatform::defaultLockFolder() {
#ifdef Q_OS_WIN
    // Windows has no runtime folder (Qt answers the home folder); the user's own temporary
    // folder is the place for a lock.
    return QDir::tempPath();
#endif
    // On Linux this is usually the per-user runtime folder. The temporary folder stands in when Qt
    // reports none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// A YesNo box offers Yes and No; any other box offers only OK. With Ok the answer is always Ok,
// however the box was closed. With YesNo, anything but Yes, including Escape, counts as No.
MessageResult QtPlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons, const QString& title) {
    QMessageBox box(ToQtIcon(icon), title, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    parent);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

void QtPlatform::runModal(QDialog& dialog) {
    dialog.exec();
}

QString QtPlatform::openFileName(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(parent, request, false);
}

QString QtPlatform::saveFileName(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(parent, request, true);
}

bool QtPlatform::clipboardHoldsOurText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // True when this program set the current contents of the clipboard or of the X11 selection.
    return clipboard && (clipboard->ownsClipboard() || clipboard->ownsSelection());
}

void QtPlatform::clearClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Each one is cleared only while this program owns it, so text another program copied stays.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

bool QtPlatform::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QString QtPlatform::readSetting(const QString& application, const QString& section,
                                const QString& key) {
    // Keyed by application name in the user scope, in the platform's native store. A missing key
    // reads as an empty string.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool QtPlatform::writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    // The sync writes the change out now, so that status() reports a failed write rather than only
    // an in-memory change.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Prints straight to the default printer with no dialog. The error text is optional and is set
// only on failure.
bool QtPlatform::print(const QTextDocument& document, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = QCoreApplication::translate("QtPlatform",
                                                 "No default printer is set up on this computer.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    document.print(&printer);
    // After print() returns, an Error or Aborted state means the job was not taken.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        if (error)
            *error = QCoreApplication::translate("QtPlatform", "The printer %1 refused the job.")
                         .arg(info.printerName());
        return false;
    }
    return true;
}

QDate QtPlatform::today() {
    return QDate::currentDate();
}

// After one successful call the lock is kept for the object's lifetime, and later calls answer
// false at once. tryLock(0) does not wait. When the lock is not taken, the temporary QLockFile is
// destroyed on return.
bool QtPlatform::otherInstanceRunning() {
    if (m_lock)
        return false;
    auto lock =
        std::make_unique<QLockFile>(QDir(m_lockFolder).filePath(QStringLiteral("orbika.lock")));
    // A lock left by a crashed run names a process that no longer exists; QLockFile removes it.
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return false;
    }
    // Only a live holder counts; a folder we cannot write to must not keep the program from
    // starting.
    return lock->error() == QLockFile::LockFailedError;
}

// The socket sits beside the lock file, in the same folder.
QString QtPlatform::socketPath() const {
    return QDir(m_lockFolder).filePath(QStringLiteral("orbika.socket"));
}

bool QtPlatform::handToRunningInstance(const QString& file) {
    return SendHandOver(socketPath(), file);
}

// The server starts only in the process that holds the lock, and at most once. It must therefore
// follow an otherInstanceRunning call that returned false.
void QtPlatform::listenForLaterStarts(std::function<void(const QString&)> onRequest) {
    if (!m_lock || m_server)
        return;
    m_server = std::make_unique<InstanceServer>(socketPath(), std::move(onRequest));
    // Without the socket the program still runs; later starts then only say it is running.
    m_server->listen();
}

} // namespace orbika
