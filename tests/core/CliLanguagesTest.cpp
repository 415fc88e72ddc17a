// orbika-reading in every language: which language it chooses, and that its readings, reports,
// messages and JSON come from that language's tables and translations.

#include "CliSupport.h"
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

using content::Label;
using content::Language;

TEST(ReadingCli, TheLanguageComesFromTheOptionThenTheEnvironment) {
    struct Case {
        std::optional<std::string> option;
        LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language expected;
    };
    constexpr Language en = Language::English, es = Language::Spanish;
    // An option naming a shipped language wins over the environment, matched without regard to
    // case and with either separator before the region. An unknown or empty option gives English
    // and does not fall back to the environment. "est" does not match "es". A non-empty LANGUAGE
    // is a colon-separated list whose first shipped entry wins, and it decides alone. When
    // LANGUAGE is empty, LC_ALL, then LC_MESSAGES, then LANG decide, and a C, C.UTF-8 or unknown
    // value gives English.
    const Case cases[] = {
        {{}, {}, en},
        {"es", {}, es},
        {"ES", {}, es},
        {"es_MX", {}, es},
        {"es-MX", {}, es},
        {"en", {"es", "es_ES.UTF-8", "", ""}, en},
        {"xx", {"es", "", "", ""}, en}, // a language the program lacks: English, silently
        {"", {"es", "", "", ""}, en},
        {"est", {}, en},
        {{}, {"es", "", "", ""}, es},
        {{}, {"fr:es_AR:en", "", "", ""}, es}, // the first shipped one of the list
        {{}, {"de:en:es", "", "", ""}, en},
        {{}, {"fr", "", "", "es_ES.UTF-8"}, en}, // LANGUAGE decides alone, as in the windows
        {{}, {"es", "C", "", ""}, es},           // and under the C locale too
        {{}, {"es", "", "", "POSIX"}, es},
        {{}, {"", "", "", "es_ES.UTF-8"}, es},
        {{}, {"", "", "", "es_ES@euro"}, es},
        {{}, {"", "en_US.UTF-8", "es_ES.UTF-8", ""}, en},
        {{}, {"", "", "es_ES.UTF-8", "en_US.UTF-8"}, es},
        {{}, {"", "C", "", "es_ES.UTF-8"}, en},
        {{}, {"", "", "", "C.UTF-8"}, en},
        {{}, {"", "", "", "eo"}, en},
    };
    for (const Case& c : cases) {
        const LocaleEnvironment& e = c.environment;
        SCOPED_TRACE("--lang " + c.option.value_or("(none)") + " LANGUAGE=" + e.language +
                     " LC_ALL=" + e.lcAll + " LC_MESSAGES=" + e.lcMessages + " LANG=" + e.lang);
        // Each case runs with the locale values given in the case, not with the process
        // environment.
        EXPECT_EQ(ChooseLanguage(c.option, e), c.expected);
    }
}

TEST(ReadingCli, LangIsAnOptionLikeTheOthers) {
    const std::string spanishSign(content::SignNames(Language::Spanish)[11]);
    const LocaleEnvironment spanish{"es", "", "", ""};
    struct Case {
        std::vector<std::string> args;
        LocaleEnvironment environment;
        std::string language;
    };
    // --lang may stand anywhere, in spaced or "=" form, and when repeated the last one wins.
    // Without it the environment decides. The word after --name is taken as the name even when it
    // looks like an option.
    const Case cases[] = {
        {{"career", "--lang", "es", "--name", "Ada", "--date", "2000-03-05"}, {}, "es"},
        {{"career", "--name", "Ada", "--date", "2000-03-05", "--lang=es_MX"}, {}, "es"},
        {{"career", "--name", "Ada", "--date", "2000-03-05"}, spanish, "es"},
        {{"career", "--lang", "en", "--name", "Ada", "--date", "2000-03-05"}, spanish, "en"},
        {{"career", "--lang", "es", "--lang", "en", "--name", "Ada", "--date", "2000-03-05"},
         {},
         "en"},
        // The word after --name is the name, whatever it says.
        {{"career", "--name", "--lang", "--date", "2000-03-05"}, {}, "en"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // JSON output is added to every case so that the language can be read back.
        args.push_back("--json");
        const Outcome outcome = RunCli(args, c.environment);
        ASSERT_EQ(outcome.status, kExitOk) << outcome.err;
        EXPECT_EQ(JsonValue(outcome.out, "language"), c.language) << outcome.out;
        // The sign field stays the English identifier whatever language is chosen.
        EXPECT_EQ(JsonValue(outcome.out, "sign"), "Pisces") << "an identifier in every language";
    }
    EXPECT_EQ(
        JsonValue(RunCli({"career", "--name", "--lang", "--date", "2000-03-05", "--json"}).out,
                  "name"),
        "--lang");
    // --lang as the last word has no value, so the run is refused and the error starts with the
    // message followed by the usage.
    const Outcome lacking = RunCli({"career", "--name", "Ada", "--date", "2000-03-05", "--lang"});
    EXPECT_EQ(lacking.status, kExitRefused);
    EXPECT_EQ(lacking.err.rfind("--lang needs a value.\n\nUsage:", 0), 0u) << lacking.err;
    // Text output names the sign as the language writes it.
    EXPECT_NE(RunCli({"career", "--name", "Ada", "--date", "2000-03-05", "--lang", "es"})
                  .out.find(spanishSign),
              std::string::npos);
}

// The Financial reading and report in Spanish say what the Spanish tables say, and the JSON keeps
// its identifiers.
TEST(ReadingCli, ASpanishFinancialReadingAndReportComeFromTheSpanishTables) {
    constexpr Language es = Language::Spanish;
    // Index 11 in the sign tables is the sign of 2000-03-05, which the JSON reports as "Pisces".
    const std::size_t pisces = 11;
    const Json object = Json::parse(
        RunCli({"financial", "--name", "Ada", "--date", "2000-03-05", "--json", "--lang", "es"})
            .out);
    EXPECT_EQ(object["language"], "es");
    EXPECT_EQ(object["sign"], "Pisces");
    // Element, quality and compatible signs stay English identifiers; the ruling planet, colour,
    // stone, traits and text come from the Spanish tables.
    EXPECT_EQ(object["profile"]["element"], "Water");
    EXPECT_EQ(object["profile"]["quality"], "Mutable");
    EXPECT_EQ(object["profile"]["compatibleSigns"], Json::parse(R"(["Taurus", "Virgo"])"));
    const content::SignFacts& facts = content::SunSignFacts(es)[pisces];
    EXPECT_EQ(object["profile"]["rulingPlanet"], facts.rulingPlanet);
    EXPECT_EQ(object["profile"]["luckyColor"], facts.luckyColor);
    EXPECT_EQ(object["profile"]["birthStone"], facts.birthStone);
    EXPECT_EQ(object["profile"]["positiveTraits"], content::PositiveTraits(es)[pisces]);
    EXPECT_EQ(object["text"], content::FinancialTexts(es)[pisces]);
    for (std::size_t a = 0; a < 12; ++a) {
        const Json& attribute = object["attributes"][a];
        EXPECT_EQ(attribute["label"], content::FinancialAttributeLabels(es)[a]);
        // The rating is 1-based and selects the row of the sentence table, while the attribute
        // index selects the column.
        EXPECT_EQ(attribute["sentence"],
                  content::FinancialSentences(es)[attribute["rating"].get<std::size_t>() - 1][a]);
    }

    const std::string report =
        RunCli({"financial", "--name", "Ada", "--date", "2000-03-05", "--report", "--lang", "es"})
            .out;
    // Month index 2 is March, since the month names are zero-based.
    const std::string date = content::FillPlaceholders(content::LabelText(Label::BirthDate, es),
                                                       {"5", content::MonthNames(es)[2], "2000"});
    std::string credit =
        content::FillPlaceholders(content::LabelText(Label::ReportCredit, es), {""});
    // The report must begin with the name line, two empty lines and the credit filled with an
    // empty placeholder.
    EXPECT_EQ(
        report.rfind(std::string(content::LabelText(Label::Name, es)) + "Ada\n\n\n" + credit, 0),
        0u)
        << report;
    std::size_t at = 0;
    for (const std::string& piece :
         {std::string(content::LabelText(Label::DateOfBirth, es)) + date,
          std::string(content::LabelText(Label::Element, es)) + std::string(facts.element),
          std::string(content::LabelText(Label::Quality, es)) + std::string(facts.quality),
          std::string(content::LabelText(Label::FinancialProfile, es)) + "\n" +
              std::string(content::FinancialTexts(es)[pisces]),
          std::string(content::FinancialAttributeLabels(es)[11]) + "\n"}) {
        // Each search starts where the last piece was found, so the pieces must appear in this
        // order.
        at = report.find(piece, at);
        EXPECT_NE(at, std::string::npos) << piece;
    }
    // The English heading must not appear.
    EXPECT_EQ(report.find("Report Generated"), std::string::npos);
}

TEST(ReadingCli, ASpanishCareerReportAndPlanetReadingComeFromTheSpanishTables) {
    constexpr Language es = Language::Spanish;
    const std::size_t cancer = 3;
    const std::string report =
        RunCli({"career", "--name", "Bob", "--date", "1960-07-05", "--report", "--lang", "es"}).out;
    std::size_t at = 0;
    for (const std::string& piece : {std::string(content::LabelText(Label::YourSunSign, es)) +
                                         std::string(content::SignNames(es)[cancer]),
                                     std::string(content::LabelText(Label::YourCareerProfile, es)),
                                     std::string(content::CareerAttributeLabels(es)[0]) + ": ",
                                     std::string(content::CareerAttributeLabels(es)[11]) + ": "}) {
        at = report.find(piece, at);
        EXPECT_NE(at, std::string::npos) << piece;
    }

    const std::string planet =
        RunCli({"power", "--name", "Ann", "--date", "1983-11-06", "--lang", "es"}).out;
    // The expected sign comes from the Pluto table for the same date, so the test follows the
    // table's data.
    const auto sign = LookUpSign(TableOf(Body::Pluto), 1983, 11, 6);
    ASSERT_TRUE(sign);
    for (const std::string& line :
         {std::string(content::LabelText(Label::Name, es)) + "ANN",
          std::string(content::LabelText(Label::PlutoIsKnownAs, es)),
          std::string(content::LabelText(Label::PlutoIsPlacedIn, es)) + " " +
              std::string(content::SignNames(es)[std::size_t(*sign)]),
          std::string(content::PlutoTexts(es)[std::size_t(*sign)])})
        EXPECT_NE(planet.find(line + "\n"), std::string::npos) << line << "\n" << planet;
    EXPECT_EQ(JsonValue(RunCli({"power", "--name", "Ann", "--date", "1983-11-06", "--json",
                                "--lang", "es"})
                            .out,
                        "interpretation"),
              content::PlutoTexts(es)[std::size_t(*sign)]);
}

// The messages and the help speak the language, in the words the windows use for the same
// messages; English stays as designed.
TEST(ReadingCli, MessagesAndHelpFollowTheLanguage) {
    // A name of one space is refused by the financial command; a hyphen makes "Jo-Ann" refused by
    // the lucky command.
    const std::vector<std::string> blankName = {"financial", "--name", " ", "--date", "2000-01-01"};
    const std::vector<std::string> badLetters = {"lucky", "--name", "Jo-Ann", "--date",
                                                 "2000-01-01"};
    for (const Language language : content::kLanguages) {
        const std::string code(content::LanguageCode(language));
        SCOPED_TRACE(code);
        // Only LANGUAGE is set, so it alone selects the language for each run.
        const LocaleEnvironment environment{code, "", "", ""};
        EXPECT_EQ(RunCli(blankName, environment).err,
                  std::string(content::Translate(language, "BirthData", kMsgEnterYourName)) + "\n");
        EXPECT_EQ(RunCli(badLetters, environment).err,
                  std::string(content::Translate(language, "BirthData", kMsgOnlyLetters)) + "\n");
        // The saved-file core's reasons too.
        QTemporaryDir dir;
        const QString readOnly = dir.filePath("read-only.zod");
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // An empty file left readable but not writable, so that saving to it gives the translated
        // read-only reason.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const Outcome saved = RunCli(
            {"save", "financial", "--name", "Ada", "--date", "2000-03-05", readOnly.toStdString()},
            environment);
        EXPECT_NE(saved.err.find(
                      content::Translate(language, "SavedFileAccess", "The file is read-only.")),
                  std::string::npos)
            << saved.err;
        const std::string help = RunCli({"--help"}, environment).out;
        for (const Tool& tool : Tools()) {
            const std::string line = content::FillPlaceholders(
                content::Translate(language, "orbika-reading", "%1 (years %2-%3)"),
                {content::Translate(language, "orbika-reading", tool.commandHelp)});
            // Only the part before the parenthesis is compared, because the year placeholders stay
            // unfilled here.
            EXPECT_NE(help.find(line.substr(0, line.find('('))), std::string::npos) << line;
            // English is skipped because its translations equal the source texts.
            if (language == Language::English)
                continue;
            // Marked and translated: a tool added to the table cannot stay English here.
            EXPECT_NE(content::Translate(language, "orbika-reading", tool.commandHelp),
                      tool.commandHelp);
            EXPECT_NE(content::Translate(language, "Tools", tool.caption), tool.caption);
        }
    }
    const LocaleEnvironment spanish{"es", "", "", ""};
    // The Spanish help and messages must differ from those of the default environment.
    EXPECT_NE(RunCli({"--help"}, spanish).out, RunCli({"--help"}).out);
    EXPECT_NE(RunCli(blankName, spanish).err, RunCli(blankName).err);
}

TEST(ReadingCli, EveryLanguagesJsonFollowsThePublishedSchema) {
    // The schema path is supplied as the ORBIKA_SCHEMA macro.
    std::ifstream file(ORBIKA_SCHEMA);
    const Json schema = Json::parse(file);
    for (const Language language : content::kLanguages) {
        const std::string code(content::LanguageCode(language));
        for (const Tool& tool : Tools()) {
            for (int month = 1; month <= 12; ++month) {
                // Day 5 of each month, with the month padded to two digits, for example
                // "2000-03-05".
                const std::string date =
                    "2000-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-05";
                std::vector<std::string> args = {std::string(tool.commandWord),
                                                 "--name",
                                                 "Ann",
                                                 "--date",
                                                 date,
                                                 "--json",
                                                 "--lang",
                                                 code};
                // Non-planet tools also ask for their report, so its JSON is checked against the
                // schema as well.
                if (!tool.planet)
                    args.push_back("--report");
                const Outcome outcome = RunCli(args);
                ASSERT_EQ(outcome.status, kExitOk) << args[0] << outcome.err;
                const Json object = Json::parse(outcome.out);
                // Violation() returns an empty string when the object conforms, starting from the
                // root path "$".
                EXPECT_EQ(Violation(schema, schema, object, "$"), "") << code << " " << args[0];
                EXPECT_EQ(object["language"], code);
            }
        }
    }
}

} // namespace
} // namespace orbika::cli
