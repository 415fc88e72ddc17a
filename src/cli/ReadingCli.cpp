#include "ReadingCli.h"

#include "LanguageChoice.h"
#include "Messages.h"
#include "ReadingOutput.h"
#include "Text.h"
#include "birth/modBirthData.h"
#include "financial/modFinancialAstrology.h"
#include "content/Translatable.h"
#include "content/Version.h"
#include "reports/modSavedFileAccess.h"
#include "reports/modSavedReadingFiles.h"
#include "tools/Tools.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

namespace orbika::cli {

namespace {

using content::Language;

// The tool table holds its help lines as data, for orbika-reading alone: they are marked here for
// the translators.
[[maybe_unused]] constexpr const char* kToolHelpLines[] = {
    QT_TRANSLATE_NOOP("orbika-reading", "sun sign, its profile and the financial profile"),
    QT_TRANSLATE_NOOP("orbika-reading", "sun sign and the career profile"),
    QT_TRANSLATE_NOOP("orbika-reading", "the Zodiac Lucky Sign: Jupiter's sign"),
    QT_TRANSLATE_NOOP("orbika-reading", "the Zodiac Communication Sign: Mercury's sign"),
    QT_TRANSLATE_NOOP("orbika-reading", "the Zodiac Energy Sign: Vesta's sign"),
    QT_TRANSLATE_NOOP("orbika-reading", "the Zodiac Power Sign: Pluto's sign"),
};

// The help: the kinds come from the tool table, each with the years it reads.
std::string Usage(Language language) {
    std::string text =
        Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                        "Usage: orbika-reading KIND --name NAME --date YYYY-MM-DD "
                                        "[--json] [--report]\n"
                                        "       orbika-reading open FILE [--json] [--report]\n"
                                        "       orbika-reading save KIND --name NAME --date "
                                        "YYYY-MM-DD FILE")) +
        "\n\n" +
        Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Gives an Orbika Finance Astrology "
                                                          "reading for a name and birth date.")) +
        "\n\n" + Say(language, QT_TRANSLATE_NOOP("orbika-reading", "KIND is one of:")) + "\n";
    for (const Tool& tool : Tools()) {
        const YearRange years = YearsOf(tool);
        std::string word(tool.commandWord);
        word.resize(std::max<std::size_t>(word.size() + 1, 15), ' ');
        //: %1 what the reading gives, %2 and %3 the first and last year it reads
        text += "  " + word +
                Say(language, QT_TRANSLATE_NOOP("orbika-reading", "%1 (years %2-%3)"),
                    {Say(language, tool.commandHelp), std::to_string(years.first),
                     std::to_string(years.last)}) +
                "\n";
    }
    text += "\n" + Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Options:")) + "\n";
    for (const char* option : {
             QT_TRANSLATE_NOOP("orbika-reading", "  --name NAME    the person's name (the "
                                                 "planet-sign readings take letters and blanks)"),
             QT_TRANSLATE_NOOP("orbika-reading", "  --date DATE    the birth date, YYYY-MM-DD"),
             QT_TRANSLATE_NOOP("orbika-reading",
                               "  --json         print the reading as one JSON object"),
             QT_TRANSLATE_NOOP("orbika-reading", "  --report       print the Financial or Career "
                                                 "report as the report window shows it"),
             QT_TRANSLATE_NOOP("orbika-reading", "  --lang CODE    write in that language: en or "
                                                 "es (without it LANGUAGE, LC_ALL, LC_MESSAGES "
                                                 "and LANG choose)"),
             QT_TRANSLATE_NOOP("orbika-reading", "  --help         print this help and exit"),
             QT_TRANSLATE_NOOP("orbika-reading", "  --version      print the version and exit"),
         })
        text += Say(language, option) + "\n";
    text += "\n" +
            Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                            "open reads a saved reading (.zod: Financial, .cwc: "
                                            "Career) and prints it; save writes one.")) +
            "\n" +
            Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                            "Exit status: 0 done, 1 a file could not be read or "
                                            "written, 2 bad usage or input refused.")) +
            "\n";
    return text;
}

constexpr std::string_view kVersion = "orbika-reading " ORBIKA_VERSION "\n";

// orbika-reading's kinds are the tools.
using Kind = Tool;

bool IsPlanet(const Kind& kind) {
    return kind.planet.has_value();
}

using BirthInput = BirthData;

std::optional<int> Digits(std::string_view text) {
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// YYYY-MM-DD, with one- or two-digit month and day. Only the shape is checked here; whether the
// day exists is the entry windows' check.
BirthInput ParseDate(std::string_view text, Language language) {
    const Refusal bad{Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                                      "The date must be written YYYY-MM-DD, for "
                                                      "example 1975-03-21."))};
    const auto first = text.find('-');
    const auto second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos || first != 4)
        throw bad;
    const auto year = Digits(text.substr(0, first));
    const auto month = Digits(text.substr(first + 1, second - first - 1));
    const auto day = Digits(text.substr(second + 1));
    if (!year || !month || !day || second - first - 1 > 2 || text.size() - second - 1 > 2 ||
        *month < 1 || *month > 12 || *day < 1 || *day > 31)
        throw bad;
    return {{}, *day, *month, *year};
}

// The entry window's checks, in its order: the planet-sign name filter (typed letters become
// capitals), the name, the years of the reading's list, the date.
void Check(const Kind& kind, BirthInput& input, Language language) {
    const auto refuse = [language](std::string_view message) {
        return Refusal{SayIn(language, kBirthDataContext, message)};
    };
    if (IsPlanet(kind)) {
        for (char& c : input.Name) {
            const NameKeyVerdict verdict = FilterNameKey(static_cast<unsigned char>(c));
            if (verdict.warn)
                throw refuse(kMsgOnlyLetters);
            c = static_cast<char>(verdict.code);
        }
    }
    const auto [firstYear, lastYear] = YearsOf(kind);
    // The name check comes first, as in the windows; a date outside the lists is refused before
    // the date check could look at it.
    const BirthDataVerdict nameOnly = ValidateBirthData(kind.nameRule, input.Name, 0, 0, firstYear);
    if (!nameOnly.accepted)
        throw refuse(nameOnly.message);
    if (input.Year < firstYear || input.Year > lastYear) {
        //: %1 the reading's name, %2 and %3 the first and last year it reads
        throw Refusal{
            Say(language,
                QT_TRANSLATE_NOOP("orbika-reading", "The %1 reading covers the years %2 to %3."),
                {SayIn(language, kToolsContext, kind.caption), std::to_string(firstYear),
                 std::to_string(lastYear)})};
    }
    const BirthDataVerdict verdict =
        ValidateBirthData(kind.nameRule, input.Name, input.Day - 1, input.Month - 1, input.Year);
    if (!verdict.accepted)
        throw refuse(verdict.message);
}

// The entry window's checks, then the reading.
int CheckAndPrint(const Kind& kind, BirthInput input, const Options& options, std::ostream& out) {
    Check(kind, input, options.language);
    return PrintReading(kind, input, options, out);
}

struct Arguments {
    std::vector<std::string> positional;
    std::optional<std::string> name;
    std::optional<std::string> date;
    Options options;
};

std::string WithUsage(const std::string& message, Language language) {
    return message + "\n\n" + Usage(language);
}

//: %1 an option such as --name
constexpr const char* kNeedsValue = QT_TRANSLATE_NOOP("orbika-reading", "%1 needs a value.");

//: %1 a word of the command line that has no place in it
constexpr const char* kUnexpected = QT_TRANSLATE_NOOP("orbika-reading", "Unexpected %1.");

Arguments ParseArguments(const std::vector<std::string>& args, Language language) {
    Arguments parsed;
    parsed.options.language = language;
    // The word after --name or --date is its value whatever it is, so that a name may be empty or
    // start with "-"; these two are taken here, the flags, the words and any unknown option by
    // CLI11. As before, an option given twice counts once, its last value.
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* valued = nullptr;
        for (auto [option, target] :
             {std::pair{"--name", &parsed.name}, {"--date", &parsed.date}}) {
            const std::string prefix = std::string(option) + "=";
            if (arg == option) {
                if (i + 1 == args.size())
                    throw Refusal{WithUsage(Say(language, kNeedsValue, {arg}), language)};
                *target = args[++i];
                valued = target;
            } else if (arg.rfind(prefix, 0) == 0) {
                *target = arg.substr(prefix.size());
                valued = target;
            }
        }
        if (!valued)
            rest.push_back(arg);
    }
    CLI::App app;
    app.allow_windows_style_options(false); // "/path/x.zod" is a file there too, not an option
    app.set_help_flag(); // --help is answered before parsing, whatever else is given
    app.allow_extras();
    app.add_flag("--json", parsed.options.json)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--report", parsed.options.report)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("words", parsed.positional);
    try {
        // CLI11 takes the arguments last first.
        std::reverse(rest.begin(), rest.end());
        app.parse(rest);
    } catch (const CLI::ParseError& error) {
        throw Refusal{WithUsage(Visible(error.what()), language)};
    }
    for (const std::string& extra : app.remaining()) {
        if (extra.size() > 1 && extra[0] == '-') {
            //: %1 what was given as an option
            throw Refusal{
                WithUsage(Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Unknown option %1."),
                              {Visible(extra)}),
                          language)};
        }
        throw Refusal{WithUsage(Say(language, kUnexpected, {Visible(extra)}), language)};
    }
    return parsed;
}

// --lang and its value, taken out of the arguments before anything else reads them. The words
// after --name and --date stay their values, whatever they say.
struct LanguageArgument {
    std::optional<std::string> code; // the last one given
    bool lacksValue = false;
    std::vector<std::string> rest;
};

LanguageArgument TakeLanguage(const std::vector<std::string>& args) {
    LanguageArgument taken;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--lang") {
            if (i + 1 == args.size())
                taken.lacksValue = true;
            else
                taken.code = args[++i];
        } else if (arg.rfind("--lang=", 0) == 0) {
            taken.code = arg.substr(std::string_view("--lang=").size());
        } else {
            taken.rest.push_back(arg);
            if ((arg == "--name" || arg == "--date") && i + 1 < args.size())
                taken.rest.push_back(args[++i]);
        }
    }
    return taken;
}

// The name as the command line gives it: UTF-8 text no longer than a name box holds.
void CheckName(const std::string& name, Language language) {
    if (!Utf8Length(name)) {
        throw Refusal{Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                                      "The name is not valid UTF-8 text; check "
                                                      "the terminal's character set."))};
    }
    // Characters as a person sees them: an accent typed as a mark of its own adds none.
    const std::size_t length = NameLength(name);
    if (length > std::size_t(kMaxNameLength)) {
        //: %1 how many characters the name has, %2 the most it may have
        throw Refusal{Say(language,
                          QT_TRANSLATE_NOOP("orbika-reading", "The name has %1 characters; a name "
                                                              "may have at most %2."),
                          {std::to_string(length), std::to_string(kMaxNameLength)})};
    }
    if (name.size() > kMaxNameBytes) {
        //: %1 how many bytes the name takes, %2 the most it may take
        throw Refusal{Say(language,
                          QT_TRANSLATE_NOOP("orbika-reading",
                                            "The name takes %1 bytes; a name may take at most %2."),
                          {std::to_string(name.size()), std::to_string(kMaxNameBytes)})};
    }
}

BirthInput InputFrom(const Arguments& arguments) {
    const Language language = arguments.options.language;
    if (!arguments.name || !arguments.date) {
        throw Refusal{
            WithUsage(Say(language, QT_TRANSLATE_NOOP("orbika-reading",
                                                      "A reading needs --name and --date.")),
                      language)};
    }
    CheckName(*arguments.name, language);
    BirthInput input = ParseDate(*arguments.date, language);
    input.Name = *arguments.name;
    return input;
}

const Kind& KindOf(const std::string& word, Language language) {
    const Kind* kind = ToolOfCommandWord(word);
    if (!kind) {
        //: %1 the word given for the kind of reading
        throw Refusal{
            WithUsage(Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Unknown reading %1."),
                          {Visible(word)}),
                      language)};
    }
    return *kind;
}

// The message the windows give for a file that is not a saved reading.
constexpr const char* kCheckFile = QT_TRANSLATE_NOOP("SavedReadingFiles", "Please Check The File.");

int OpenFile(const std::string& path, const Options& options, std::ostream& out) {
    const Language language = options.language;
    const auto kind = ToolOfSavedFile(path);
    if (!kind)
        throw Refusal{SayIn(language, kSavedReadingContext, kCheckFile)};
    const OpenedFile opened = OpenSavedReading(*kind, path);
    if (opened.verdict == OpenVerdict::Unreadable) {
        //: %1 the file's path, %2 why it cannot be read
        throw Refusal{Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Cannot read %1: %2"),
                          {Visible(path), Reason(language, opened.reason)}),
                      kExitFailure};
    }
    if (opened.verdict != OpenVerdict::Accepted)
        throw Refusal{SayIn(language, kSavedReadingContext, kCheckFile)};
    return CheckAndPrint(ToolOf(*kind), opened.birth, options, out);
}

int SaveFile(const Kind& kind, BirthInput input, const std::string& path, Language language) {
    if (IsPlanet(kind)) {
        throw Refusal{Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Only financial and "
                                                                        "career readings can be "
                                                                        "saved."))};
    }
    Check(kind, input, language);
    const auto file = SavedFilePath(kind.kind, path);
    if (!file) {
        //: %1 what was given as the file
        throw Refusal{Say(language,
                          QT_TRANSLATE_NOOP("orbika-reading", "\"%1\" is not a file name."),
                          {Visible(path)})};
    }
    // A saved reading holds the birth data only, the same in every language.
    const std::string content = SaveReadingContent(
        kind.windows == WindowSet::Financial ? MakeFinancialReading(input).Birth : input);

    const std::string target = file->string();
    auto failure = [&](const std::string& reason) {
        //: %1 the file's path, %2 why it could not be written
        return Refusal{SayIn(language, kSavedReadingContext,
                             QT_TRANSLATE_NOOP("SavedReadingFiles",
                                               "The reading could not be saved to \"%1\".\n%2"),
                             {Visible(target), Reason(language, reason)}),
                       kExitFailure};
    };
    const SaveTarget checked = CheckSaveTarget(target);
    if (!checked.error.empty())
        throw failure(checked.error);
    if (const std::string error = WriteFileAtomically(checked, content); !error.empty())
        throw failure(error);
    return kExitOk;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const LocaleEnvironment& environment) {
    const LanguageArgument taken = TakeLanguage(args);
    const Language language = ChooseLanguage(taken.code, environment);
    for (const std::string& arg : taken.rest) {
        if (arg == "--help" || arg == "-h") {
            out << Usage(language);
            return kExitOk;
        }
        if (arg == "--version") {
            out << kVersion;
            return kExitOk;
        }
    }
    try {
        if (taken.lacksValue)
            throw Refusal{WithUsage(Say(language, kNeedsValue, {"--lang"}), language)};
        const Arguments arguments = ParseArguments(taken.rest, language);
        const auto& words = arguments.positional;
        if (words.empty())
            throw Refusal{Usage(language)};
        if (words[0] == "open") {
            if (words.size() != 2) {
                throw Refusal{WithUsage(
                    Say(language, QT_TRANSLATE_NOOP("orbika-reading", "open takes one file.")),
                    language)};
            }
            return OpenFile(words[1], arguments.options, out);
        }
        if (words[0] == "save") {
            if (words.size() != 3) {
                throw Refusal{WithUsage(
                    Say(language,
                        QT_TRANSLATE_NOOP("orbika-reading", "save takes a reading and one file.")),
                    language)};
            }
            return SaveFile(KindOf(words[1], language), InputFrom(arguments), words[2], language);
        }
        if (words.size() != 1)
            throw Refusal{WithUsage(Say(language, kUnexpected, {Visible(words[1])}), language)};
        return CheckAndPrint(KindOf(words[0], language), InputFrom(arguments), arguments.options,
                             out);
    } catch (const Refusal& refusal) {
        err << refusal.message;
        if (refusal.message.empty() || refusal.message.back() != '\n')
            err << "\n";
        return refusal.status;
    }
}

} // namespace orbika::cli
