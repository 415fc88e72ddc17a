/*
 * Decides which saved readings the entry windows accept, and builds what Save writes, by joining
 * the file format to the tool table. OpenSavedReading checks the extension, reads at most
 * kMaxSavedFileRead bytes of a regular file, and passes them to AcceptSavedReading.
 * AcceptSavedReading parses the bytes, checks the date against the tool's years and turns the
 * entries into BirthData.
 */
#include "modSavedReadingFiles.h"

#include "modCodePage.h"
#include "modSavedFileAccess.h"
#include "modSavedReading.h"
#include "tools/Tools.h"

namespace orbika {

namespace {

// An empty extension never matches, so the planet-sign tools, which save nothing, claim no file.
bool HasExtensionOf(ReadingKind kind, std::string_view fileName) {
    const std::string_view extension = ToolOf(kind).savedFile;
    return !extension.empty() && fileName.size() >= extension.size() &&
           fileName.substr(fileName.size() - extension.size()) == extension;
}

} // namespace

// The first match in table order wins. Tools.cpp asserts that the extensions differ, so at most
// one tool matches.
std::optional<ReadingKind> ToolOfSavedFile(std::string_view fileName) {
    for (const Tool& tool : Tools()) {
        if (HasExtensionOf(tool.kind, fileName))
            return tool.kind;
    }
    return std::nullopt;
}

// Every early return leaves the default verdict, Refused, with empty entries.
OpenedFile AcceptSavedReading(ReadingKind kind, std::string_view fileName, std::string_view bytes) {
    OpenedFile file;
    if (!HasExtensionOf(kind, fileName))
        return file;
    const ParsedSavedReading parsed = ParseSavedReading(bytes);
    if (parsed.overlong || parsed.lineCount < 4)
        return file;
    BirthEntries entries{parsed.name, Windows1252ToUtf8(parsed.lines[1]),
                         Windows1252ToUtf8(parsed.lines[2]), Windows1252ToUtf8(parsed.lines[3])};
    const YearRange years = YearsOf(ToolOf(kind));
    if (!IsListedDate(entries.day, entries.month, entries.year, years.first, years.last))
        return file;
    const std::optional<BirthData> birth = BirthDataOf(entries);
    if (!birth)
        return file;
    file.verdict = OpenVerdict::Accepted;
    file.entries = std::move(entries);
    file.birth = *birth;
    return file;
}

OpenedFile OpenSavedReading(ReadingKind kind, const std::filesystem::path& path) {
    // The name as UTF-8, which every system's path converts to without loss.
    const std::u8string utf8 = path.u8string();
    const std::string_view name(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    if (!HasExtensionOf(kind, name))
        return {};
    // The read is bounded by what ParseSavedReading would look at anyway. A read error becomes
    // Unreadable with the reason, which is distinct from a Refused file.
    const ReadOutcome read = ReadRegularFile(path.string(), kMaxSavedFileRead);
    if (!read.error.empty())
        return {OpenVerdict::Unreadable, read.error, {}, {}};
    return AcceptSavedReading(kind, name, read.bytes);
}

std::string SaveReadingContent(const BirthData& birth) {
    const BirthEntries entries = EntriesOf(birth);
    return FormatSavedReading(entries.name, {"", entries.month, entries.day, entries.year});
}

// Any dot in the file name counts as an extension, so "my.reading" is kept as given, while "anna"
// becomes "anna.zod" for Financial.
std::optional<std::filesystem::path> SavedFilePath(ReadingKind kind,
                                                   const std::filesystem::path& path) {
    const std::string base = path.filename().string();
    if (base.empty() || base == "." || base == "..")
        return std::nullopt;
    if (base.find('.') != std::string::npos)
        return path;
    std::filesystem::path withExtension = path;
    withExtension += ".";
    withExtension += ToolOf(kind).savedFile;
    return withExtension;
}

} // namespace orbika
