// The road of a Financial or Career reading through the core, as both front ends take it: birth
// data to reading, a saved file's name and bytes to birth data, birth data to a file's bytes.

#include "birth/modSunSignProfile.h"
#include "career/modCareerAstrology.h"
#include "financial/modFinancialAstrology.h"
#include "reports/modSavedFileAccess.h"
#include "reports/modSavedReading.h"
#include "reports/modSavedReadingFiles.h"
#include "tools/ReadingState.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbika {
namespace {

// The same birth data goes through both tools. Financial trims blanks around the name
// (financialName) while Career keeps the name as typed, and both must find the same sign and carry
// the profiles the per-sign lookups give for it. Rows cover 20 January as Aquarius, 31 December as
// Capricorn, 29 February of leap year 1904 as Pisces, and an empty name, which passes through
// unrefused.
TEST(ReadingFromBirthData, BothToolsFindTheSignAndItsProfilesAndKeepTheNameByTheirRule) {
    struct Case {
        const char* row;
        // BirthData is aggregate-initialised as name, day, month, year, so {..., 5, 3, 2000} is 5
        // March 2000.
        BirthData birth;
        std::string financialName;
        ZodiacSign sign;
    };
    const Case cases[] = {
        {"blanks trimmed for Financial only",
         {"  Ada King  ", 5, 3, 2000},
         "Ada King",
         ZodiacSign::Pisces},
        {"first day of Aquarius", {"Bob", 20, 1, 1900}, "Bob", ZodiacSign::Aquarius},
        {"last day of the year", {"Cy", 31, 12, 2050}, "Cy", ZodiacSign::Capricorn},
        {"29 February", {"Di", 29, 2, 1904}, "Di", ZodiacSign::Pisces},
        {"an empty name is the check's business", {"", 5, 7, 1960}, "", ZodiacSign::Cancer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const FinancialReading financial = MakeFinancialReading(c.birth);
        // The expected Birth is built from the trimmed name with the original day, month and year,
        // so only the name may change.
        EXPECT_EQ(financial.Birth,
                  (BirthData{c.financialName, c.birth.Day, c.birth.Month, c.birth.Year}));
        EXPECT_EQ(financial.Sign, c.sign);
        // Only Element and FamousPersons of the sun-sign part are checked against a fresh
        // StarSignDescription. The financial profile is compared whole.
        SunSignProfile sunSign;
        StarSignDescription(c.sign, sunSign);
        EXPECT_EQ(financial.SunSign.Element, sunSign.Element);
        EXPECT_EQ(financial.SunSign.FamousPersons, sunSign.FamousPersons);
        FinancialProfile profile;
        Financial_Profile(c.sign, profile);
        EXPECT_EQ(financial.Financial, profile);

        const CareerReading career = MakeCareerReading(c.birth);
        EXPECT_EQ(career.Birth, c.birth) << "the name as typed";
        EXPECT_EQ(career.Sign, c.sign);
        // ASSERT ends this row if the profile is missing, because the next lines dereference it.
        ASSERT_TRUE(career.Profile.has_value());
        EXPECT_EQ(career.Profile->Sign, c.sign);
        EXPECT_EQ(career.Profile->Text, LookUpCareerProfile(c.sign).Text);
        EXPECT_EQ(career.Profile->Attributes, LookUpCareerProfile(c.sign).Attributes);
    }
}

// Month 13 and month 0 lie outside 1..12. Financial then leaves Sign empty and both profiles
// default-constructed. Career leaves both Sign and Profile empty instead of choosing a sign.
TEST(ReadingFromBirthData, AMonthThatIsNoMonthGivesNoSignAndNoProfile) {
    const FinancialReading financial = MakeFinancialReading({"Ada", 5, 13, 2000});
    EXPECT_FALSE(financial.Sign.has_value());
    EXPECT_EQ(financial.SunSign, SunSignProfile{});
    EXPECT_EQ(financial.Financial, FinancialProfile{});
    const CareerReading career = MakeCareerReading({"Ada", 5, 0, 2000});
    EXPECT_FALSE(career.Sign.has_value());
    EXPECT_FALSE(career.Profile.has_value());
}

// ReadingState holds one reading per tool, and MakeReading writes only the one for its
// ReadingKind. The Financial call trims the name and leaves career unset. The Career call leaves
// the financial sign at Pisces. The PowerSign call changes neither, so both names stay as the
// earlier calls left them.
TEST(ReadingFromBirthData, EachToolKeepsOnlyItsOwnReading) {
    const BirthData ada{"  Ada  ", 5, 3, 2000};
    ReadingState state;
    MakeReading(state, ReadingKind::Financial, ada);
    EXPECT_EQ(state.financial.Birth.Name, "Ada");
    EXPECT_FALSE(state.career.Sign.has_value()) << "the Career reading is untouched";
    MakeReading(state, ReadingKind::Career, {"Bob", 5, 7, 1960});
    EXPECT_EQ(state.career.Sign, ZodiacSign::Cancer);
    EXPECT_EQ(state.financial.Sign, ZodiacSign::Pisces);
    MakeReading(state, ReadingKind::PowerSign, ada);
    EXPECT_EQ(state.career.Birth.Name, "Bob") << "a planet-sign tool keeps no reading";
    EXPECT_EQ(state.financial.Birth.Name, "Ada");
}

// Shortens FormatSavedReading, which turns four lines (name, month name, day, year) into the
// scrambled bytes of a saved file.
std::string File(const SavedReadingLines& lines) {
    return FormatSavedReading(lines);
}

// AcceptSavedReading takes the tool, the file's name and its raw bytes. It returns a verdict, the
// four entries as text for the form's lists, and the birth data parsed from them.
TEST(SavedFileAccepted, TheEntriesComeBackAsTheListsShowThem) {
    struct Case {
        const char* row;
        ReadingKind kind;
        const char* fileName;
        std::string bytes;
        BirthEntries entries;
        BirthData birth;
    };
    // Rows cover a name with folders, Career keeping blanks, lines ended by CR alone (built by
    // hand because FormatSavedReading writes CR LF), byte 0xA9 coming back as UTF-8 U+00A9, an
    // empty name, extra lines after the fourth being ignored, and "azod", where the extension is
    // matched as a plain ending without a dot.
    const Case cases[] = {
        {"as Save writes it",
         ReadingKind::Financial,
         "/home/ada/ada.zod",
         File({"Ada King", "March", "5", "2000"}),
         {"Ada King", "March", "5", "2000"},
         {"Ada King", 5, 3, 2000}},
        {"Career keeps the blanks",
         ReadingKind::Career,
         "bob.cwc",
         File({"  Bob  ", "July", "5", "1960"}),
         {"  Bob  ", "July", "5", "1960"},
         {"  Bob  ", 5, 7, 1960}},
        {"CR-only endings",
         ReadingKind::Financial,
         "grace.zod",
         ScrambleText("Grace") + "\r" + ScrambleText("August") + "\r" + ScrambleText("9") + "\r" +
             ScrambleText("1971"),
         {"Grace", "August", "9", "1971"},
         {"Grace", 9, 8, 1971}},
        {"a Windows-1252 name",
         ReadingKind::Financial,
         "x.zod",
         File({"\xA9 Ada", "June", "3", "1971"}),
         {"\u00A9 Ada", "June", "3", "1971"},
         {"\u00A9 Ada", 3, 6, 1971}},
        {"an empty name line",
         ReadingKind::Financial,
         "x.zod",
         File({"", "May", "1", "1950"}),
         {"", "May", "1", "1950"},
         {"", 1, 5, 1950}},
        {"lines after the fourth",
         ReadingKind::Career,
         "x.cwc",
         File({"Ada", "June", "3", "1971"}) + ScrambleText("more") + "\r\n",
         {"Ada", "June", "3", "1971"},
         {"Ada", 3, 6, 1971}},
        {"no dot before the extension",
         ReadingKind::Financial,
         "azod",
         File({"Ada", "June", "3", "1971"}),
         {"Ada", "June", "3", "1971"},
         {"Ada", 3, 6, 1971}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const OpenedFile opened = AcceptSavedReading(c.kind, c.fileName, c.bytes);
        // ASSERT stops a refused row before it compares entries that were never filled.
        ASSERT_EQ(opened.verdict, OpenVerdict::Accepted);
        EXPECT_EQ(opened.entries.name, c.entries.name);
        EXPECT_EQ(opened.entries.month, c.entries.month);
        EXPECT_EQ(opened.entries.day, c.entries.day);
        EXPECT_EQ(opened.entries.year, c.entries.year);
        EXPECT_EQ(opened.birth, c.birth);
    }
}

// Refused rows cover an upper-case extension, the other tool's extension, a ReadingKind with no
// saved file, three lines, no bytes, and LF-only endings, which end no line. They also cover a day
// written "03", day 32, a lower-case month, years 1899 and 2051 outside the year list, and a name
// line one byte over kMaxSavedLineBytes.
TEST(SavedFileRefused, ByItsNameOrByLinesTheListsCannotShow) {
    const std::string good = File({"Ada", "June", "3", "1971"});
    struct Case {
        const char* row;
        ReadingKind kind;
        const char* fileName;
        std::string bytes;
    };
    const Case cases[] = {
        {"upper-case extension", ReadingKind::Financial, "ADA.ZOD", good},
        {"a Career file in Financial", ReadingKind::Financial, "ada.cwc", good},
        {"a Financial file in Career", ReadingKind::Career, "ada.zod", good},
        {"a tool that saves nothing", ReadingKind::LuckySign, "ada.zod", good},
        {"three lines", ReadingKind::Financial, "x.zod",
         ScrambleText("Ada") + "\r\n" + ScrambleText("June") + "\r\n" + ScrambleText("3") + "\r\n"},
        {"no bytes", ReadingKind::Financial, "x.zod", ""},
        {"LF-only endings", ReadingKind::Financial, "x.zod",
         ScrambleText("Ada") + "\n" + ScrambleText("June") + "\n" + ScrambleText("3") + "\n" +
             ScrambleText("1971") + "\n"},
        {"day with a leading zero", ReadingKind::Financial, "x.zod",
         File({"Ada", "June", "03", "1971"})},
        {"day 32", ReadingKind::Career, "x.cwc", File({"Ada", "June", "32", "1971"})},
        {"month in lower case", ReadingKind::Financial, "x.zod",
         File({"Ada", "june", "3", "1971"})},
        {"year before the list", ReadingKind::Financial, "x.zod",
         File({"Ada", "June", "3", "1899"})},
        {"year after the list", ReadingKind::Career, "x.cwc", File({"Ada", "June", "3", "2051"})},
        {"over-long name line", ReadingKind::Financial, "x.zod",
         File({std::string(kMaxSavedLineBytes + 1, 'L'), "June", "3", "1971"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(AcceptSavedReading(c.kind, c.fileName, c.bytes).verdict, OpenVerdict::Refused);
    }
}

// OpenSavedReading starts from a path on disk. A missing .zod file is Unreadable and carries the
// system's reason. A folder named folder.zod is Unreadable with its own sentence. The same missing
// .zod opened in Career is Refused, so the extension is judged before the disk is touched.
// QTemporaryDir removes the folder and its contents when dir goes out of scope.
TEST(SavedFileOnDisk, TheNameIsLookedAtFirstAndOnlyARegularFileIsRead) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zod"));

    const OpenedFile missing = OpenSavedReading(ReadingKind::Financial, folder / "missing.zod");
    EXPECT_EQ(missing.verdict, OpenVerdict::Unreadable);
    EXPECT_EQ(missing.reason, "No such file or directory.");
    const OpenedFile notAFile = OpenSavedReading(ReadingKind::Financial, folder / "folder.zod");
    EXPECT_EQ(notAFile.verdict, OpenVerdict::Unreadable);
    EXPECT_EQ(notAFile.reason, "It is a folder, not a file.");
    EXPECT_EQ(OpenSavedReading(ReadingKind::Career, folder / "missing.zod").verdict,
              OpenVerdict::Refused);
}

// The front ends translate a reason by the sentence it was made from; what the system said
// itself is shown as it is.
TEST(SavedFileReasons, ComeBackAsTheSentenceTheTranslatorsKnow) {
    // ReasonTextOf splits a reason into a translatable sentence with %1 and the detail that fills
    // it. CheckSaveTarget on the folder, and on folder/.., gives fixed sentences with no detail.
    // "Error 1392." fits "Error %1." because its detail is all digits. "Error 12a." and "Error ."
    // do not fit, so they are passed whole as "%1", like the system's own text.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const struct {
        std::string reason;
        std::string_view sentence;
        std::string detail;
    } cases[] = {
        {CheckSaveTarget(folder).error, "It is a folder, not a file.", ""},
        {CheckSaveTarget(folder + "/..").error, "That is not a file name.", ""},
        {"Error 1392.", "Error %1.", "1392"},
        {"Error 12a.", "%1", "Error 12a."},
        {"Error .", "%1", "Error ."},
        {"No such file or directory.", "%1", "No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const ReasonText text = ReasonTextOf(c.reason);
        EXPECT_EQ(text.sentence, c.sentence);
        EXPECT_EQ(text.detail, c.detail);
    }
}

// The tool is read off the ending of the name: ".zod" is Financial and ".cwc" is Career. Because
// only the ending counts, "azod" is Financial. Case matters, and an empty name gives no tool.
TEST(SavedFileKind, IsTheToolWhoseExtensionEndsTheName) {
    EXPECT_EQ(ToolOfSavedFile("/home/ada/ada.zod"), ReadingKind::Financial);
    EXPECT_EQ(ToolOfSavedFile("bob.cwc"), ReadingKind::Career);
    EXPECT_EQ(ToolOfSavedFile("azod"), ReadingKind::Financial);
    EXPECT_EQ(ToolOfSavedFile("ada.ZOD"), std::nullopt);
    EXPECT_EQ(ToolOfSavedFile("ada.txt"), std::nullopt);
    EXPECT_EQ(ToolOfSavedFile(""), std::nullopt);
}

TEST(SavedFileContent, IsTheFourLinesAndComesBackAsItWent) {
    struct Case {
        const char* row;
        BirthData birth;
        SavedReadingLines lines;
        bool fifthLine; // the exact name, for a name the first line cannot hold
    };
    const Case cases[] = {
        {"plain", {"Ada King", 5, 3, 2000}, {"Ada King", "March", "5", "2000"}, false},
        {"blanks kept as given", {"  Bob  ", 5, 7, 1960}, {"  Bob  ", "July", "5", "1960"}, false},
        {"a byte the shift keeps",
         {"\u00A9 Ada", 3, 6, 1971},
         {"\xA9 Ada", "June", "3", "1971"},
         false},
        {"letters the shift cannot keep",
         {"Zo\u00eb \u00dcnal \u2713", 5, 3, 2000},
         {"Zoe Unal ?", "March", "5", "2000"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string content = SaveReadingContent(c.birth);
        EXPECT_EQ(ParseSavedReading(content).lines, c.lines);
        EXPECT_EQ(content == FormatSavedReading(c.lines), !c.fifthLine);
        EXPECT_EQ(AcceptSavedReading(ReadingKind::Career, "x.cwc", content).birth, c.birth)
            << "comes back as it went";
    }
}

// The tool's extension is added only when the file name has none. "ada" gets .zod or .cwc.
// "dir.d/ada" also gets one, since its dot is in the folder. "ada.txt" and "/tmp/ada.cwc" keep
// theirs. Paths naming no file (empty, ".", "dir/.." or a trailing slash) give nullopt.
TEST(SavedFilePathOfTheCommandLine, GetsTheToolsExtensionWhenItHasNone) {
    struct Case {
        ReadingKind kind;
        const char* path;
        std::optional<std::filesystem::path> saved;
    };
    const Case cases[] = {
        {ReadingKind::Financial, "ada", "ada.zod"},
        {ReadingKind::Career, "ada", "ada.cwc"},
        {ReadingKind::Financial, "dir.d/ada", "dir.d/ada.zod"},
        {ReadingKind::Financial, "ada.txt", "ada.txt"},
        {ReadingKind::Career, "/tmp/ada.cwc", "/tmp/ada.cwc"},
        {ReadingKind::Financial, "", std::nullopt},
        {ReadingKind::Financial, ".", std::nullopt},
        {ReadingKind::Financial, "dir/..", std::nullopt},
        {ReadingKind::Career, "dir/", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavedFilePath(c.kind, c.path), c.saved) << c.path;
}

} // namespace
} // namespace orbika
