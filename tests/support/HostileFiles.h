#pragma once
// A folder of things that look like saved readings and are not safe to treat as files, and a few
// that are: an over-long name line, a good file, a symbolic link to it, a read-only and a private
// file. On Unix the unsafe ones are a named pipe, a folder, a device and a socket; on Windows a
// folder, the reserved device names, an alternate data stream and a path longer than Windows
// allows. Both front ends are run against the same set.

#include "reports/modSavedReading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace orbika::test {

// A path as the core takes it (UTF-8) made into a path for the file system.
inline std::filesystem::path FsPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

class HostileFiles {
public:
    // Something Open must refuse without reading and Save must not replace, and why.
    struct NotFile {
        const char* name;
        const char* reason;
    };
    // The name of the reading past Windows' path limit.
    static constexpr const char* kDeepName = "deep.zod";

#ifdef _WIN32
    static constexpr NotFile kNotFiles[] = {
        {"folder.zod", "It is a folder, not a file."},
        {"CON.zod", "It is a device, not a file."},
        {"nul.cwc", "It is a device, not a file."},
        {"COM1.zod", "It is a device, not a file."},
        {"a:b.zod", "It is a stream inside another file, not a file."},
        {kDeepName, "The path is longer than the 259 characters Windows allows."},
    };
#else
    static constexpr NotFile kNotFiles[] = {
        {"fifo.zod", "It is a named pipe, not a file."},
        {"folder.zod", "It is a folder, not a file."},
        {"device.zod", "It is a device, not a file."},
        {"socket.zod", "It is a socket, not a file."},
    };
#endif

    HostileFiles() {
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.zod"));
        write("long-name.zod",
              FormatSavedReading({std::string(kMaxSavedLineBytes + 1, 'L'), "June", "3", "1971"}));
        write("good.zod", FormatSavedReading({"Ada", "June", "3", "1971"}));
        write("read-only.zod", "unchanged");
        Made(QFile::setPermissions(qpath("read-only.zod"),
                                   QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther),
             "read-only.zod");
#ifdef _WIN32
        // "a:b.zod" names a stream of the file "a", which must come through untouched.
        write("a", "unchanged");
        // A good reading whose path is past the limit; Qt itself reaches such paths.
        QString deep = m_dir.path();
        while (deep.size() <= 260)
            deep += QStringLiteral("/") + QString(40, 'd');
        Made(QDir().mkpath(deep), "a deep folder");
        m_deep = deep + QStringLiteral("/deep.zod");
        QFile file(m_deep);
        Made(file.open(QIODevice::WriteOnly) &&
                 file.write(QByteArray::fromStdString(
                     FormatSavedReading({"Ada", "June", "3", "1971"}))) > 0,
             "deep.zod");
#else
        Made(mkfifo(path("fifo.zod").c_str(), 0600) == 0, "fifo.zod");
        Made(symlink("/dev/null", path("device.zod").c_str()) == 0, "device.zod");
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socketPath = path("socket.zod");
        if (socketPath.size() < sizeof address.sun_path) {
            socketPath.copy(address.sun_path, socketPath.size());
            Made(bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                 "socket.zod");
        }
        Made(symlink("good.zod", path("link.zod").c_str()) == 0, "link.zod");
        write("private.zod", FormatSavedReading({"Ada", "June", "3", "1971"}));
        Made(chmod(path("private.zod").c_str(), 0600) == 0, "private.zod");
#endif
    }
    ~HostileFiles() {
#ifndef _WIN32
        if (m_socket >= 0)
            close(m_socket);
#endif
    }
    HostileFiles(const HostileFiles&) = delete;
    HostileFiles& operator=(const HostileFiles&) = delete;

    std::string path(const char* name) const {
        return qpath(name).toStdString();
    }
    QString qpath(const char* name) const {
        // Not QTemporaryDir::filePath, which takes "a:b.zod" for a path with a drive.
        return !m_deep.isEmpty() && std::strcmp(name, kDeepName) == 0
                   ? m_deep
                   : m_dir.path() + QLatin1Char('/') + QLatin1String(name);
    }

    // Kind and permission bits of a path, without following a last symbolic link; 0 for none.
    static unsigned Mode(const std::string& path) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(FsPath(path), error);
        if (error || !std::filesystem::exists(status))
            return 0;
        return unsigned(status.type()) << 16 | unsigned(status.permissions());
    }
    static unsigned Permissions(const std::string& path) {
        return Mode(path) & 07777;
    }
    static bool IsLink(const std::string& path) {
        std::error_code error;
        return std::filesystem::is_symlink(FsPath(path), error);
    }
    // The file's names in the folder, streams included where the system has them.
    QStringList names() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static QByteArray Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // A fixture that could not be made would let a test pass for the wrong reason.
    static void Made(bool made, const char* name) {
        if (!made)
            ADD_FAILURE() << "cannot make " << name << ": " << std::strerror(errno);
    }

    void write(const char* name, const std::string& bytes) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes.data(), qint64(bytes.size()));
    }

    QTemporaryDir m_dir;
    QString m_deep;
#ifndef _WIN32
    int m_socket = -1;
#endif
};

} // namespace orbika::test
