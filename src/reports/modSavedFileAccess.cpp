/*
 * Checks, reads and writes saved-reading files, with a POSIX and a Windows version of the same
 * three functions chosen at compile time. Failures are returned as strings: one of the program's
 * marked sentences, a system sentence, or "Error N.". ReasonTextOf maps such a string back into a
 * translatable sentence plus a detail. CheckSaveTarget resolves symbolic links, refuses what
 * cannot be saved to, and records the final path and any existing file's mode or attributes.
 * WriteFileAtomically then writes a temporary file in the same folder as that path and renames it
 * over the target.
 */
#include "modSavedFileAccess.h"

#include "content/Translatable.h"
#include "content/Translations.h"

#include <array>

namespace orbika {

namespace {

// The program's own reasons, marked for the translators. The system's own sentences (from
// strerror or FormatMessage) come already in the system's language.
constexpr std::string_view kNotAFileName =
    QT_TRANSLATE_NOOP("SavedFileAccess", "That is not a file name.");
constexpr std::string_view kTooManyLinks =
    QT_TRANSLATE_NOOP("SavedFileAccess", "Too many symbolic links lead to it.");
constexpr std::string_view kReadOnly =
    QT_TRANSLATE_NOOP("SavedFileAccess", "The file is read-only.");
constexpr std::string_view kFolder =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is a folder, not a file.");
constexpr std::string_view kDevice =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is a device, not a file.");
constexpr std::string_view kNotRegular =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is not a regular file.");
constexpr std::string_view kPipe =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is a named pipe, not a file.");
constexpr std::string_view kSocket =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is a socket, not a file.");
constexpr std::string_view kStream =
    QT_TRANSLATE_NOOP("SavedFileAccess", "It is a stream inside another file, not a file.");
constexpr std::string_view kPathTooLong = QT_TRANSLATE_NOOP(
    "SavedFileAccess", "The path is longer than the 259 characters Windows allows.");
// An error the system has no sentence for; %1 is its number.
constexpr std::string_view kErrorNumber = QT_TRANSLATE_NOOP("SavedFileAccess", "Error %1.");

// ReasonTextOf matches only against this list. A fixed reason left out of it would be shown
// through the bare placeholder, untranslated.
constexpr std::array<std::string_view, 10> kFixedReasons = {
    kNotAFileName, kTooManyLinks, kReadOnly, kFolder, kDevice,
    kNotRegular,   kPipe,         kSocket,   kStream, kPathTooLong};

constexpr std::string_view kPlaceholder = "%1";

// Only the Windows Reason calls this, which is why it is marked as possibly unused on POSIX
// builds.
[[maybe_unused]] std::string NumberedError(unsigned long number) {
    return content::FillPlaceholders(kErrorNumber, {std::to_string(number)});
}

} // namespace

ReasonText ReasonTextOf(std::string_view reason) {
    for (std::string_view fixed : kFixedReasons) {
        if (reason == fixed)
            return {fixed, {}};
    }
    // The prefix and suffix are the parts of "Error %1." on either side of the placeholder, that
    // is "Error " and ".". "Error 5." yields the number "5" and returns the numbered sentence with
    // 5 as its detail. "Error x." fails the digit check and falls through.
    const std::string_view prefix = kErrorNumber.substr(0, kErrorNumber.find(kPlaceholder));
    const std::string_view suffix =
        kErrorNumber.substr(kErrorNumber.find(kPlaceholder) + kPlaceholder.size());
    if (reason.size() > prefix.size() + suffix.size() && reason.starts_with(prefix) &&
        reason.ends_with(suffix)) {
        const std::string_view number =
            reason.substr(prefix.size(), reason.size() - prefix.size() - suffix.size());
        if (number.find_first_not_of("0123456789") == std::string_view::npos)
            return {kErrorNumber, std::string(number)};
    }
    // Any other string, such as a system sentence, returns the bare placeholder as its sentence.
    // Translating "%1" and filling it in then shows the reason unchanged.
    return {kPlaceholder, std::string(reason)};
}

} // namespace orbika

#ifndef _WIN32

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbika {

namespace {

// Symbolic links followed before giving up, as the kernel's own limit.
constexpr int kMaxLinkDepth = 40;

// Appends a full stop, so that system sentences end the same way as the program's own.
std::string Reason(int error) {
    std::string text = std::strerror(error);
    return text + ".";
}

// What kind of thing a non-regular file is, for the refusal.
std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return std::string(kFolder);
    if (S_ISFIFO(mode))
        return std::string(kPipe);
    if (S_ISSOCK(mode))
        return std::string(kSocket);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return std::string(kDevice);
    return std::string(kNotRegular);
}

// Examples: "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The final target of a chain of symbolic links, or the path itself; a link to nowhere gives
// the name it points at, so the save creates that file as editors do.
std::optional<std::string> FinalTarget(std::string path) {
    // Each round runs lstat on the current name. If lstat fails, including for a missing name, or
    // the name is not a link, the chain ends at that name. A relative link is resolved against the
    // folder of the link itself, so "/d/x" pointing at "y" continues at "/d/y".
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string link(4096, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        // A link text that fills the whole buffer may have been cut short, so it is refused like
        // an overlong chain; the caller reports both as too many links.
        if (length < 0 || std::size_t(length) >= link.size())
            return std::nullopt;
        link.resize(std::size_t(length));
        path = link.front() == '/' ? link : Folder(path) + "/" + link;
    }
    return std::nullopt;
}

} // namespace

// Checking stat on the name first gives a precise refusal for folders, pipes and the like before
// anything is opened.
ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return {{}, Reason(errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, NotRegular(info.st_mode)};
    // Non-blocking, in case the name was swapped for a pipe since the look above.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, Reason(errno)};
    ReadOutcome outcome;
    // fstat on the descriptor checks the file that was actually opened, not just the name looked
    // at earlier.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {{}, NotRegular(info.st_mode)};
    }
    // The buffer is sized to maxBytes up front and then cut to what was read. A longer file is
    // read only up to maxBytes, with no error.
    outcome.bytes.resize(maxBytes);
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t n = read(fd, outcome.bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            outcome.error = Reason(errno);
            break;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    close(fd);
    // On a read error the bytes are dropped, so the caller gets either the data or a reason, never
    // part of the file together with a reason.
    outcome.bytes.resize(outcome.error.empty() ? got : 0);
    return outcome;
}

SaveTarget CheckSaveTarget(const std::string& path) {
    SaveTarget target;
    const std::string base = BaseName(path);
    // Refuses an empty path, a path ending in "/" (empty base), and "." or "..".
    if (path.empty() || base.empty() || base == "." || base == "..") {
        target.error = kNotAFileName;
        return target;
    }
    const auto final = FinalTarget(path);
    if (!final) {
        target.error = kTooManyLinks;
        return target;
    }
    target.path = *final;
    struct stat info {};
    // A missing file (ENOENT) is not an error. target.path is set and replaces stays empty, so the
    // write creates the file with a mode derived from the umask.
    if (stat(target.path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            target.error = Reason(errno);
        return target;
    }
    if (!S_ISREG(info.st_mode)) {
        target.error = NotRegular(info.st_mode);
        return target;
    }
    // Keeps all permission bits, including the set-id and sticky bits, for the replacement file.
    target.replaces = unsigned(info.st_mode & 07777);
    // The file counts as read-only when no write bit is set for anyone or when this process lacks
    // write access. Both error and readOnly are set, and the caller checks readOnly first.
    if ((info.st_mode & 0222) == 0 || access(target.path.c_str(), W_OK) != 0) {
        target.error = kReadOnly;
        target.readOnly = true;
    }
    return target;
}

std::string WriteFileAtomically(const SaveTarget& target, const std::string& bytes) {
    // The temporary file is created in the target's folder, so the final rename stays within one
    // file system. For "/d/r" the template is "/d/.r.XXXXXX", and mkostemp fills in the Xs.
    std::string temporary = Folder(target.path) + "/." + BaseName(target.path) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Reason(errno);
    auto fail = [&](int error) {
        close(fd);
        unlink(temporary.c_str());
        return Reason(error);
    };
    mode_t mode = 0;
    if (target.replaces) {
        mode = mode_t(*target.replaces);
    } else {
        // The umask can be read only by setting it, so it is set to 0 and restored at once. With a
        // umask of 022, the new file gets 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // mkostemp creates the file with mode 0600, so the intended mode must be applied explicitly.
    if (fchmod(fd, mode) != 0)
        return fail(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        done += std::size_t(n);
    }
    // fsync before the rename makes sure the content is on disk before the name points to it.
    if (fsync(fd) != 0)
        return fail(errno);
    // The descriptor is already released after close, even when close fails, so fail, which would
    // close it again, is not used here.
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Reason(error);
    }
    // rename replaces the target in one step. On failure only the temporary file is removed, and
    // any existing file stays as it was.
    if (std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Reason(error);
    }
    return {};
}

} // namespace orbika

#else // Windows: no pipes or sockets among files, but device names, streams and a path limit.

#include <cwctype>
#include <filesystem>
#include <random>
#include <windows.h>

namespace orbika {

namespace fs = std::filesystem;

namespace {

// Paths come in UTF-8, as everywhere in the program; Windows takes them in UTF-16.
fs::path FsPath(const std::string& utf8) {
    // Building the path from a u8string makes fs::path read the bytes as UTF-8 rather than in the
    // active code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty())
        return {};
    // The first call only measures the needed length, and the second call fills a string of that
    // size.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), length, nullptr,
                        nullptr);
    return utf8;
}

// The system's own sentence for an error, ending in one full stop.
std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring sentence = text ? text : L"";
    LocalFree(text);
    // Strips trailing spaces, line breaks and full stops, then adds exactly one full stop. A
    // message with nothing left becomes "Error N.".
    while (!sentence.empty() && (iswspace(sentence.back()) || sentence.back() == L'.'))
        sentence.pop_back();
    if (sentence.empty())
        return NumberedError(error);
    return Utf8(sentence) + ".";
}

// Names Windows gives to devices in every folder, whatever follows the first dot.
bool IsDeviceName(const fs::path& path) {
    // Example: "com1.txt" gives the stem "com1", which becomes "COM1": four characters with a
    // digit from 1 to 9, so it is a device. "nul .txt" becomes "NUL" once the trailing space is
    // trimmed. "COM0" is not a device.
    std::wstring stem = path.filename().wstring();
    stem = stem.substr(0, stem.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    for (wchar_t& c : stem)
        c = wchar_t(towupper(c));
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (stem == device)
            return true;
    }
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

// Why a path cannot name a file of its own, or nothing when it can.
std::optional<std::string> NotAFile(const fs::path& path) {
    if (IsDeviceName(path))
        return std::string(kDevice);
    // A colon past the drive's names a stream inside another file.
    const std::wstring text = path.wstring();
    // Skips a root name such as "C:", so only a later colon counts. "C:\a\b:s" is a stream, while
    // "C:\a\b" is not.
    const std::size_t root = path.has_root_name() ? path.root_name().wstring().size() : 0;
    if (text.find(L':', root) != std::wstring::npos)
        return std::string(kStream);
    // MAX_PATH counts the terminating null, so absolute paths of 260 characters or more are
    // refused, which matches the 259 in the message.
    if (fs::absolute(path).wstring().size() >= MAX_PATH)
        return std::string(kPathTooLong);
    return std::nullopt;
}

std::string NotRegular(fs::file_type type) {
    return std::string(type == fs::file_type::directory ? kFolder : kNotRegular);
}

// Owns one Win32 handle and closes it on destruction. close() can be called early to get
// CloseHandle's result, after which the destructor does nothing. Only INVALID_HANDLE_VALUE counts
// as empty, which is what CreateFileW returns on failure.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool close() {
        const bool closed = !valid() || CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle;
};

} // namespace

ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    const fs::path file = FsPath(path);
    // Device names, streams and overlong paths are refused from the name alone, before the file
    // system is queried.
    if (const auto why = NotAFile(file))
        return {{}, *why};
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error)
        return {{}, error.message() + "."};
    if (status.type() != fs::file_type::regular)
        return {{}, NotRegular(status.type())};
    // Sharing both read and write lets a file that is open elsewhere still be read.
    Handle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        return {{}, Reason(GetLastError())};
    // Even after the status check, a handle that does not refer to a disk file is refused as a
    // device.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK)
        return {{}, std::string(kDevice)};
    ReadOutcome outcome;
    outcome.bytes.resize(maxBytes);
    std::size_t got = 0;
    while (got < maxBytes) {
        DWORD n = 0;
        if (!ReadFile(handle.get(), outcome.bytes.data() + got, DWORD(maxBytes - got), &n,
                      nullptr)) {
            outcome.error = Reason(GetLastError());
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    outcome.bytes.resize(outcome.error.empty() ? got : 0);
    return outcome;
}

SaveTarget CheckSaveTarget(const std::string& path) {
    SaveTarget target;
    const fs::path name = FsPath(path);
    const fs::path base = name.filename();
    if (path.empty() || base.empty() || base == "." || base == "..") {
        target.error = kNotAFileName;
        return target;
    }
    std::error_code error;
    fs::path final = name;
    // Follows at most 40 links. Relative links are resolved against the folder of the link, and a
    // name that is still a link at depth 40 is refused.
    for (int depth = 0; fs::is_symlink(final, error); ++depth) {
        if (depth == 40) {
            target.error = kTooManyLinks;
            return target;
        }
        const fs::path link = fs::read_symlink(final, error);
        final = link.is_absolute() ? link : final.parent_path() / link;
    }
    if (const auto why = NotAFile(final)) {
        target.error = *why;
        return target;
    }
    target.path = Utf8(final.wstring());
    const DWORD attributes = GetFileAttributesW(final.c_str());
    // A missing file is not an error: replaces stays empty, so the write creates the file with
    // MoveFileExW.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        if (why != ERROR_FILE_NOT_FOUND)
            target.error = Reason(why);
        return target;
    }
    const fs::file_status status = fs::status(final, error);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) || status.type() != fs::file_type::regular) {
        target.error = NotRegular(status.type());
        return target;
    }
    // On Windows, replaces holds the attribute bits rather than a mode, and only whether it is set
    // matters when writing.
    target.replaces = unsigned(attributes);
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        target.error = kReadOnly;
        target.readOnly = true;
    }
    return target;
}

std::string WriteFileAtomically(const SaveTarget& target, const std::string& bytes) {
    const fs::path final = FsPath(target.path);
    fs::path temporary = final.parent_path() / final.filename();
    // The temporary name is the target's name with ".tmp" and a random number appended, in the
    // same folder. CREATE_NEW fails rather than overwriting a file that happens to have that name.
    temporary += L".tmp" + std::to_wstring(std::random_device{}());
    auto fail = [&](DWORD error) {
        DeleteFileW(temporary.c_str());
        return Reason(error);
    };
    {
        Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid())
            return Reason(GetLastError());
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD n = 0;
            if (!WriteFile(file.get(), bytes.data() + done, DWORD(bytes.size() - done), &n,
                           nullptr))
                return fail(GetLastError());
            done += n;
        }
        // file.close() returns CloseHandle's result, so a failed close also counts as a failed
        // save.
        if (!FlushFileBuffers(file.get()) || !file.close())
            return fail(GetLastError());
    }
    // Replacing keeps the replaced file's attributes, owner and access list.
    const bool replaced =
        target.replaces ? ReplaceFileW(final.c_str(), temporary.c_str(), nullptr,
                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                        : MoveFileExW(temporary.c_str(), final.c_str(), MOVEFILE_WRITE_THROUGH);
    // On failure the temporary file is deleted and the target is left as it was.
    if (!replaced)
        return fail(GetLastError());
    return {};
}

} // namespace orbika

#endif
