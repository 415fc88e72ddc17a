#include "app/modUpdateReminder.h"
#include "content/Translations.h"
#include "links/PageAddresses.h"
#include "reports/modCodePage.h"
#include "reports/modReports.h"
#include "reports/modSavedReading.h"

#include <gtest/gtest.h>

namespace orbika {
namespace {

// Lets tests write bytes above 127 as plain ints. Each int is narrowed to char, so 0xB6 becomes
// the char whose unsigned value is 182.
std::string Bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int code : codes)
        out += static_cast<char>(code);
    return out;
}

// Worked through: 'a' is 97, and 97+85 = 182 = 0xB6. Codes 0 and 170 map to 85 and 255, the ends
// of the range. Code 171 would reach 256, so it and 255 are dropped, leaving 'A' 65→150 and 'B'
// 66→151. CR 13 becomes 0x62 and LF 10 becomes 0x5F.
TEST(Scrambling, ShiftsBy85AndDropsWhatWouldLeaveTheByteRange) {
    struct Case {
        std::string plain;
        std::string scrambled;
    };
    const Case cases[] = {
        {"abc", Bytes({0xB6, 0xB7, 0xB8})},
        {"", ""},
        {Bytes({0, 170}), Bytes({85, 255})},
        {Bytes({'A', 171, 'B', 255}), Bytes({150, 151})}, // 171 and up cannot be held
        {"March\r\n", Bytes({0xA2, 0xB6, 0xC7, 0xB8, 0xBD, 0x62, 0x5F})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrambleText(c.plain), c.scrambled);
    // In reverse, 84 would fall below 0 and is dropped, 85 becomes 0, and 255 becomes 170.
    EXPECT_EQ(UnscrambleText(Bytes({84, 85, 255})), Bytes({0, 170})) << "below 85 is dropped";

    // All 171 codes from 0 to 170 round-trip unchanged. Every scrambled byte is at least 0x55
    // (85), so a scrambled line never contains a CR or LF.
    std::string every;
    for (int code = 0; code <= 170; ++code)
        every += static_cast<char>(code);
    EXPECT_EQ(UnscrambleText(ScrambleText(every)), every);
    for (const char byte : ScrambleText(every))
        EXPECT_GE(static_cast<unsigned char>(byte), 0x55);
}

// The CR LF after each line, including the last, is written unscrambled between the scrambled
// texts.
TEST(SavedReadingFile, FourScrambledLinesEachEndingInCrLf) {
    const std::string file = FormatSavedReading({"Ada", "March", "5", "2000"});
    EXPECT_EQ(file, ScrambleText("Ada") + "\r\n" + ScrambleText("March") + "\r\n" +
                        ScrambleText("5") + "\r\n" + ScrambleText("2000") + "\r\n");
    const ParsedSavedReading parsed = ParseSavedReading(file);
    EXPECT_EQ(parsed.lineCount, 4);
    EXPECT_EQ(parsed.lines, (SavedReadingLines{"Ada", "March", "5", "2000"}));
}

// CR, CR LF and a mix of both all end lines. LF alone ends nothing, so LF-only bytes form one line
// that unscrambles with the LFs inside it. Missing lines come back empty, empty input counts 0
// lines, and a fifth line is not counted past 4.
TEST(SavedReadingFile, LinesEndAtCrOrCrLfButNotAtLfAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        int lines;
        SavedReadingLines expected;
    };
    const std::string a = ScrambleText("Ada"), m = ScrambleText("May"), d = ScrambleText("7"),
                      y = ScrambleText("1999");
    const Case cases[] = {
        {"cr only", a + "\r" + m + "\r" + d + "\r" + y + "\r", 4, {"Ada", "May", "7", "1999"}},
        {"mixed", a + "\r\n" + m + "\r" + d + "\r\n" + y, 4, {"Ada", "May", "7", "1999"}},
        {"lf only", a + "\n" + m + "\n", 1, {UnscrambleText(a + "\n" + m + "\n"), "", "", ""}},
        {"short", a + "\r\n" + m + "\r\n", 2, {"Ada", "May", "", ""}},
        {"empty", "", 0, {"", "", "", ""}},
        {"five lines",
         a + "\r" + m + "\r" + d + "\r" + y + "\r" + a + "\r",
         4,
         {"Ada", "May", "7", "1999"}},
    };
    for (const Case& c : cases) {
        const ParsedSavedReading parsed = ParseSavedReading(c.bytes);
        EXPECT_EQ(parsed.lineCount, c.lines) << c.name;
        EXPECT_EQ(parsed.lines, c.expected) << c.name;
    }
}

// A line of exactly kMaxSavedLineBytes comes back whole. One byte more, 1500 bytes or 100000 bytes
// all set overlong.
TEST(SavedReadingFile, ALineAsLongAsANameBoxHoldsComesBackWholeAndALongerOneIsRefused) {
    const std::string full(kMaxSavedLineBytes, 'L');
    const SavedReadingLines saved{full, "May", "7", "1999"};
    const ParsedSavedReading whole = ParseSavedReading(FormatSavedReading(saved));
    EXPECT_FALSE(whole.overlong);
    EXPECT_EQ(whole.lines, saved);

    for (const std::size_t length :
         {kMaxSavedLineBytes + 1, std::size_t(1500), std::size_t(100000)}) {
        const ParsedSavedReading parsed =
            ParseSavedReading(FormatSavedReading({std::string(length, 'L'), "May", "7", "1999"}));
        EXPECT_TRUE(parsed.overlong) << length;
    }
    // Over-long in the last line, or without any line ending.
    EXPECT_TRUE(
        ParseSavedReading(FormatSavedReading({"Ada", "May", "7", std::string(300, '9')})).overlong);
    // Ten times kMaxSavedFileRead bytes with no line ending at all is flagged as well, not read as
    // one huge line.
    EXPECT_TRUE(ParseSavedReading(std::string(10 * kMaxSavedFileRead, 'z')).overlong);
}

TEST(SavedReadingFile, EveryNameComesBackExactlyAndEarlierVersionsReadItsStandIn) {
    struct Case {
        const char* name;    // UTF-8, as typed
        const char* standIn; // what the four lines hold, and what earlier versions show
    };
    const Case cases[] = {
        {"Ada Lovelace", "Ada Lovelace"},
        {"Œuvre € Šárka", "Œuvre € Šarka"}, // Œ, € and Š have bytes of 170 or less
        {"José", "Jose"},
        {"María Núñez", "Maria Nunez"},
        {"Müller", "Muller"},
        {"Zoë", "Zoe"},
        {"Françoise Groß", "Francoise Gross"},
        {"Łukasz Wałęsa", "Lukasz Walesa"},
        {"Győző", "Gyozo"},
        {"Иван", "????"},
        {"Ἀλέξανδρος", "??????????"},
        {"Zoe\xCC\x88", "Zoe"}, // e with a combining diaeresis
        {"李小龙 Bruce", "??? Bruce"},
    };
    std::string longest; // 255 characters that fold to two letters each
    for (int i = 0; i < kMaxNameLength; ++i)
        longest += "Æ";
    const ParsedSavedReading back =
        ParseSavedReading(FormatSavedReading(longest, {"", "May", "7", "1999"}));
    EXPECT_FALSE(back.overlong) << "line 1 stays as long as earlier versions read";
    EXPECT_EQ(back.lines[0].size(), kMaxSavedLineBytes);
    EXPECT_TRUE(back.lines[0].starts_with("AEAE"));
    EXPECT_EQ(back.name, longest);
    const SavedReadingLines date{"", "March", "5", "2000"};
    for (const Case& c : cases) {
        // The file must begin with the four lines written for the folded name, so a reader of four
        // lines sees only that name. Whatever follows is the fifth line.
        const std::string file = FormatSavedReading(c.name, date);
        const std::string standIn = Utf8ToWindows1252(c.standIn);
        const std::string fourLines = FormatSavedReading({standIn, "March", "5", "2000"});
        // The four lines are what an earlier version writes for the stand-in, so it reads them
        // as it always has; whatever follows it never reads.
        ASSERT_TRUE(file.starts_with(fourLines)) << c.name;
        const std::string fifth = file.substr(fourLines.size());
        // A fifth line appears only when the name differs from its fold, and when it appears it
        // ends in CR LF.
        EXPECT_EQ(fifth.empty(), std::string_view(c.name) == c.standIn) << c.name;
        EXPECT_TRUE(fifth.empty() || fifth.ends_with("\r\n")) << c.name;
        // Stopping two bytes short skips the unscrambled CR LF, so every other byte of the fifth
        // line must be scrambled (at least 85).
        for (std::size_t at = 0; at + 2 < fifth.size(); ++at)
            EXPECT_GE(static_cast<unsigned char>(fifth[at]), 0x55) << c.name << " byte " << at;

        const ParsedSavedReading parsed = ParseSavedReading(file);
        EXPECT_EQ(parsed.name, c.name);
        EXPECT_EQ(parsed.lines, (SavedReadingLines{standIn, "March", "5", "2000"})) << c.name;
    }
}

TEST(SavedReadingFile, AFifthLineIsTakenOnlyWhenItStillBelongsToTheFirst) {
    const SavedReadingLines date{"", "March", "5", "2000"};
    const std::string jose = FormatSavedReading("José", date);
    const std::string fifth =
        jose.substr(FormatSavedReading({"Jose", "March", "5", "2000"}).size());
    struct Case {
        const char* why;
        std::string bytes;
        std::string name;
    };
    const Case cases[] = {
        {"first line changed since", FormatSavedReading({"Josh", "March", "5", "2000"}) + fifth,
         "Josh"},
        {"not hexadecimal",
         FormatSavedReading({"Jose", "March", "5", "2000"}) + ScrambleText("UTF-8:4A6G") + "\r\n",
         "Jose"},
        {"odd digits", FormatSavedReading({"Jose", "March", "5", "2000"}) + ScrambleText("UTF-8:4"),
         "Jose"},
        {"not UTF-8", // the bytes of "Jos" and a lone E9
         FormatSavedReading({"Jos?", "March", "5", "2000"}) + ScrambleText("UTF-8:4A6F73E9"),
         "Jos?"},
        {"no prefix", FormatSavedReading({"Jose", "March", "5", "2000"}) + ScrambleText("4A6F"),
         "Jose"},
    };
    for (const Case& c : cases) {
        const ParsedSavedReading parsed = ParseSavedReading(c.bytes);
        EXPECT_FALSE(parsed.overlong) << c.why;
        EXPECT_EQ(parsed.name, c.name) << c.why;
    }
    // 0x55 + '0' is a scrambled '0'. With the six-byte prefix, this line runs past
    // kMaxExactNameLineBytes and is flagged.
    EXPECT_TRUE(ParseSavedReading(FormatSavedReading({"Jose", "March", "5", "2000"}) +
                                  ScrambleText("UTF-8:") +
                                  std::string(kMaxExactNameLineBytes, char(0x55 + '0')))
                    .overlong);
}

// All 256 bytes survive Windows1252ToUtf8 and back, including 0x80–0x9F, which map to characters
// such as € and ™. When converting to Windows-1252, characters with no byte (✓, 中) are dropped,
// the spaces around them stay, and the dropped characters are appended to missing in order.
TEST(CodePage, EveryByteSurvivesTheRoundTripAndTheHighControlsMapToTheirCharacters) {
    std::string every;
    for (int code = 0; code < 256; ++code)
        every += static_cast<char>(code);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(every)), every);
    EXPECT_EQ(Windows1252ToUtf8(Bytes({0x80, 0x99, 0xE9})), "\u20AC\u2122\u00E9");
    std::u32string missing;
    EXPECT_EQ(Utf8ToWindows1252("Zo\u00EB \u2713 \u4E2D", &missing), "Zo\xEB  ");
    EXPECT_EQ(missing, U"\u2713\u4E2D");
}

// A Financial reading gives 26 entries: name, date and sun-sign fields first, then from index 13 a
// header and labels ending in CR LF. The last entry is attribute 11's sentence. ComposeReport
// makes 78 runs, three times the entry count. Run 0 is the bold, coloured label and run 1 the
// plain value followed by blank lines.
TEST(FinancialReport, HasItsTwentySixEntriesWithTheDesignedValues) {
    const FinancialReading reading = MakeFinancialReading({"Ada King", 5, 3, 2000});
    const auto entries = FinancialReportEntries(reading);
    ASSERT_EQ(entries.size(), 26u);
    EXPECT_EQ(entries[0].label, "Name: ");
    EXPECT_EQ(entries[0].value, "Ada King");
    EXPECT_EQ(entries[1].value, "March 5, 2000");
    EXPECT_EQ(entries[10].label, "Famous Personalities Born Under this Sign: ");
    EXPECT_EQ(entries[12].label, "Quality: ");
    EXPECT_EQ(entries[13].label, "Financial Profile: \r\n");
    EXPECT_EQ(entries[15].label, "No Worry\r\n");
    EXPECT_EQ(entries[16].label, "Pacts && Contracts\r\n");
    EXPECT_EQ(entries[25].value, reading.Financial.Attributes[11].Sentence);

    const auto runs = ComposeReport(entries);
    ASSERT_EQ(runs.size(), 78u);
    EXPECT_TRUE(runs[0].bold && runs[0].labelColour);
    EXPECT_EQ(runs[1].text, "Ada King\r\n\r\n\r\n");
    EXPECT_FALSE(runs[1].bold || runs[1].labelColour);
    EXPECT_EQ(runs.back().text, "Report Generated By https://www.orbika.example/\r\n\r\n");
}

// A Career reading gives 16 entries: the name with its blanks, the date, the sign, the profile
// text, then twelve attribute sentences from index 4, ending with Planning at 15.
TEST(CareerReport, HasItsSixteenEntriesFromTheReadingAndItsSignsProfile) {
    const CareerReading reading = MakeCareerReading({" Bob ", 5, 7, 1960});
    const auto entries = CareerReportEntries(reading);
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries[0].value, " Bob ");
    EXPECT_EQ(entries[1].value, "July 5, 1960");
    EXPECT_EQ(entries[2].label, "Your Sun Sign: ");
    EXPECT_EQ(entries[2].value, "Cancer");
    EXPECT_EQ(entries[3].label, "Your Career Profile: ");
    // The text keeps its CR LF paragraph breaks, as a report run holds them.
    EXPECT_EQ(entries[3].value, LookUpCareerProfile(ZodiacSign::Cancer).Text);
    EXPECT_NE(entries[3].value.find("\r\n"), std::string::npos);
    EXPECT_EQ(entries[4].label, "Motivation: ");
    EXPECT_EQ(entries[4].value, "You will be motivated only if you know it is feasible.");
    EXPECT_EQ(entries[15].label, "Planning: ");
    EXPECT_EQ(entries[15].value, "You are not very good with planning.");
}

// English dates read "Month D, YYYY" and Spanish ones "D de mes de YYYY". With month 13 the month
// name is empty, leaving " 5, 2000". In Spanish the sign comes from that language's name list, and
// run 2 begins with the credit label with the home page address put in its placeholder.
TEST(Reports, DatesAndLabelsFollowTheLanguage) {
    const BirthData birth{"Ada", 5, 3, 2000};
    EXPECT_EQ(DateOfBirth(birth), "March 5, 2000");
    EXPECT_EQ(DateOfBirth(birth, content::Language::Spanish), "5 de marzo de 2000");
    EXPECT_EQ(DateOfBirth({"Ada", 5, 13, 2000}), " 5, 2000") << "no month, no name";

    const CareerReading reading = MakeCareerReading(birth, content::Language::Spanish);
    const auto entries = CareerReportEntries(reading, content::Language::Spanish);
    EXPECT_EQ(entries[1].value, "5 de marzo de 2000");
    EXPECT_EQ(entries[2].value, content::SignNames(content::Language::Spanish)[11]);
    const auto runs = ComposeReport(entries, content::Language::Spanish);
    EXPECT_TRUE(runs[2].text.starts_with(content::FillPlaceholders(
        content::LabelText(content::Label::ReportCredit, content::Language::Spanish),
        {kHomePageAddress})));
}

// The argument is a signed day count. A reminder is due at 15 or more days either way, not at 14,
// -14 or 0.
TEST(UpdateReminderRule, FifteenDaysApartInEitherDirection) {
    EXPECT_FALSE(IsReminderDue(0));
    EXPECT_FALSE(IsReminderDue(-14));
    EXPECT_TRUE(IsReminderDue(-15));
    EXPECT_FALSE(IsReminderDue(14));
    EXPECT_TRUE(IsReminderDue(15));
}

} // namespace
} // namespace orbika
