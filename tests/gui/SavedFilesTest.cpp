/*
 * GUI tests save a reading from a report window to a file and open it again from an entry window
 * of tool 0 or 1. The `platform` test double answers the file dialogs from `saveAnswers` and
 * `openAnswers`, and records the dialog requests and the message boxes shown. Saved bytes are
 * compared with fixture files under ORBIKA_TEST_DATA. New files go into a temporary folder owned
 * by the fixture. `openFrom` clears the recorded messages before pressing Open, so the checks
 * after it see only what opening said; `saveFrom` clears nothing.
 */
#include "GuiFixture.h"
#include "HostileFiles.h"
#include "birth/modBirthData.h"
#include "content/Language.h"
#include "platform/Text.h"

#include "reports/SavedReadingFiles.h"
#include "reports/modSavedReading.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace orbika::test {
namespace {

// Builds a fixture path from the data folder the build passes in.
QString Fixture(const char* name) {
    return QStringLiteral(ORBIKA_TEST_DATA "/") + name;
}

// An unreadable or missing file gives an empty array, so it compares unequal to any non-empty
// fixture instead of failing here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `dir` is a temporary folder for the files each test writes.
class SavedFiles : public GuiTest {
protected:
    // Makes a reading in tool 0 or 1 and saves it from its report to `path`.
    void saveFrom(int tool, const QString& name, int day, const QString& month, int year,
                  const QString& path) {
        // The save dialog answers with `path`; an empty path answers as a cancelled dialog (see
        // CancellingEitherDialogIsSilent).
        ToolWindow* report = openReport(tool, name, day, month, year);
        platform.saveAnswers = {path};
        click("cmdSave", report);
    }
    // Opens `path` from a fresh entry window of tool 0 or 1.
    ToolWindow* openFrom(int tool, const QString& path) {
        ToolWindow* entry = openTool(tool);
        platform.openAnswers = {path};
        // Only messages raised by this Open are left to check.
        platform.messages.clear();
        click("cmdOpen", entry);
        return entry;
    }
    // A fresh main window whose windows speak `language`.
    QTemporaryDir dir;
};

TEST_F(SavedFiles, FinancialReadingComesBackFromItsFile) {
    // A name beyond any 8-bit code page: the file's name is the system's business, not the codec's.
    const QString path = dir.filePath(QStringLiteral("\u03a9mega \u661f.zod"));
    saveFrom(0, "  Ada King  ", 5, "March", 2000, path);
    ASSERT_EQ(platform.saveRequests.size(), 1);
    EXPECT_EQ(platform.saveRequests[0].title, "Save Your Zodiac Signs Result ....");
    EXPECT_EQ(platform.saveRequests[0].filter, "Rich Text Format (*.zod)");
    EXPECT_EQ(platform.saveRequests[0].defaultSuffix, "zod");
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(ReadAll(path), ReadAll(Fixture("ada-5-march-2000.zod"))) << "byte for byte";

    ToolWindow* entry = openFrom(0, path);
    EXPECT_EQ(platform.openRequests.last().title, "Select the source file");
    EXPECT_EQ(platform.openRequests.last().filter, "Orbika Free Zodiac Signs (*.zod)");
    EXPECT_TRUE(platform.messages.isEmpty());
    // The padded name reopens trimmed in the financial tool, while the career tool keeps its
    // blanks (see CareerReadingKeepsTheBlanksAroundTheName).
    EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), "Ada King");
    ToolWindow* result = toolWindow("frmFinancialAstrologyDisplay");
    ASSERT_NE(result, nullptr);
    // Opening also makes the reading and shows the result window: 5 March 2000 gives Pisces.
    EXPECT_EQ(find<QLabel>("lblStarSign", result)->text(), "Pisces");
    EXPECT_EQ(main->readings().financial.Birth.Year, 2000);
}

// Saved files name the month in English whatever language the windows speak: a reading saved in
// one language opens in the other.
TEST_F(SavedFiles, AReadingSavedInOneLanguageOpensInTheOther) {
    using content::Language;
    // Both directions are tried: saved in Spanish and opened in English, then the reverse.
    const std::pair<Language, Language> ways[] = {{Language::Spanish, Language::English},
                                                  {Language::English, Language::Spanish}};
    for (const auto& [saving, opening] : ways) {
        SCOPED_TRACE(std::string(content::LanguageCode(saving)));
        const QString path =
            dir.filePath(QStringLiteral("ada-%1.zod").arg(Q(content::LanguageCode(saving))));
        // Builds a new main window whose windows speak `saving`.
        restartIn(saving);
        saveFrom(0, "  Ada King  ", 5, "March", 2000, path);
        // Saving in Spanish writes the same bytes as the English fixture.
        EXPECT_EQ(ReadAll(path), ReadAll(Fixture("ada-5-march-2000.zod"))) << "byte for byte";

        restartIn(opening);
        ToolWindow* entry = openFrom(0, path);
        EXPECT_TRUE(platform.messages.isEmpty());
        // Index 2 in the opening language's month list is March, stored as month 3 below.
        EXPECT_EQ(find<QComboBox>("cboMonth", entry)->currentText(),
                  Q(content::MonthNames(opening)[2]));
        ToolWindow* result = toolWindow("frmFinancialAstrologyDisplay");
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(find<QLabel>("lblStarSign", result)->text(),
                  Q(content::SignNames(opening)[std::size_t(ZodiacSign::Pisces)]));
        EXPECT_EQ(main->readings().financial.Birth.Month, 3);
    }
}

// Unlike the financial tool, the career tool saves and reopens the name with its blanks; 5 July
// 1960 reads as Cancer.
TEST_F(SavedFiles, CareerReadingKeepsTheBlanksAroundTheName) {
    const QString path = dir.filePath("bob.cwc");
    saveFrom(1, "  Bob  ", 5, "July", 1960, path);
    EXPECT_EQ(platform.saveRequests[0].title, "Save Your Coworker Compatibility Result ....");
    EXPECT_EQ(ReadAll(path), ReadAll(Fixture("career-blanks.cwc")));
    ToolWindow* entry = openFrom(1, path);
    EXPECT_EQ(platform.openRequests.last().filter, "Orbika Free Coworker Compatibility (*.cwc)");
    EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), "  Bob  ");
    EXPECT_EQ(main->readings().career.Sign, ZodiacSign::Cancer);
    EXPECT_NE(toolWindow("frmCareerAstrologyDisplay"), nullptr);
}

// The report keeps the reading it was opened with. After Back and a new reading for Bob in the
// same tool, saving from the old report still writes Ada's name, month, day and year in that
// order.
TEST_F(SavedFiles, AReportSavesTheReadingItShowsEvenAfterANewReadingInItsTool) {
    for (const int tool : {0, 1}) {
        SCOPED_TRACE(tool);
        ToolWindow* report = openReport(tool, "Ada", 5, "March", 2000);
        const bool financial = tool == 0;
        click("cmdBack",
              toolWindow(financial ? "frmFinancialAstrologyDisplay" : "frmCareerAstrologyDisplay"));
        ToolWindow* entry =
            toolWindow(financial ? "frmFinancialAstrologyMain" : "frmCareerAstrologyMain");
        enterBirthData(entry, "Bob", 7, "July", 1960);
        click("cmdProceed", entry);

        const QString path = dir.filePath(financial ? "shown.zod" : "shown.cwc");
        platform.saveAnswers = {path};
        click("cmdSave", report);
        const QByteArray bytes = ReadAll(path);
        EXPECT_EQ(ParseSavedReading(bytes.toStdString()).lines,
                  (SavedReadingLines{"Ada", "March", "5", "2000"}));
        // Closes the report and runs deferred deletions so the next tool starts without it.
        report->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each bad file gives exactly one error box and leaves the entry empty. The list also has a file
// of the other tool's type for each tool, an upper-case extension, LF-only line endings and a file
// that does not exist.
TEST_F(SavedFiles, FilesThatCannotBeReadBackAreRefusedAndChangeNothing) {
    struct Case {
        int tool;
        const char* fixture;
    };
    for (const Case& c :
         {Case{0, "short-file.zod"}, Case{0, "bad-day.zod"}, Case{0, "year-not-listed.zod"},
          Case{0, "lf-only-endings.zod"}, Case{0, "UPPER-CASE.ZOD"},
          Case{0, "not-written-by-save.zod"}, Case{0, "career-blanks.cwc"},
          Case{1, "ada-5-march-2000.zod"}, Case{0, "no-such-file.zod"}}) {
        SCOPED_TRACE(c.fixture);
        ToolWindow* entry = openFrom(c.tool, Fixture(c.fixture));
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, "Please Check The File.");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(platform.messages[0].title, "Orbika Finance Astrology");
        EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), "");
        EXPECT_EQ(find<QComboBox>("cboMonth", entry)->currentIndex(), 0);
        // Only the entry window is loaded, so no result window was made.
        EXPECT_EQ(loadedToolWindows().size(), 1) << "no reading was made";
    }
}

// Files with CR-only line endings are read, while the LF-only fixture above is refused.
TEST_F(SavedFiles, CrOnlyEndingsOpen) {
    openFrom(0, Fixture("cr-only-endings.zod"));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(main->readings().financial.Birth.Name, "Grace");
    EXPECT_EQ(main->readings().financial.Sign, ZodiacSign::Leo);
}

// The file itself is valid but has an empty name. The message shown is the name check's own, not
// the file error.
TEST_F(SavedFiles, AnEmptyNameLineLetsTheNameCheckSpeak) {
    const QString path = dir.filePath("nameless.zod");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(FormatSavedReading({"", "May", "1", "1950"})));
    file.close();
    openFrom(0, path);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "Please Enter Your Name");
}

// An empty dialog answer means cancelled: no message, and nothing is written to the folder.
TEST_F(SavedFiles, CancellingEitherDialogIsSilent) {
    openFrom(0, QString());
    EXPECT_TRUE(platform.messages.isEmpty());
    saveFrom(0, "Ada", 5, "March", 2000, QString());
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The message names the missing path in native separators, and no file appears there.
TEST_F(SavedFiles, AFailedSaveSaysWhyAndLeavesAnyFileAsItWas) {
    const QString missingFolder = dir.filePath("no-such-folder/ada.zod");
    saveFrom(0, "Ada", 5, "March", 2000, missingFolder);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(missingFolder)));
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A folder standing where the file should go cannot be replaced.
    const QString folder = dir.filePath("taken.zod");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile(folder + "/keep").open(QIODevice::WriteOnly));
    platform.messages.clear();
    platform.saveAnswers = {folder};
    // The report saved from above is still loaded under this name and is reused here.
    click("cmdSave", toolWindow("frmFinancialAstrologySave"));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(QFile::exists(folder + "/keep"));
}

// Each name goes through both tools. A tool's file is overwritten on every round, so each open
// reads the name just saved.
TEST_F(SavedFiles, NamesInAnyAlphabetComeBackExactly) {
    for (const QString& name :
         {QStringLiteral("Zo\u00eb \u00dcnal"), QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez"),
          QStringLiteral("\u0141ukasz Gy\u0151z\u0151"),
          QStringLiteral("\u0418\u0432\u0430\u043d \u0391\u03bd\u03bd\u03b1")}) {
        SCOPED_TRACE(name.toStdString());
        for (const int tool : {0, 1}) {
            const QString path = dir.filePath(tool == 0 ? "name.zod" : "name.cwc");
            saveFrom(tool, name, 5, "March", 2000, path);
            ToolWindow* entry = openFrom(tool, path);
            EXPECT_TRUE(platform.messages.isEmpty());
            EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), name);
        }
    }
}

// The length limit counts characters as seen, so an "e" with a combining accent counts once. A
// paste of kMaxNameLength + 5 such pairs keeps kMaxNameLength pairs, which are 2 * kMaxNameLength
// QChars.
TEST_F(SavedFiles, TheNameBoxCountsCharactersAsTheyAreSeen) {
    ToolWindow* entry = openTool(0);
    auto* name = find<QLineEdit>("txtName", entry);
    QString accented;
    for (int i = 0; i < kMaxNameLength + 5; ++i)
        accented += QStringLiteral("e\u0301");
    for (const QChar c : accented.left(20)) { // typed key by key, marks as keys of their own
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &press);
    }
    EXPECT_EQ(name->text(), accented.left(20)) << "marks typed after their letter stay";
    name->clear();
    name->insert(accented); // as a paste does
    EXPECT_EQ(name->text(), accented.left(2 * kMaxNameLength));
}

TEST_F(SavedFiles, HostileFilesAreRefusedAtOnceAndSavesKeepWhatTheyReplace) {
    HostileFiles files;
    // Each of these is refused at once with the file error and makes no reading.
    std::vector<const char*> unreadable = {"long-name.zod"};
    for (const HostileFiles::NotFile& notFile : HostileFiles::kNotFiles)
        unreadable.push_back(notFile.name);
    for (const char* name : unreadable) {
        SCOPED_TRACE(name);
        openFrom(0, files.qpath(name));
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, "Please Check The File.");
        EXPECT_EQ(loadedToolWindows().size(), 1) << "no reading was made";
    }

    ToolWindow* report = openReport(0, "Grace", 3, "June", 1971);
    auto save = [&](const char* name) {
        platform.messages.clear();
        platform.saveAnswers = {files.qpath(name)};
        click("cmdSave", report);
    };
    const QStringList names = files.names();
    // Saving onto each entry that is not a regular file fails with a message and leaves its mode
    // as it was. The unchanged name list shows no other file was left in the folder.
    for (const HostileFiles::NotFile& notFile : HostileFiles::kNotFiles) {
        SCOPED_TRACE(notFile.name);
        const unsigned before = HostileFiles::Mode(files.path(notFile.name));
        save(notFile.name);
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_TRUE(platform.messages[0].text.startsWith("The reading could not be saved"));
        EXPECT_EQ(HostileFiles::Mode(files.path(notFile.name)), before) << "left as it was";
    }
    EXPECT_EQ(files.names(), names) << "nothing written beside them";

    // Saving onto a read-only file names it, says why, and keeps its content.
    save("read-only.zod");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text,
              QDir::toNativeSeparators(files.qpath("read-only.zod")) +
                  "\nThis file is set to read-only.\nTry again with a different file name.");
    EXPECT_EQ(HostileFiles::Read(files.path("read-only.zod")), "unchanged");
}

TEST_F(SavedFiles, SavesKeepTheModeAndLinkOfWhatTheyReplace) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits, and links need privileges there";
#endif
    HostileFiles files;
    // Opening through a link reads the file it points to, whose name is Ada.
    openFrom(0, files.qpath("link.zod"));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(main->readings().financial.Birth.Name, "Ada");

    ToolWindow* report = openReport(0, "Grace", 3, "June", 1971);
    auto save = [&](const char* name) {
        platform.messages.clear();
        platform.saveAnswers = {files.qpath(name)};
        click("cmdSave", report);
    };
    save("private.zod");
    EXPECT_TRUE(platform.messages.isEmpty());
    // Replacing a file keeps its 0600 permissions.
    EXPECT_EQ(HostileFiles::Permissions(files.path("private.zod")), 0600u);

    save("link.zod");
    EXPECT_TRUE(platform.messages.isEmpty());
    // Saving onto the link keeps it a link and writes through to good.zod, whose content now
    // starts with the scrambled new name.
    EXPECT_TRUE(HostileFiles::IsLink(files.path("link.zod")));
    EXPECT_TRUE(HostileFiles::Read(files.path("good.zod"))
                    .startsWith(QByteArray::fromStdString(ScrambleText("Grace"))));
}

// Setting 300 letters keeps only kMaxNameLength of them. A name of exactly that length then goes
// through Proceed, Print, Save and Open, and must come back whole.
TEST_F(SavedFiles, TheLongestNameTheBoxTakesComesBackWhole) {
    ToolWindow* entry = openTool(1);
    auto* name = find<QLineEdit>("txtName", entry);
    name->setText(QString(300, 'L'));
    EXPECT_EQ(name->text().size(), kMaxNameLength);
    enterBirthData(entry, QString(kMaxNameLength, 'L'), 3, "June", 1971);
    click("cmdProceed", entry);
    click("cmdPrint", toolWindow("frmCareerAstrologyDisplay"));
    const QString path = dir.filePath("long.cwc");
    platform.saveAnswers = {path};
    click("cmdSave", toolWindow("frmCareerAstrologySave"));

    ToolWindow* reopened = openFrom(1, path);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(find<QLineEdit>("txtName", reopened)->text(), QString(kMaxNameLength, 'L'));
}

} // namespace
} // namespace orbika::test
