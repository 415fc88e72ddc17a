/*
 * Prints a checked reading in one of three forms: plain labelled lines in the chosen language, the
 * report window's text, or one JSON object on one line. PrintReading picks the printer by the
 * tool's window set. Financial and career readings are built from the birth data; planet-sign
 * readings look the sign up in the body's table. Each printer builds its JSON from the name before
 * Visible is applied, and only the report and plain forms print the name with its control
 * characters shown as escapes.
 */
#include "ReadingOutput.h"

#include "Messages.h"
#include "Text.h"
#include "birth/modSunSignProfile.h"
#include "career/modCareerAstrology.h"
#include "content/Translatable.h"
#include "financial/modFinancialAstrology.h"
#include "planets/modPlanetSigns.h"
#include "reports/modReports.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace orbika::cli {

namespace {

using Json = nlohmann::ordered_json;
using content::Label;
using content::Language;
using Kind = Tool;
using BirthInput = BirthData;

// Zero-padded: year 1975, month 3, day 5 gives "1975-03-05"; snprintf cuts the text at 15
// characters rather than writing past the buffer.
std::string IsoDate(const BirthInput& input) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", input.Year, input.Month, input.Day);
    return text;
}

// A label caption shows "&&" as one "&".
std::string Shown(std::string label) {
    // The search resumes one past the '&' that was kept, so "&&&&" becomes "&&", two shown
    // ampersands, and not a single one.
    for (auto at = label.find("&&"); at != std::string::npos; at = label.find("&&", at + 1))
        label.erase(at, 1);
    return label;
}

// The pieces of a list as the profile tables write it: "Leo & Sagittarius", "Aquarius and
// Gemini", "Karl Marx, Johannes Brahms".
std::vector<std::string> ListItems(std::string_view text,
                                   std::initializer_list<std::string_view> separators) {
    // Walks the text one character at a time; at each position the separators are tried in the
    // order given and the first match wins.
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t matched = 0;
        for (const std::string_view separator : separators) {
            if (text.substr(at, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        }
        // The end of the text also closes the last piece; pieces with nothing in them are dropped,
        // so "" or a text that is only separators gives no items.
        if (at == text.size() || matched > 0) {
            if (at > start)
                items.emplace_back(text.substr(start, at - start));
            // "Leo & Sagittarius" with " & ": the match at 3 gives "Leo", start moves to 6, and
            // the end gives "Sagittarius".
            at += matched > 0 ? matched : 1;
            start = at;
        } else {
            ++at;
        }
    }
    return items;
}

// "8 & 9", "8, 2" and "9" as numbers.
Json LuckyNumbers(std::string_view text) {
    Json numbers = Json::array();
    // -1 means no digits are pending; the space added to the text flushes the last number. "8 & 9"
    // gives [8, 9] and a text without digits gives [].
    int value = -1;
    for (const char c : std::string(text) + " ") {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
        } else if (value >= 0) {
            numbers.push_back(value);
            value = -1;
        }
    }
    return numbers;
}

template <typename RatingOf>
Json AttributesJson(const std::array<ProfileAttribute, 12>& attributes,
                    std::optional<ZodiacSign> sign, RatingOf rating) {
    Json list = Json::array();
    // Without a sign the ratings are looked up as for Aries; the rating is called with the sign's
    // index and the attribute's index, 0 to 11.
    const int signIndex = int(sign.value_or(ZodiacSign::Aries));
    for (std::size_t a = 0; a < attributes.size(); ++a) {
        list.push_back({{"label", Shown(attributes[a].Label)},
                        {"rating", rating(signIndex, int(a))},
                        {"sentence", attributes[a].Sentence}});
    }
    return list;
}

// The version of the JSON documents' layout (docs/reading.schema.json); raised when a key
// changes meaning or goes away.
constexpr int kSchemaVersion = 1;

Json Header(std::string_view kind, const std::string& name, const BirthInput& input) {
    // ordered_json keeps insertion order, so schema, kind, name and date lead every line, and the
    // printers' keys follow in the order they are set.
    return {{"schema", kSchemaVersion}, {"kind", kind}, {"name", name}, {"date", IsoDate(input)}};
}

// Prints the object as one line, with the report's text in it when asked for, and the language
// its prose is written in.
int PrintJson(Json& object, const Options& options, const std::vector<ReportEntry>& report,
              std::ostream& out) {
    // The report is composed from the same entries the report option prints, in the option's
    // language.
    if (options.report)
        object["report"] = ReportPlainText(ComposeReport(report, options.language));
    // Set last, after any report; dump with no indent keeps the object on one line.
    object["language"] = content::LanguageCode(options.language);
    out << object.dump() << "\n";
    return kExitOk;
}

// A label of the content tables, "Element: ", as the reading's heading "Element:".
std::string Heading(Label label, Language language) {
    // Only trailing blanks go: "Element: " becomes "Element:".
    std::string text(content::LabelText(label, language));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The sign's name in the language; the JSON's identifiers use the English one, SignName.
std::string_view ShownSign(std::optional<ZodiacSign> sign, Language language) {
    // With no sign the view is empty, so the line reads "Sun Sign: " with nothing after it.
    return sign ? content::SignNames(language)[std::size_t(*sign)] : std::string_view();
}

std::string SunSignLine(std::optional<ZodiacSign> sign, Language language) {
    return Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Sun Sign: %1"),
               {ShownSign(sign, language)});
}

int PrintFinancial(const BirthInput& input, const Options& options, std::ostream& out) {
    const Language language = options.language;
    FinancialReading reading = MakeFinancialReading(input, language);
    const SunSignProfile& p = reading.SunSign;

    if (options.json) {
        // Element, quality and the compatible signs are identifiers of the schema: English.
        SunSignProfile english;
        // Without a sign the English profile stays default-constructed, so element and quality are
        // empty and the compatible signs an empty list.
        if (reading.Sign)
            StarSignDescription(*reading.Sign, english);
        Json object = Header("financial", reading.Birth.Name, input);
        object["sign"] = SignName(reading.Sign);
        object["profile"] = {
            {"element", english.Element},
            {"quality", english.Quality},
            {"rulingPlanet", p.RulingPlanet},
            {"positiveTraits", p.PositiveTraits},
            {"negativeTraits", p.NegativeTraits},
            {"luckyNumbers", LuckyNumbers(p.LuckyNumber)},
            {"luckyColor", p.LuckyColor},
            {"luckyDay", p.LuckyDay},
            {"compatibleSigns", ListItems(english.Compatibility, {" & ", " and ", ", "})},
            {"famousPeople", ListItems(p.FamousPersons, {", "})},
            {"birthStone", p.BirthStone},
        };
        object["text"] = reading.Financial.Text;
        object["attributes"] = AttributesJson(reading.Financial.Attributes, reading.Sign,
                                              modFinancialAstrology::Rating);
        return PrintJson(object, options, FinancialReportEntries(reading, language), out);
    }
    // On a terminal the name's control characters show as escapes.
    reading.Birth.Name = Visible(reading.Birth.Name);
    if (options.report) {
        out << ReportPlainText(ComposeReport(FinancialReportEntries(reading, language), language));
        return kExitOk;
    }
    const auto label = [language](Label l) { return content::LabelText(l, language); };
    out << label(Label::Name) << reading.Birth.Name << "\n"
        << label(Label::DateOfBirth) << DateOfBirth(input, language) << "\n"
        << SunSignLine(reading.Sign, language) << "\n"
        << label(Label::Element) << p.Element << "\n"
        << label(Label::Quality) << p.Quality << "\n"
        << label(Label::RulingPlanet) << p.RulingPlanet << "\n"
        << label(Label::LuckyNumber) << p.LuckyNumber << "\n"
        << label(Label::LuckyColor) << p.LuckyColor << "\n"
        << label(Label::LuckyDay) << p.LuckyDay << "\n"
        << label(Label::Compatibility) << p.Compatibility << "\n"
        << label(Label::BirthStone) << p.BirthStone << "\n"
        << label(Label::FamousPersons) << p.FamousPersons << "\n\n"
        << Heading(Label::PositiveTraits, language) << "\n"
        << p.PositiveTraits << "\n\n"
        << Heading(Label::NegativeTraits, language) << "\n"
        << p.NegativeTraits << "\n\n"
        << Heading(Label::FinancialProfile, language) << "\n"
        << reading.Financial.Text << "\n\n";
    // Each label goes through Shown, so a doubled "&&" prints once.
    for (const ProfileAttribute& attribute : reading.Financial.Attributes)
        out << Shown(attribute.Label) << ": " << attribute.Sentence << "\n";
    return kExitOk;
}

std::string WithNewLines(std::string text) {
    // Erasing the '\r' leaves the '\n' at the same place, which cannot start another pair, so the
    // search resumes there: "a\r\nb" becomes "a\nb".
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

int PrintCareer(const BirthInput& input, const Options& options, std::ostream& out) {
    const Language language = options.language;
    CareerReading reading = MakeCareerReading(input, language);
    const CareerProfile& profile = *reading.Profile;

    if (options.json) {
        Json object = Header("career", reading.Birth.Name, input);
        object["sign"] = SignName(reading.Sign);
        object["text"] = WithNewLines(profile.Text);
        object["attributes"] =
            AttributesJson(profile.Attributes, reading.Sign, modCareerAstrology::Rating);
        return PrintJson(object, options, CareerReportEntries(reading, language), out);
    }
    reading.Birth.Name = Visible(reading.Birth.Name);
    if (options.report) {
        out << ReportPlainText(ComposeReport(CareerReportEntries(reading, language), language));
        return kExitOk;
    }
    out << content::LabelText(Label::Name, language) << reading.Birth.Name << "\n"
        << content::LabelText(Label::DateOfBirth, language) << DateOfBirth(input, language) << "\n"
        << SunSignLine(reading.Sign, language) << "\n\n"
        << Heading(Label::YourCareerProfile, language) << "\n"
        << WithNewLines(profile.Text) << "\n\n";
    for (const ProfileAttribute& attribute : profile.Attributes)
        out << attribute.Label << ": " << attribute.Sentence << "\n";
    return kExitOk;
}

int PrintPlanet(const Kind& kind, const BirthInput& input, const Options& options,
                std::ostream& out) {
    const Language language = options.language;
    // Refused before any lookup; the refusal carries the default refused status up to Run.
    if (options.report) {
        throw Refusal{Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Only the financial and "
                                                                        "career readings have a "
                                                                        "report."))};
    }
    const Body body = kind.planet->body;
    // The date is looked up as year, month, day in the body's own table.
    const auto sign = LookUpSign(TableOf(body), input.Year, input.Month, input.Day);
    const PlanetReadingTexts texts = PlanetReadingTextsOf(*kind.planet, sign, language);
    if (options.json) {
        // The command word names the kind; the language is set here because these readings have no
        // report and do not go through PrintJson.
        Json object = Header(kind.commandWord, input.Name, input);
        object["body"] = TableOf(body).Body;
        object["sign"] = SignName(sign);
        object["interpretation"] = texts.interpretation;
        object["language"] = content::LanguageCode(language);
        out << object.dump() << "\n";
        return kExitOk;
    }
    out << content::LabelText(Label::Name, language) << Visible(input.Name)
        << "\n"
        //: As the planet-sign windows write a birth date: %1 the day, %2 the month's name, %3
        //: the year
        << Say(language, QT_TRANSLATE_NOOP("orbika-reading", "Date of Birth: %1 %2 %3"),
               {std::to_string(input.Day),
                content::MonthNames(language)[std::size_t(input.Month - 1)],
                std::to_string(input.Year)})
        << "\n"
        << texts.bodyLine << "\n"
        << texts.placementLine << " " << texts.signName << "\n";
    // An empty interpretation prints nothing more, not even the blank line.
    if (!texts.interpretation.empty())
        out << "\n" << texts.interpretation << "\n";
    return kExitOk;
}

} // namespace

int PrintReading(const Tool& kind, const BirthData& input, const Options& options,
                 std::ostream& out) {
    // Every window set other than Financial and Career goes to PrintPlanet, which reads
    // kind.planet.
    switch (kind.windows) {
    case WindowSet::Financial:
        return PrintFinancial(input, options, out);
    case WindowSet::Career:
        return PrintCareer(input, options, out);
    default:
        return PrintPlanet(kind, input, options, out);
    }
}

} // namespace orbika::cli
