/*
 * Turns a reading into report content in a chosen language. FinancialReportEntries and
 * CareerReportEntries build label/value pairs, ComposeReport expands each pair into formatted
 * runs, and ReportPlainText flattens the runs into text. Labels, month and sign names and the
 * credit line all come from the content translation tables. Line breaks are built as CR LF and are
 * turned into plain newlines only when plain text is requested.
 */
#include "modReports.h"

#include "content/Translations.h"
#include "links/PageAddresses.h"

namespace orbika {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

using content::Label;

} // namespace

// A month outside 1 to 12 gives an empty month name instead of an out-of-range index. Day and year
// are printed as given, so a Month of 13 still yields the label with day and year filled in.
std::string DateOfBirth(const BirthData& birth, content::Language language) {
    const auto& months = content::MonthNames(language);
    const std::string_view month =
        birth.Month >= 1 && birth.Month <= 12 ? months[std::size_t(birth.Month - 1)] : "";
    return content::FillPlaceholders(
        content::LabelText(Label::BirthDate, language),
        {std::to_string(birth.Day), month, std::to_string(birth.Year)});
}

// Each entry becomes three runs: the label with both flags set, the value followed by three line
// breaks, and then the credit line. The credit therefore repeats after every entry, which is why
// three runs per entry are reserved.
std::vector<ReportRun> ComposeReport(const std::vector<ReportEntry>& entries,
                                     content::Language language) {
    std::vector<ReportRun> runs;
    runs.reserve(entries.size() * 3);
    const std::string credit =
        content::FillPlaceholders(content::LabelText(Label::ReportCredit, language),
                                  {kHomePageAddress}) +
        Repeat(kLineBreak, 2);
    for (const ReportEntry& entry : entries) {
        runs.push_back({entry.label, true, true});
        runs.push_back({entry.value + Repeat(kLineBreak, 3), false, false});
        runs.push_back({credit, false, false});
    }
    return runs;
}

std::string ReportPlainText(const std::vector<ReportRun>& runs) {
    std::string text;
    for (const ReportRun& run : runs) {
        for (std::size_t at = 0; at < run.text.size(); ++at) {
            // Near the end of a run, compare looks at a tail shorter than two characters, so a
            // lone trailing CR does not match and is copied as it is. A matched pair skips its LF
            // through the extra increment.
            if (run.text.compare(at, 2, "\r\n") == 0) {
                text += '\n';
                ++at;
            } else {
                text += run.text[at];
            }
        }
    }
    return text;
}

std::vector<ReportEntry> FinancialReportEntries(const FinancialReading& reading,
                                                content::Language language) {
    const SunSignProfile& p = reading.SunSign;
    const auto label = [language](Label l) { return std::string(content::LabelText(l, language)); };
    // The financial profile label and each attribute label end in a line break, unlike the other
    // labels, so the value run that follows them starts on a new line.
    std::vector<ReportEntry> entries = {
        {label(Label::Name), reading.Birth.Name},
        {label(Label::DateOfBirth), DateOfBirth(reading.Birth, language)},
        {label(Label::Element), p.Element},
        {label(Label::RulingPlanet), p.RulingPlanet},
        {label(Label::PositiveTraits), p.PositiveTraits},
        {label(Label::NegativeTraits), p.NegativeTraits},
        {label(Label::LuckyNumber), p.LuckyNumber},
        {label(Label::LuckyColor), p.LuckyColor},
        {label(Label::LuckyDay), p.LuckyDay},
        {label(Label::Compatibility), p.Compatibility},
        {label(Label::FamousPersons), p.FamousPersons},
        {label(Label::BirthStone), p.BirthStone},
        {label(Label::Quality), p.Quality},
        {label(Label::FinancialProfile) + std::string(kLineBreak), reading.Financial.Text},
    };
    // Labels as stored, so "Pacts && Contracts" keeps both ampersands here.
    for (const ProfileAttribute& attribute : reading.Financial.Attributes)
        entries.push_back({attribute.Label + std::string(kLineBreak), attribute.Sentence});
    return entries;
}

std::vector<ReportEntry> CareerReportEntries(const CareerReading& reading,
                                             content::Language language) {
    // The reading's sign is always one of the twelve; were it not, the report keeps its labels.
    const CareerProfile profile = reading.Profile.value_or(CareerProfile{});
    const auto label = [language](Label l) { return std::string(content::LabelText(l, language)); };
    // The sign is used as an index into the twelve names. An empty optional gives an empty sign
    // name.
    const std::string_view sign =
        reading.Sign ? content::SignNames(language)[std::size_t(*reading.Sign)] : "";
    std::vector<ReportEntry> entries = {
        {label(Label::Name), reading.Birth.Name},
        {label(Label::DateOfBirth), DateOfBirth(reading.Birth, language)},
        {label(Label::YourSunSign), std::string(sign)},
        {label(Label::YourCareerProfile), profile.Text},
    };
    // The attribute's name is its label: "Motivation: ".
    const content::AttributeTexts& names = content::CareerAttributeLabels(language);
    // The loop runs over the size of the label table and indexes profile.Attributes with the same
    // a, so the attributes must number at least as many as the labels.
    for (std::size_t a = 0; a < names.size(); ++a)
        entries.push_back({std::string(names[a]) + ": ", profile.Attributes[a].Sentence});
    return entries;
}

} // namespace orbika
