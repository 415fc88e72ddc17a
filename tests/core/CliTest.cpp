/*
 * Drives orbika-reading in process through RunCli and checks its status, standard output and
 * standard error. The readings must agree with the core sign lookups, and refusals must give exact
 * messages with kExitRefused. JSON output must keep its key order and pass Violation against the
 * schema file named by ORBIKA_SCHEMA. Every Tool must appear in the help, the manual and the
 * completion script. Awkward names and hostile paths must be accepted, refused or failed as the
 * cases state, and saved readings must read back unchanged.
 */
#include "CliSupport.h"
#include "HostileFiles.h"
#include "birth/modBirthData.h"
#include "career/modCareerAstrology.h"
#include "cli/LanguageChoice.h"
#include "cli/ReadingCli.h"
#include "content/Language.h"
#include "content/Translations.h"
#include "content/Version.h"
#include "planets/modPlanetSigns.h"
#include "reports/modReports.h"
#include "tools/Tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace orbika::cli {
namespace {

using test::HostileFiles;

// Dates sit at both ends of the 1900 to 2050 range and include the leap day 1904-02-29, so table
// edges and February are exercised for each kind.
TEST(ReadingCli, ReadingsAgreeWithTheCoreTheWindowsUse) {
    struct Case {
        std::string kind;
        int year, month, day;
    };
    const Case cases[] = {
        {"financial", 1947, 2, 19},    {"financial", 2050, 12, 31}, {"career", 1900, 1, 20},
        {"career", 1988, 6, 21},       {"power", 1912, 10, 21},     {"power", 1983, 11, 6},
        {"lucky", 1904, 2, 29},        {"lucky", 2024, 5, 25},      {"communication", 1934, 10, 1},
        {"communication", 1971, 8, 9}, {"energy", 1943, 3, 6},      {"energy", 2001, 1, 9},
        {"power", 2044, 1, 20},        {"lucky", 2050, 12, 31},     {"communication", 1905, 3, 3},
        {"energy", 2015, 6, 1},
    };
    // Kinds absent from this map, financial and career, are checked against FindSunSign by month
    // and day instead of a body's sign table.
    const std::map<std::string, Body> bodies = {{"power", Body::Pluto},
                                                {"lucky", Body::Jupiter},
                                                {"communication", Body::Mercury},
                                                {"energy", Body::Vesta}};
    for (const Case& c : cases) {
        char date[16];
        // Zero-padding makes year 1904, month 2, day 29 become "1904-02-29"; this is the exact
        // string the reading must echo in "date", and the 16-byte buffer holds its 10 characters
        // and the terminator.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
        SCOPED_TRACE(c.kind + " " + date);
        const Outcome outcome = RunCli({c.kind, "--name", "ANN", "--date", date, "--json"});
        ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
        const std::string expected(SignName(
            bodies.count(c.kind) ? LookUpSign(TableOf(bodies.at(c.kind)), c.year, c.month, c.day)
                                 : FindSunSign(c.month, c.day)));
        EXPECT_EQ(JsonValue(outcome.out, "sign"), expected);
        EXPECT_EQ(JsonValue(outcome.out, "date"), date);
    }
}

// Every case must exit with kExitRefused, write the message plus a newline to standard error and
// nothing to standard output; the wording differs by kind (capitals, a space before "!"), and the
// test pins each one.
TEST(ReadingCli, RefusalsUseTheWindowsMessagesAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"financial", "--name", "  ", "--date", "2000-01-01"}, "Please Enter Your Name"},
        {{"career", "--name", "  ", "--date", "2000-01-01"}, "Please enter your name"},
        {{"power", "--name", "", "--date", "2000-01-01"}, "Please Enter Your Name"},
        {{"lucky", "--name", "Jo-Ann", "--date", "2000-01-01"}, "Please Enter only Letters"},
        {{"financial", "--name", "Ada", "--date", "2001-02-29"},
         "Please Enter Correct Date Or Month!"},
        {{"career", "--name", "Ada", "--date", "2004-02-30"},
         "Please Enter Correct Date Or Month!"},
        {{"energy", "--name", "Ada", "--date", "1990-04-31"},
         "Please Enter Correct Date Or Month !"},
        {{"communication", "--name", "Ada", "--date", "1899-12-31"},
         "The Zodiac Communication Sign reading covers the years 1900 to 2050."},
        {{"power", "--name", "Ada", "--date", "2051-01-01"},
         "The Zodiac Power Sign reading covers the years 1900 to 2050."},
        {{"financial", "--name", "Ada", "--date", "2051-01-01"},
         "The Financial Astrology reading covers the years 1900 to 2050."},
        {{"financial", "--name", "Ada", "--date", "5 March 2000"},
         "The date must be written YYYY-MM-DD, for example 1975-03-21."},
        {{"power", "--name", "Ada", "--date", "2000-01-01", "--report"},
         "Only the financial and career readings have a report."},
        {{"open", "/nowhere/reading.ZOD"}, "Please Check The File."},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, kExitRefused) << c.message;
        EXPECT_EQ(outcome.err, c.message + "\n");
        EXPECT_EQ(outcome.out, "");
    }
    // An unknown kind is refused.
    EXPECT_EQ(RunCli({"tarot", "--name", "Ada", "--date", "2000-01-01"}).status, kExitRefused);
    // rfind(prefix, 0) == 0 is a starts-with test: an option lacking its value prints the reason,
    // a blank line, then the usage.
    EXPECT_EQ(RunCli({"financial", "--date", "2000-01-01", "--name"})
                  .err.rfind("--name needs a value.\n\nUsage:", 0),
              0u);
    EXPECT_EQ(RunCli({"financial", "--bogus", "--name", "Ada", "--date", "2000-01-01"})
                  .err.rfind("Unknown option --bogus.\n\nUsage:", 0),
              0u);
    // A reading without a date is refused, and so is a run with no arguments at all.
    EXPECT_EQ(RunCli({"financial", "--name", "Ada"}).status, kExitRefused);
    EXPECT_EQ(RunCli({}).status, kExitRefused);
}

// Help goes to standard output with status OK and starts with the usage line; the version is the
// program name followed by ORBIKA_VERSION and a newline.
TEST(ReadingCli, HelpAndVersionAnswerAsAnyUnixTool) {
    const Outcome help = RunCli({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_EQ(help.out.rfind("Usage: orbika-reading", 0), 0u);
    EXPECT_EQ(RunCli({"--version"}).out, "orbika-reading " ORBIKA_VERSION "\n");
}

// A financial save appends ".zod" to the base path, and its bytes must equal the stored fixture
// exactly; the name "  Ada King " reads back trimmed to "Ada King".
TEST(ReadingCli, SavedReadingsRoundTrip) {
    QTemporaryDir dir;
    const std::string base = dir.filePath("ada").toStdString();
    ASSERT_EQ(
        RunCli({"save", "financial", "--name", "  Ada King ", "--date", "2000-03-05", base}).status,
        kExitOk);
    QFile saved(QString::fromStdString(base + ".zod"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QFile fixture(ORBIKA_TEST_DATA "/ada-5-march-2000.zod");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), fixture.readAll());

    const Outcome opened = RunCli({"open", base + ".zod", "--json"});
    EXPECT_EQ(opened.status, kExitOk) << opened.err;
    EXPECT_EQ(JsonValue(opened.out, "name"), "Ada King");
    EXPECT_EQ(JsonValue(opened.out, "sign"), "Pisces");

    // The career path already ends in ".cwc" and holds Greek and CJK characters; here the name "
    // Bob " must come back with its spaces kept.
    const std::string career = dir.filePath(QStringLiteral("\u03a9mega \u661f.cwc")).toStdString();
    ASSERT_EQ(RunCli({"save", "career", "--name", " Bob ", "--date", "1960-07-05", career}).status,
              kExitOk);
    EXPECT_EQ(JsonValue(RunCli({"open", career, "--json"}).out, "name"), " Bob ");

    for (const std::string name :
         {"Zo\u00eb M\u00fcller", "Jos\u00e9 N\u00fa\u00f1ez", "\u0141ukasz Gy\u0151z\u0151",
          "\u0418\u0432\u0430\u043d",
          "\u1f08\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2"}) {
        // Each accented, Polish, Cyrillic or Greek name overwrites the same base + "2.zod" and
        // must read back unchanged, so the letters check accepts these scripts.
        ASSERT_EQ(RunCli({"save", "financial", "--name", name, "--date", "2000-03-05", base + "2"})
                      .status,
                  kExitOk);
        EXPECT_EQ(JsonValue(RunCli({"open", base + "2.zod", "--json"}).out, "name"), name);
    }

    // Saving into a folder that does not exist is a failure (kExitFailure), not a refusal.
    const Outcome failed = RunCli(
        {"save", "career", "--name", "Bob", "--date", "1960-07-05", base + "/missing/x.cwc"});
    EXPECT_EQ(failed.status, kExitFailure);
    EXPECT_NE(failed.err.find("could not be saved"), std::string::npos);
}

TEST(ReadingCli, JsonKeysStayInTheirOrderAndListsAreArrays) {
    const Outcome financial =
        RunCli({"financial", "--name", "Ada", "--date", "2000-03-05", "--json"});
    // Matching from offset 0 pins the key order: schema, kind, name, date, sign, then profile with
    // element, quality and rulingPlanet.
    EXPECT_EQ(financial.out.rfind(
                  "{\"schema\":1,\"kind\":\"financial\",\"name\":\"Ada\",\"date\":\"2000-03-05\","
                  "\"sign\":\"Pisces\",\"profile\":{\"element\":\"Water\","
                  "\"quality\":\"Mutable\",\"rulingPlanet\":",
                  0),
              0u)
        << financial.out;
    const Json object = Json::parse(financial.out);
    // Lucky numbers come out as a JSON array of integers and the compatible signs as an array of
    // strings.
    EXPECT_EQ(object["profile"]["luckyNumbers"], Json::parse("[2, 6]"));
    EXPECT_EQ(object["profile"]["compatibleSigns"], Json::parse(R"(["Taurus", "Virgo"])"));
    EXPECT_EQ(object["profile"]["famousPeople"].size(), 5u);
    EXPECT_EQ(object["attributes"][2]["label"], "Pacts & Contracts");
    const std::string planet =
        RunCli({"energy", "--name", "Ann", "--date", "1930-01-01", "--json"}).out;
    // The energy reading shows "Ann" as "ANN" and puts body before sign.
    EXPECT_EQ(planet.rfind("{\"schema\":1,\"kind\":\"energy\",\"name\":\"ANN\","
                           "\"date\":\"1930-01-01\",\"body\":\"Vesta\",\"sign\":\"Leo\","
                           "\"interpretation\":",
                           0),
              0u)
        << planet;
    // Ratings agree with the sentences they choose.
    const Json career =
        Json::parse(RunCli({"career", "--name", "Bob", "--date", "1960-07-05", "--json"}).out);
    // Each of the twelve career attributes must carry the sentence that RatingSentence gives for
    // its index and rating.
    for (int a = 0; a < 12; ++a) {
        const Json& attribute = career["attributes"][std::size_t(a)];
        EXPECT_EQ(attribute["sentence"],
                  std::string(modCareerAstrology::RatingSentence(a, attribute["rating"])));
    }
}

TEST(ReadingCli, EveryKindOfJsonFollowsThePublishedSchema) {
    std::ifstream file(ORBIKA_SCHEMA);
    // Parsing throws if the schema file cannot be read, which fails this test.
    const Json schema = Json::parse(file);
    const std::vector<std::vector<std::string>> readings = {
        {"financial", "--name", "Ada", "--date", "2000-03-05"},
        {"financial", "--name", "Ada", "--date", "1971-06-03", "--report"},
        {"career", "--name", " Bob ", "--date", "1960-07-05"},
        {"career", "--name", "Bob", "--date", "1988-12-25", "--report"},
        {"power", "--name", "Ann", "--date", "1930-01-01"},
        {"lucky", "--name", "Ann", "--date", "2024-05-25"},
        {"communication", "--name", "Ann", "--date", "1971-08-09"},
        {"energy", "--name", "Ann", "--date", "2001-01-09"},
    };
    // And every tool of the table, so that a new one cannot miss the schema.
    std::vector<std::vector<std::string>> all = readings;
    // Each tool gets the midpoint year of its range on March 5; for a range of 1900 to 2050, (1900
    // + 2050) / 2 gives 1975, so the date is "1975-03-05".
    for (const Tool& tool : Tools()) {
        const YearRange years = YearsOf(tool);
        all.push_back({std::string(tool.commandWord), "--name", "Ann", "--date",
                       std::to_string((years.first + years.last) / 2) + "-03-05"});
    }
    // The arguments are taken by value so that appending "--json" leaves the list itself
    // unchanged; the schema is passed as its own root so that $ref resolves against its $defs.
    for (std::vector<std::string> args : all) {
        args.push_back("--json");
        const Outcome outcome = RunCli(args);
        ASSERT_EQ(outcome.status, kExitOk) << args[0] << outcome.err;
        EXPECT_EQ(Violation(schema, schema, Json::parse(outcome.out), "$"), "") << args[0];
    }
    // Every sign's profile too: the lists come out of the profile texts.
    for (int month = 1; month <= 12; ++month) {
        char date[16];
        // The 5th of each month falls in a different sun sign, so the twelve runs cover all twelve
        // profiles.
        std::snprintf(date, sizeof date, "2000-%02d-05", month);
        const Outcome outcome = RunCli({"financial", "--name", "Ada", "--date", date, "--json"});
        ASSERT_EQ(outcome.status, kExitOk) << date << outcome.err;
        EXPECT_EQ(Violation(schema, schema, Json::parse(outcome.out), "$"), "") << date;
    }
}

// The manual page and the shell completion are written by hand: each must know every tool.
TEST(ReadingCli, TheManualAndTheCompletionNameEveryTool) {
    // A missing file fails the EXPECT but still returns an empty string, so the later checks
    // report which tool is missing.
    auto read = [](const std::string& path) {
        std::ifstream file(path);
        EXPECT_TRUE(file) << path;
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string manual = read(ORBIKA_PACKAGING "/man/orbika-reading.1.in");
    const std::string completion = read(ORBIKA_PACKAGING "/completion/orbika-reading");
    // The text between `kinds="` (7 characters) and the next quote is padded with spaces, so for
    // kinds="financial career" the string " financial career " is searched for " word ", and no
    // word can match inside another.
    const auto kinds = completion.find("kinds=\"");
    ASSERT_NE(kinds, std::string::npos);
    const std::string completedKinds =
        " " + completion.substr(kinds + 7, completion.find('"', kinds + 7) - kinds - 7) + " ";
    const std::string help = RunCli({"--help"}).out;
    for (const Tool& tool : Tools()) {
        const std::string word(tool.commandWord);
        const YearRange years = YearsOf(tool);
        const auto entry = manual.find(".B " + word + "\n");
        ASSERT_NE(entry, std::string::npos) << word;
        // The manual entry runs from ".B word" to the next ".TP" and must state the tool's years
        // as "years first to last".
        const std::string line = manual.substr(entry, manual.find(".TP", entry) - entry);
        EXPECT_NE(
            line.find("years " + std::to_string(years.first) + " to " + std::to_string(years.last)),
            std::string::npos)
            << word << ": its years in the manual";
        EXPECT_NE(completedKinds.find(" " + word + " "), std::string::npos) << word;
        // Help must list each word indented by two spaces and followed by a space.
        EXPECT_NE(help.find("  " + word + " "), std::string::npos) << word;
    }
}

TEST(ReadingCli, AwkwardNamesGiveValidJsonOrAClearRefusal) {
    struct Case {
        const char* what;
        std::string name;
        bool accepted;
    };
    // "A\xff" and "B\xc3" are split so that the hex escape cannot swallow B; the refused names are
    // malformed UTF-8 or 256 characters long, while 255 two-byte characters (510 bytes) pass, so
    // the limit counts characters, not bytes.
    const Case cases[] = {
        {"invalid byte",
         "A\xff"
         "B\xc3",
         false},
        {"overlong slash", "A\xc0\xaf", false},
        {"lone surrogate", "A\xed\xa0\x80", false},
        {"beyond U+10FFFF", "A\xf4\x90\x80\x80", false},
        {"256 characters", std::string(256, 'L'), false},
        {"escape sequence", "\x1b[31mRed\x1b[0m", true},
        {"bell and newline", "Ada\a\nKing", true},
        {"nul", std::string("Ada\0King", 8), true},
        {"C1 control", "Ada\xc2\x85King", true},
        {"quotes and backslash", "A \"B\" \\C", true},
        {"emoji and CJK", "Ada \xf0\x9f\x98\x80 \xe4\xb8\xad", true},
        {"255 characters", std::string(255, 'L'), true},
        {"255 two-byte characters",
         [] {
             std::string name;
             for (int i = 0; i < 255; ++i)
                 name += "\xc3\xa9";
             return name;
         }(),
         true},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"financial", "career"}) {
            SCOPED_TRACE(std::string(c.what) + " " + kind);
            const Outcome json = RunCli({kind, "--name", c.name, "--date", "1971-06-03", "--json"});
            // A refused name leaves standard output empty and mentions "name" in the message.
            if (!c.accepted) {
                EXPECT_EQ(json.status, kExitRefused);
                EXPECT_EQ(json.out, "");
                EXPECT_NE(json.err.find("name"), std::string::npos) << json.err;
                continue;
            }
            ASSERT_EQ(json.status, kExitOk) << json.err;
            const Json parsed = Json::parse(json.out, nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << json.out;
            // The JSON keeps the name exactly as given, including control characters and a NUL.
            EXPECT_EQ(parsed["name"], c.name);
            // The terminal sees no control character from the name, in the reading or the report.
            for (const char* plain : {"--name", "--report"}) {
                std::vector<std::string> args = {kind, "--name", c.name, "--date", "1971-06-03"};
                if (std::string(plain) == "--report")
                    args.push_back("--report");
                const Outcome text = RunCli(args);
                ASSERT_EQ(text.status, kExitOk);
                // Only the part before "Date of Birth" is scanned; if that text is absent, find
                // gives npos and the whole output is scanned.
                for (const unsigned char byte : text.out.substr(0, text.out.find("Date of Birth")))
                    EXPECT_TRUE(byte >= 0x20 || byte == '\n') << int(byte);
                // U+0085 is the C1 control, encoded as the two bytes checked here, and it must not
                // appear anywhere in the text.
                EXPECT_EQ(text.out.find("\xc2\x85"), std::string::npos);
            }
        }
    }
    // Options as before: a value may start with "-", "--name=" works, the last of two counts.
    EXPECT_EQ(JsonValue(RunCli({"career", "--name", "-Ada", "--date", "1971-06-03", "--json"}).out,
                        "name"),
              "-Ada");
    // "--name=Bo" is then overridden by "--name Al", "--date=" works as well as a separate value,
    // and a repeated "--json" is harmless.
    EXPECT_EQ(JsonValue(RunCli({"career", "--name=Bo", "--name", "Al", "--date=1971-06-03",
                                "--json", "--json"})
                            .out,
                        "name"),
              "Al");
    const Outcome shown = RunCli({"career", "--name", "\x1b[31mRed", "--date", "1971-06-03"});
    // The escape character is shown as the text "\x1B", so the terminal never receives it.
    EXPECT_EQ(shown.out.rfind("Name: \\x1B[31mRed\n", 0), 0u) << shown.out;
}

TEST(ReadingCli, HostileFilesAreRefusedAtOnceAndSavesKeepWhatTheyReplace) {
    HostileFiles files;
    const QStringList names = files.names();
    // For each path that is not a regular file, opening fails with the exact "Cannot read" message
    // and its reason, and saving fails without changing the path's mode.
    for (const HostileFiles::NotFile& notFile : HostileFiles::kNotFiles) {
        const std::string path = files.path(notFile.name);
        SCOPED_TRACE(path);
        const unsigned before = HostileFiles::Mode(path);
        const Outcome opened = RunCli({"open", path});
        EXPECT_EQ(opened.status, kExitFailure);
        EXPECT_EQ(opened.err, "Cannot read " + path + ": " + notFile.reason + "\n");
        const Outcome saved =
            RunCli({"save", "financial", "--name", "Ada", "--date", "1971-06-03", path});
        EXPECT_EQ(saved.status, kExitFailure);
        EXPECT_NE(saved.err.find("could not be saved"), std::string::npos);
        EXPECT_EQ(HostileFiles::Mode(path), before) << "left as it was";
    }
    // The directory listing must be unchanged afterwards, so a failed save leaves no temporary or
    // partial file behind.
    EXPECT_EQ(files.names(), names) << "nothing written beside them";
    EXPECT_EQ(RunCli({"open", files.path("long-name.zod")}).err, "Please Check The File.\n");

    // Saving over a read-only file fails, names the read-only cause, and keeps its content
    // "unchanged".
    const Outcome readOnly = RunCli({"save", "financial", "--name", "Ada", "--date", "1971-06-03",
                                     files.path("read-only.zod")});
    EXPECT_EQ(readOnly.status, kExitFailure);
    EXPECT_NE(readOnly.err.find("read-only"), std::string::npos);
    EXPECT_EQ(HostileFiles::Read(files.path("read-only.zod")), "unchanged");

#ifndef _WIN32
    // Windows files have no permission bits, and links need privileges there.
    EXPECT_EQ(HostileFiles::Permissions(files.path("read-only.zod")), 0444u);
    // After the save, private.zod must have mode 0600.
    ASSERT_EQ(RunCli({"save", "career", "--name", "Bo", "--date", "1971-06-03",
                      files.path("private.zod")})
                  .status,
              kExitOk);
    EXPECT_EQ(HostileFiles::Permissions(files.path("private.zod")), 0600u);

    // Through a symbolic link: the link stays, its target gets the reading.
    ASSERT_EQ(RunCli({"save", "financial", "--name", "Grace", "--date", "1971-06-03",
                      files.path("link.zod")})
                  .status,
              kExitOk);
    // link.zod must still be a link after the save, and good.zod, its target, now reads back as
    // Grace.
    EXPECT_TRUE(HostileFiles::IsLink(files.path("link.zod")));
    EXPECT_EQ(JsonValue(RunCli({"open", files.path("good.zod"), "--json"}).out, "name"), "Grace");
#endif

    const std::string folder = files.path("folder.zod");
    // The empty string, "." and "..", and paths ending in a separator or a dot entry inside the
    // folder must all be refused as "is not a file name".
    for (const std::string& name : {
             std::string(),
             std::string("."),
             std::string(".."),
             folder + "/",
             folder + "/.",
             folder + "/..",
#ifdef _WIN32
             folder + "\\",
             folder + "\\.",
#endif
         }) {
        SCOPED_TRACE(name);
        const Outcome outcome =
            RunCli({"save", "financial", "--name", "Ada", "--date", "1971-06-03", name});
        EXPECT_EQ(outcome.status, kExitRefused);
        EXPECT_NE(outcome.err.find("is not a file name"), std::string::npos) << outcome.err;
    }
    // The refusals must not create anything in the folder, and the empty name must not become
    // ".zod" in the working directory.
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
    EXPECT_FALSE(QFile::exists(".zod"));
}

TEST(ReadingCli, ANameAsLongAsTheNameBoxComesBackWhole) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("long.cwc").toStdString();
    const std::string name(kMaxNameLength, 'L');
    ASSERT_EQ(RunCli({"save", "career", "--name", name, "--date", "1971-06-03", path}).status,
              kExitOk);
    EXPECT_EQ(JsonValue(RunCli({"open", path, "--json"}).out, "name"), name);
    const Outcome tooLong = RunCli(
        {"save", "career", "--name", std::string(1500, 'L'), "--date", "1971-06-03", path + "2"});
    EXPECT_EQ(tooLong.status, kExitRefused);
    // The refusal states the counted length, 1500, against the limit of 255.
    EXPECT_EQ(tooLong.err, "The name has 1500 characters; a name may have at most 255.\n");

    // Characters are counted as seen: 255 accented letters each typed as e and a mark.
    std::string accented;
    // Each "e" plus combining acute counts as one character, so these 255 pairs (510 code points)
    // pass, and one more "e" makes 256, which is refused.
    for (int i = 0; i < kMaxNameLength; ++i)
        accented += "e\u0301";
    ASSERT_EQ(RunCli({"save", "career", "--name", accented, "--date", "1971-06-03", path}).status,
              kExitOk);
    EXPECT_EQ(JsonValue(RunCli({"open", path, "--json"}).out, "name"), accented);
    EXPECT_EQ(
        RunCli({"save", "career", "--name", accented + "e", "--date", "1971-06-03", path}).err,
        "The name has 256 characters; a name may have at most 255.\n");
}

} // namespace
} // namespace orbika::cli
