// Development tool: the rows of the planet-sign data files (src/planets/data/*.tsv), computed
// from the Swiss Ephemeris files. A row is the first day whose 00:00 UT apparent geocentric
// tropical position stands in a new sign; the first row of a table is 1 January of its first
// year with the sign in force that day. Never linked into or installed with the programs.

#include "birth/modBirthData.h"

#include <swephexp.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ORBIKA_SWE_EPHE_PATH is joined to the text at compile time, so it must expand to a string
// literal.
constexpr std::string_view kUsage =
    "usage: orbika-planet-rows [--ephe DIR] rows BODY FIRST_YEAR LAST_YEAR\n"
    "       orbika-planet-rows [--ephe DIR] extend [--from FIRST_YEAR] --to LAST_YEAR FILE...\n"
    "\n"
    "rows    prints a data file for BODY (Pluto, Jupiter, Mercury or Vesta) covering the years\n"
    "        FIRST_YEAR to LAST_YEAR, every row computed from the ephemeris.\n"
    "extend  rewrites each data file to cover FIRST_YEAR (default: its own first year) to\n"
    "        LAST_YEAR, keeping every row of the years it already covers and computing the rest.\n"
    "--ephe  the folder of the Swiss Ephemeris files (default: " ORBIKA_SWE_EPHE_PATH ").\n";

// main prints the usage text and returns 2 for this error, but 1 for any other.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BodyEntry {
    std::string_view name;
    int sweBody;
};

// The bodies of the data files, as their "body" lines name them.
constexpr BodyEntry kBodies[] = {
    {"Pluto", SE_PLUTO}, {"Jupiter", SE_JUPITER}, {"Mercury", SE_MERCURY}, {"Vesta", SE_VESTA}};

// Compares case-insensitively, so "pluto" and "PLUTO" both find Pluto. An unknown name is a
// runtime_error, reported without the usage text.
const BodyEntry& BodyNamed(std::string_view name) {
    for (const BodyEntry& body : kBodies) {
        if (body.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), body.name.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return body;
    }
    throw std::runtime_error("unknown body '" + std::string(name) +
                             "': the tables know Pluto, Jupiter, Mercury and Vesta");
}

// sign runs from 0 to 11, the index into orbika::kSignNames.
struct Row {
    int year, month, day, sign;
};

std::string DateText(int year, int month, int day) {
    // Sixteen bytes hold "YYYY-MM-DD" and its terminator for the years 1 to 9999 that Year
    // accepts.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

class Ephemeris {
public:
    // The path is library-wide state, and the destructor's swe_close ends it. Copying is deleted
    // so that a copy cannot close the files twice, and m_folder is kept for error messages.
    explicit Ephemeris(std::string folder) : m_folder(std::move(folder)) {
        swe_set_ephe_path(m_folder.data());
    }
    ~Ephemeris() { swe_close(); }
    Ephemeris(const Ephemeris&) = delete;
    Ephemeris& operator=(const Ephemeris&) = delete;

    // The sign (0 Aries .. 11 Pisces) at 00:00 UT of the day. Refuses any answer not read from
    // the files: the library would otherwise fall back to its coarser Moshier theory.
    int SignAt(const BodyEntry& body, double julianDay) const {
        double position[6] = {};
        char message[AS_MAXCH] = {};
        // Asks for the file ephemeris; the returned flags tell which source answered, and a
        // missing SEFLG_SWIEPH bit means the library fell back.
        const int flags = swe_calc_ut(julianDay, body.sweBody, SEFLG_SWIEPH, position, message);
        if (flags < 0 || !(flags & SEFLG_SWIEPH)) {
            int year = 0, month = 0, day = 0;
            double hour = 0;
            // Turns the day back into a calendar date for the message.
            swe_revjul(julianDay, SE_GREG_CAL, &year, &month, &day, &hour);
            std::string detail = message;
            // Flattens the library's message onto one line and trims trailing spaces.
            std::replace(detail.begin(), detail.end(), '\n', ' ');
            while (!detail.empty() && detail.back() == ' ')
                detail.pop_back();
            throw std::runtime_error(std::string(body.name) + " on " + DateText(year, month, day) +
                                     ": the Swiss Ephemeris files in " + m_folder +
                                     " do not answer for this day (a file is missing or the "
                                     "year lies outside the files' years); refusing any "
                                     "less precise theory" +
                                     (detail.empty() ? std::string() : ": " + detail));
        }
        // The longitude is in degrees, 30 to a sign: 45.5 gives 1, Taurus. The % 12 folds an exact
        // 360 back to Aries.
        return int(position[0] / 30.0) % 12;
    }

    // The table of the body for the years first to last, both included.
    std::vector<Row> Rows(const BodyEntry& body, int first, int last) const {
        // Julian days at 00:00 UT; stepping by 1.0 reaches each following midnight exactly.
        const double start = swe_julday(first, 1, 1, 0.0, SE_GREG_CAL);
        const double end = swe_julday(last, 12, 31, 0.0, SE_GREG_CAL);
        // Both ends first, so that years the files do not hold fail before the long walk.
        std::vector<Row> rows{{first, 1, 1, SignAt(body, start)}};
        SignAt(body, end);
        // A row is added only when the sign differs from the last row's, so a body that turns back
        // into the sign it left gets a row for each crossing.
        for (double day = start + 1; day <= end; ++day) {
            const int sign = SignAt(body, day);
            if (sign == rows.back().sign)
                continue;
            int year = 0, month = 0, dayOfMonth = 0;
            double hour = 0;
            swe_revjul(day, SE_GREG_CAL, &year, &month, &dayOfMonth, &hour);
            rows.push_back({year, month, dayOfMonth, sign});
        }
        return rows;
    }

private:
    std::string m_folder;
};

// from_chars must consume the whole text, so "1971x", "" and "0" are all refused; the range 1 to
// 9999 matches the four-digit dates.
int Year(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 ||
        value > 9999)
        throw UsageError("not a year: '" + std::string(text) + "'");
    return value;
}

// body stays null until the "body" line is read, and Read refuses a file that leaves it so.
struct DataFile {
    const BodyEntry* body = nullptr;
    int first = 0, last = 0;
    std::vector<Row> rows;
};

// Splits at every tab: "a\tb" gives "a" and "b", "a\t" gives "a" and "", and an empty line gives
// one empty field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

DataFile Read(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read: " + std::strerror(errno));
    DataFile file;
    std::string line;
    // number counts lines from 1, both to pick the three header lines and for error messages.
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fields = Fields(line);
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
        };
        if (number == 1) {
            if (fields.size() != 2 || fields[0] != "body")
                fail("the first line must be 'body<TAB>Name'");
            file.body = &BodyNamed(fields[1]);
        } else if (number == 2) {
            if (fields.size() != 3 || fields[0] != "years")
                fail("the second line must be 'years<TAB>first<TAB>last'");
            file.first = Year(fields[1]);
            file.last = Year(fields[2]);
        } else if (number == 3) {
            if (line != "first_day\tsign")
                fail("the third line must be 'first_day<TAB>sign'");
        } else if (!line.empty()) {
            Row row{};
            // A row needs exactly two fields and a known sign name; otherwise sign stays empty and
            // the row is refused.
            const auto sign = fields.size() == 2 ? orbika::SignNamed(fields[1]) : std::nullopt;
            if (!sign || std::sscanf(std::string(fields[0]).c_str(), "%4d-%2d-%2d", &row.year,
                                     &row.month, &row.day) != 3)
                fail("bad row '" + line + "'");
            row.sign = int(*sign);
            file.rows.push_back(row);
        }
    }
    // A file with its header but no rows is refused as well.
    if (!file.body || file.rows.empty())
        throw std::runtime_error(path + ": no table in it");
    return file;
}

// Writes the same layout Read expects, so a written file reads back.
void Write(std::ostream& out, const DataFile& file) {
    out << "body\t" << file.body->name << "\nyears\t" << file.first << '\t' << file.last
        << "\nfirst_day\tsign\n";
    for (const Row& row : file.rows) {
        out << DateText(row.year, row.month, row.day) << '\t'
            << orbika::kSignNames[std::size_t(row.sign)] << '\n';
    }
}

void WriteInPlace(const std::string& path, const DataFile& file) {
    // The table is written beside the file and only then renamed over it, so a failed write leaves
    // the original as it was.
    const std::string scratch = path + ".new";
    {
        std::ofstream out(scratch, std::ios::trunc);
        Write(out, file);
        if (!out.flush())
            throw std::runtime_error(scratch + ": cannot be written: " + std::strerror(errno));
    }
    if (std::rename(scratch.c_str(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot be replaced: " + std::strerror(errno));
}

// Joins the parts in date order. A row that only restates the sign in force goes: an old
// table's first row marks its start, not a change.
std::vector<Row> Joined(const std::vector<std::vector<Row>>& parts) {
    // For example, if computed rows end in Gemini and the old table's first row is "1971-01-01
    // Gemini", that row is dropped.
    std::vector<Row> rows;
    for (const auto& part : parts) {
        for (const Row& row : part) {
            if (rows.empty() || rows.back().sign != row.sign)
                rows.push_back(row);
        }
    }
    return rows;
}

void Extend(const Ephemeris& ephemeris, const std::string& path, std::optional<int> from, int to) {
    DataFile file = Read(path);
    const int first = from.value_or(file.first);
    // Extending may only widen: from must not lie after the file's first year, nor --to before its
    // last.
    if (first > file.first || to < file.last)
        throw std::runtime_error(path + " covers " + std::to_string(file.first) + " to " +
                                 std::to_string(file.last) +
                                 ": extending never drops the rows of years it has");
    std::vector<std::vector<Row>> parts;
    if (first < file.first)
        parts.push_back(ephemeris.Rows(*file.body, first, file.first - 1));
    parts.push_back(file.rows);
    if (to > file.last)
        parts.push_back(ephemeris.Rows(*file.body, file.last + 1, to));
    file.rows = Joined(parts);
    file.first = first;
    file.last = to;
    WriteInPlace(path, file);
    // The summary goes to stderr, keeping stdout for the table that "rows" prints.
    std::cerr << path << ": " << file.body->name << ", " << first << " to " << to << ", "
              << file.rows.size() << " rows\n";
}

int Run(std::vector<std::string_view> args) {
    std::string folder = ORBIKA_SWE_EPHE_PATH;
    // --ephe is recognised only as the first argument.
    if (args.size() >= 2 && args[0] == "--ephe") {
        folder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        throw UsageError("no command given");
    const std::string_view command = args[0];
    args.erase(args.begin());
    if (command == "rows") {
        if (args.size() != 3)
            throw UsageError("rows takes a body, a first year and a last year");
        const BodyEntry& body = BodyNamed(args[0]);
        DataFile file{&body, Year(args[1]), Year(args[2]), {}};
        if (file.first > file.last)
            throw UsageError("the first year lies after the last");
        const Ephemeris ephemeris(folder);
        file.rows = ephemeris.Rows(body, file.first, file.last);
        Write(std::cout, file);
        return 0;
    }
    if (command == "extend") {
        std::optional<int> from, to;
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // --from and --to take the next argument, and a repeated one replaces the earlier
            // value. A --to with nothing after it, and any other argument, counts as a data file.
            if ((args[i] == "--from" || args[i] == "--to") && i + 1 < args.size()) {
                (args[i] == "--from" ? from : to) = Year(args[i + 1]);
                ++i;
            } else {
                paths.emplace_back(args[i]);
            }
        }
        if (!to || paths.empty())
            throw UsageError("extend takes --to LAST_YEAR and at least one data file");
        // One Ephemeris serves every file. An error in one file propagates and leaves the later
        // files unchanged.
        const Ephemeris ephemeris(folder);
        for (const std::string& path : paths)
            Extend(ephemeris, path, from, *to);
        return 0;
    }
    throw UsageError("unknown command '" + std::string(command) + "'");
}

} // namespace

int main(int argc, char** argv) {
    try {
        // The arguments after the program name become string views on argv.
        return Run({argv + 1, argv + argc});
    } catch (const UsageError& e) {
        std::cerr << "orbika-planet-rows: " << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "orbika-planet-rows: " << e.what() << '\n';
        return 1;
    }
}
