// Every content table is complete in every language the program ships, and the English tables
// are the texts the readings show today.

#include "birth/modBirthData.h"
#include "birth/modSunSignProfile.h"
#include "career/modCareerAstrology.h"
#include "content/Language.h"
#include "content/Translations.h"
#include "financial/modFinancialAstrology.h"
#include "reports/modReports.h"
#include "tools/Tools.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orbika::content {
namespace {

// One text of a content table in one language, paired with a label that locates it in failure
// messages.
struct Entry {
    std::string name; // where the entry stands, in English, for the failure message
    std::string_view text;
    bool isName = false; // a person's name or a number: the same in every language
};

using Entries = std::vector<Entry>;

// A content table by name, with the function that lists its entries for a language; every language
// must yield the same count and order as English, since entries are compared by index.
struct Table {
    std::string_view name;
    Entries (*entries)(Language);
};

// Labels each entry with the English sign name from SignNames(), whatever language the texts are
// in, so failures read the same everywhere.
Entries BySign(const SignTexts& texts, bool isName = false) {
    Entries entries;
    for (std::size_t s = 0; s < texts.size(); ++s)
        entries.push_back({std::string(SignNames()[s]), texts[s], isName});
    return entries;
}

// Entry names come from the English labels while the texts come from labels, which may be in any
// language.
Entries ByAttribute(const AttributeTexts& labels, const AttributeTexts& englishLabels) {
    Entries entries;
    for (std::size_t a = 0; a < labels.size(); ++a)
        entries.push_back({std::string(englishLabels[a]), labels[a]});
    return entries;
}

// Entries run rating by rating, attribute by attribute; the first sentence of the second rating
// row is named "rating 2, " followed by the English label of attribute 0.
Entries ByRating(const RatingSentences& sentences, const AttributeTexts& englishLabels) {
    Entries entries;
    for (std::size_t r = 0; r < sentences.size(); ++r) {
        for (std::size_t a = 0; a < sentences[r].size(); ++a)
            entries.push_back(
                {"rating " + std::to_string(r + 1) + ", " + std::string(englishLabels[a]),
                 sentences[r][a]});
    }
    return entries;
}

// Eight entries per sign, 96 in all; only the lucky number is flagged as a name, since numbers
// read the same in every language.
Entries Facts(Language language) {
    Entries entries;
    for (std::size_t s = 0; s < 12; ++s) {
        const SignFacts& f = SunSignFacts(language)[s];
        const std::string sign(SignNames()[s]);
        entries.insert(entries.end(), {{sign + " element", f.element},
                                       {sign + " quality", f.quality},
                                       {sign + " ruling planet", f.rulingPlanet},
                                       {sign + " lucky number", f.luckyNumber, true},
                                       {sign + " lucky colour", f.luckyColor},
                                       {sign + " lucky day", f.luckyDay},
                                       {sign + " compatibility", f.compatibility},
                                       {sign + " birth stone", f.birthStone}});
    }
    return entries;
}

// One entry for each text of the language's shell set, thirteen in all, each under a fixed English
// name.
Entries Shell(Language language) {
    const ShellTextSet t = ShellTexts(language);
    return {{"welcome intro", t.welcomeIntro},
            {"co-brand offer", t.coBrandOffer},
            {"full-brand offer", t.fullBrandOffer},
            {"financial intro", t.financialIntro},
            {"career intro", t.careerIntro},
            {"power intro", t.powerIntro},
            {"lucky intro", t.luckyIntro},
            {"communication intro", t.communicationIntro},
            {"energy intro", t.energyIntro},
            {"About description", t.aboutDescription},
            {"main banner lead", t.mainBannerLead},
            {"forum banner lead", t.forumBannerLead},
            {"career forum banner lead", t.careerForumBannerLead}};
}

// Each label is named by its English wording in quotes, read from the ReportLabels() overload that
// takes no language.
Entries AllLabels(Language language) {
    Entries entries;
    for (std::size_t l = 0; l < kLabelCount; ++l)
        entries.push_back(
            {"\"" + std::string(ReportLabels()[l]) + "\"", ReportLabels(language)[l]});
    return entries;
}

// Each table is listed as a function rather than data so it can be rebuilt for any language; the
// first test calls each one for English and again for every other language.
const std::vector<Table> kTables = {
    {"sign names", [](Language l) { return BySign(SignNames(l)); }},
    {"month names",
     [](Language l) {
         Entries entries;
         for (std::size_t m = 0; m < 12; ++m)
             entries.push_back({std::string(MonthNames()[m]), MonthNames(l)[m]});
         return entries;
     }},
    {"positive traits", [](Language l) { return BySign(PositiveTraits(l)); }},
    {"negative traits", [](Language l) { return BySign(NegativeTraits(l)); }},
    {"famous persons", [](Language l) { return BySign(FamousPersons(l), true); }},
    {"sun-sign facts", Facts},
    {"financial texts", [](Language l) { return BySign(FinancialTexts(l)); }},
    {"financial attribute labels",
     [](Language l) {
         return ByAttribute(FinancialAttributeLabels(l), FinancialAttributeLabels());
     }},
    {"financial sentences",
     [](Language l) { return ByRating(FinancialSentences(l), FinancialAttributeLabels()); }},
    {"career texts", [](Language l) { return BySign(CareerTexts(l)); }},
    {"career attribute labels",
     [](Language l) { return ByAttribute(CareerAttributeLabels(l), CareerAttributeLabels()); }},
    {"career sentences",
     [](Language l) { return ByRating(CareerSentences(l), CareerAttributeLabels()); }},
    {"Pluto texts", [](Language l) { return BySign(PlutoTexts(l)); }},
    {"Jupiter texts", [](Language l) { return BySign(JupiterTexts(l)); }},
    {"Mercury texts", [](Language l) { return BySign(MercuryTexts(l)); }},
    {"Vesta texts", [](Language l) { return BySign(VestaTexts(l)); }},
    {"window texts", Shell},
    {"report labels", AllLabels},
};

// What must stand the same in a translation: the placeholders, the paragraph breaks and
// whether the text ends with the blank that the caller's next words follow.
std::map<std::string, int> Markers(std::string_view text) {
    // Keys are "%" plus one digit, "CRLF" and "trailing blank", each mapped to its count; for "%1
    // and %2\r\n" the map is {"%1": 1, "%2": 1, "CRLF": 1}.
    std::map<std::string, int> markers;
    // The loop stops one short of the last byte because both markers are two bytes long, so a '%'
    // in last place is never counted.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            ++markers[std::string(text.substr(at, 2))];
        if (text.compare(at, 2, "\r\n") == 0)
            ++markers["CRLF"];
    }
    if (text.ends_with(' '))
        ++markers["trailing blank"];
    return markers;
}

// Accepts a text whose bytes follow the UTF-8 lead and continuation patterns; an empty text
// passes.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's top bits give the sequence length: 0xxxxxxx is 1, 110xxxxx is 2,
        // 1110xxxx is 3, 11110xxx is 4; a continuation byte or 0xF8 and above in lead position
        // yields 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A bad lead byte, or a sequence cut off by the end of the text, fails.
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            // Each following byte must be a continuation, 10xxxxxx; for "é" as 0xC3 0xA9, 0xC3
            // gives length 2 and 0xA9 >> 6 is 2.
            if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2)
                return false;
        }
        at += length;
    }
    return true;
}

// The English sentences of a text long enough to be prose rather than a shared word.
std::vector<std::string_view> Sentences(std::string_view text) {
    std::vector<std::string_view> sentences;
    while (!text.empty()) {
        // Splits at ". ", keeping the full stop in the sentence and skipping the blank that
        // follows it.
        std::size_t end = text.find(". ");
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view sentence = text.substr(0, end);
        // Pieces under 20 bytes are dropped: "Bold. Loyal and kind to all friends." yields only
        // its 30-byte second sentence, because "Bold." is 5 bytes.
        if (sentence.size() >= 20)
            sentences.push_back(sentence);
        // min keeps the last piece, which has no blank after it, from removing past the end of the
        // text.
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    return sentences;
}

// Words that Spanish writes as English does.
const std::set<std::string_view> kSharedWords = {"Aries", "Leo",      "Virgo",  "Libra",
                                                 "Venus", "Cardinal", "Mutable"};

TEST(Languages, EveryTableHasEveryEntryInEveryLanguage) {
    for (const Table& table : kTables) {
        const Entries english = table.entries(Language::English);
        for (const Language language : kLanguages) {
            if (language == Language::English)
                continue;
            const Entries translated = table.entries(language);
            // ASSERT ends the test at the first table whose entry count differs, since the index
            // loop below would otherwise read past the shorter list.
            ASSERT_EQ(translated.size(), english.size()) << table.name;
            for (std::size_t i = 0; i < english.size(); ++i) {
                const Entry& source = english[i];
                const std::string_view text = translated[i].text;
                SCOPED_TRACE(std::string(table.name) + ", " + source.name + ", in " +
                             std::string(LanguageCode(language)));
                // A sign that Pluto does not reach in the program's years has no reading in
                // any language.
                EXPECT_EQ(text.empty(), source.text.empty()) << "missing or extra entry";
                // Placeholders, CRLF breaks and a trailing blank must match in kind and count, so
                // "%1 of %2" may become "%2 de %1" but may not drop either one.
                EXPECT_EQ(Markers(text), Markers(source.text));
                EXPECT_TRUE(IsUtf8(text));
                // Names, numbers and empty entries skip the checks below that look for English
                // left in the text.
                if (source.isName || source.text.empty())
                    continue;
                // An entry identical to its English text fails unless the whole text is one of the
                // shared words.
                if (!kSharedWords.contains(source.text)) {
                    EXPECT_NE(text, source.text) << "left in English";
                }
                // Every English sentence of 20 bytes or more must be absent from the translation,
                // which catches a text translated only in part.
                for (const std::string_view sentence : Sentences(source.text)) {
                    EXPECT_EQ(text.find(sentence), std::string_view::npos)
                        << "English sentence left in: " << sentence;
                }
            }
        }
    }
}

// The English tables are what the windows, the reports and the command line show today.
TEST(Languages, TheEnglishTablesAreTheDesignedTexts) {
    // The English tables must match kSignNames, kMonthNames and what StarSignDescription writes
    // into a profile, field by field, for each sign.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(SignNames()[i], kSignNames[i]);
        EXPECT_EQ(MonthNames()[i], kMonthNames[i]);
    }
    for (const ZodiacSign sign : kSigns) {
        SCOPED_TRACE(std::string(SignName(sign)));
        const auto s = std::size_t(sign);
        SunSignProfile profile;
        StarSignDescription(sign, profile);
        const SignFacts& facts = SunSignFacts()[s];
        EXPECT_EQ(profile.Element, facts.element);
        EXPECT_EQ(profile.Quality, facts.quality);
        EXPECT_EQ(profile.RulingPlanet, facts.rulingPlanet);
        EXPECT_EQ(profile.LuckyNumber, facts.luckyNumber);
        EXPECT_EQ(profile.LuckyColor, facts.luckyColor);
        EXPECT_EQ(profile.LuckyDay, facts.luckyDay);
        EXPECT_EQ(profile.Compatibility, facts.compatibility);
        EXPECT_EQ(profile.BirthStone, facts.birthStone);
        EXPECT_EQ(profile.PositiveTraits, PositiveTraits()[s]);
        EXPECT_EQ(profile.FamousPersons, FamousPersons()[s]);
    }
    for (int a = 0; a < 12; ++a) {
        const auto at = std::size_t(a);
        EXPECT_EQ(modFinancialAstrology::kAttributeLabels[at], FinancialAttributeLabels()[at]);
        EXPECT_EQ(modCareerAstrology::kAttributeLabels[at], CareerAttributeLabels()[at]);
        // RatingSentence takes ratings 1 to 3 while the sentence tables are indexed from 0, hence
        // r - 1.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(modFinancialAstrology::RatingSentence(a, r),
                      FinancialSentences()[std::size_t(r - 1)][at]);
            EXPECT_EQ(modCareerAstrology::RatingSentence(a, r),
                      CareerSentences()[std::size_t(r - 1)][at]);
        }
    }
}

TEST(Languages, TheEnglishLabelsAreTheDesignedLabels) {
    // The birth data is day 5, month 3, 1971, as the expected date "March 5, 1971" below shows.
    const FinancialReading financial = MakeFinancialReading({"Ada", 5, 3, 1971});
    const std::vector<ReportEntry> entries = FinancialReportEntries(financial);
    const std::vector<Label> financialLabels = {
        Label::Name,           Label::DateOfBirth,    Label::Element,       Label::RulingPlanet,
        Label::PositiveTraits, Label::NegativeTraits, Label::LuckyNumber,   Label::LuckyColor,
        Label::LuckyDay,       Label::Compatibility,  Label::FamousPersons, Label::BirthStone,
        Label::Quality};
    // The first thirteen report entries carry these labels in this order; the entry right after
    // them need only start with the financial-profile label.
    for (std::size_t i = 0; i < financialLabels.size(); ++i)
        EXPECT_EQ(entries[i].label, LabelText(financialLabels[i]));
    EXPECT_TRUE(
        entries[financialLabels.size()].label.starts_with(LabelText(Label::FinancialProfile)));
    EXPECT_EQ(entries[1].value, "March 5, 1971") << "the date as the English format has it";

    const CareerReading career = MakeCareerReading({"Ada", 5, 3, 1971});
    const std::vector<ReportEntry> careerEntries = CareerReportEntries(career);
    EXPECT_EQ(careerEntries[2].label, LabelText(Label::YourSunSign));
    EXPECT_EQ(careerEntries[3].label, LabelText(Label::YourCareerProfile));

    const std::string credit = ComposeReport({{"Name: ", "Ada"}}).back().text;
    std::string expectedCredit(LabelText(Label::ReportCredit));
    // The credit is compared only up to its "%1" placeholder, the part that stays fixed once
    // filled; a credit label without "%1" is compared whole, since find then gives npos and substr
    // keeps the full string.
    EXPECT_TRUE(credit.starts_with(expectedCredit.substr(0, expectedCredit.find("%1")))) << credit;

    // Each planet tool's body and placement lines, keyed by the table's English body name.
    const std::map<std::string_view, std::pair<Label, Label>> planetLines = {
        {"Pluto", {Label::PlutoIsKnownAs, Label::PlutoIsPlacedIn}},
        {"Jupiter", {Label::JupiterIsKnownAs, Label::JupiterIsPlacedIn}},
        {"Mercury", {Label::MercuryIsKnownAs, Label::MercuryIsPlacedIn}},
        {"Vesta", {Label::VestaIsKnownAs, Label::VestaIsPlacedIn}}};
    for (const Tool& tool : Tools()) {
        if (!tool.planet)
            continue;
        const auto lines = planetLines.find(TableOf(tool.planet->body).Body);
        // ASSERT ends the test if a planet tool's table names a body outside these four, as lines
        // would then be the end iterator.
        ASSERT_NE(lines, planetLines.end()) << TableOf(tool.planet->body).Body;
        EXPECT_EQ(tool.planet->bodyLine, lines->second.first);
        EXPECT_EQ(tool.planet->placementLine, lines->second.second);
    }
}

// Reads a packaging file, under the directory that ORBIKA_PACKAGING gives, into a string; a file
// that fails to open records a failure and the test goes on.
std::string ReadPackagingFile(const std::string& name) {
    std::ifstream file(std::string(ORBIKA_PACKAGING) + "/" + name);
    EXPECT_TRUE(file) << name;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Counts non-overlapping occurrences, as each search resumes past the whole match: "&&&" holds one
// "&&".
std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The desktop entry, the metainfo and the file types say in every shipped language what they
// say in English.
TEST(Languages, TheDesktopFilesSpeakEveryLanguage) {
    const std::string entry = ReadPackagingFile("example.orbika.FinanceAstrology.desktop");
    const std::string metainfo =
        ReadPackagingFile("example.orbika.FinanceAstrology.metainfo.xml.in");
    const std::string types = ReadPackagingFile("example.orbika.FinanceAstrology.mime.xml");
    for (const Language language : kLanguages) {
        if (language == Language::English)
            continue;
        const std::string code(LanguageCode(language));
        for (const std::string key : {"Name", "GenericName", "Comment", "Keywords"}) {
            // Only keys that the English entry has are required in each language; a key absent in
            // English is skipped.
            if (entry.find("\n" + key + "=") == std::string::npos)
                continue;
            // The leading newline anchors the key at a line start, so "Name[xx]=" does not also
            // match inside "GenericName[xx]=".
            const auto at = entry.find("\n" + key + "[" + code + "]=");
            if (at == std::string::npos) {
                ADD_FAILURE() << key << "[" << code << "] missing";
                continue;
            }
            // A newline right after '=' means the value is empty.
            EXPECT_NE(entry[entry.find('=', at) + 1], '\n') << key << "[" << code << "] empty";
        }
        const std::string lang = " xml:lang=\"" + code + "\">";
        // Each tag with an English body must have exactly as many xml:lang copies for this code,
        // counted by their exact opening text.
        for (const std::string tag : {"name", "summary", "p", "caption"})
            EXPECT_EQ(Count(metainfo, "<" + tag + lang), Count(metainfo, "<" + tag + ">"))
                << "metainfo <" << tag << "> in " << code;
        EXPECT_EQ(Count(types, "<comment" + lang), Count(types, "<comment>"))
            << "file type comments in " << code;
    }
}

// The messages of the windows and of orbika-reading: every one a .ts file holds is translated,
// and keeps the source's placeholders and its access key.
TEST(Languages, EveryMarkedTextIsTranslatedInEveryLanguage) {
    // Unlike Count, this counts overlapping occurrences, since each search resumes one byte on:
    // "&&&" holds two "&&".
    const auto count = [](std::string_view text, std::string_view what) {
        std::size_t n = 0;
        for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const Language language : kLanguages) {
        if (language == Language::English)
            continue;
        EXPECT_FALSE(TranslationEntries(language).empty()) << LanguageCode(language);
        for (const TranslationEntry& entry : TranslationEntries(language)) {
            const std::string where = std::string(LanguageCode(language)) + " " +
                                      std::string(entry.context) + ": \"" +
                                      std::string(entry.source) + "\"";
            EXPECT_FALSE(entry.translation.empty()) << where << " has no translation";
            if (entry.translation.empty())
                continue;
            // Each of %1 to %4 must occur as many times in the translation as in the source.
            for (const std::string_view placeholder : {"%1", "%2", "%3", "%4"})
                EXPECT_EQ(count(entry.translation, placeholder), count(entry.source, placeholder))
                    << where << " and its translation differ in " << placeholder;
            // An access key is a single '&'; each "&&" is a literal ampersand that accounts for
            // two of the '&' counted, so "Save && &Quit" has 3 - 2 × 1 = 1 key.
            const auto keys = [&](std::string_view text) {
                return count(text, "&") - 2 * count(text, "&&");
            };
            // Only whether a key is present is compared, so the translation may place it on
            // another letter.
            EXPECT_EQ(keys(entry.translation) > 0, keys(entry.source) > 0)
                << where << ": the translation must keep an access key exactly when the source has "
                << "one";
        }
    }
}

TEST(Languages, TranslateFallsBackToTheSourceAndFillsPlaceholders) {
    // English, or a context with no entry, returns the source text unchanged.
    EXPECT_EQ(Translate(Language::English, "orbika", "Some text"), "Some text");
    EXPECT_EQ(Translate(Language::Spanish, "no such context", "Some text"), "Some text");
    for (const TranslationEntry& entry : TranslationEntries(Language::Spanish)) {
        if (!entry.translation.empty()) {
            // Translate must find every Spanish entry that has a translation under its own context
            // and source.
            EXPECT_EQ(Translate(Language::Spanish, entry.context, entry.source), entry.translation);
            EXPECT_EQ(Translate(Language::English, entry.context, entry.source), entry.source);
        }
    }
    // Placeholders are replaced by position: %2 takes "5" and %1 "marzo", while %3 with no
    // argument and the lone "%" are left as they stand.
    EXPECT_EQ(FillPlaceholders("%2 de %1, %3%", {"marzo", "5"}), "5 de marzo, %3%");
    EXPECT_EQ(FillPlaceholders("100%", {}), "100%");
}

} // namespace
} // namespace orbika::content
