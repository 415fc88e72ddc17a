// Saved readings opened as documents: from the command line, from a later start, and the names
// and folders the file dialogs offer.

#include "GuiFixture.h"

#include "app/StartApplication.h"
#include "platform/FileNames.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace orbika::test {
namespace {

// Joins a fixture name to the test data folder that the build passes in.
QString Fixture(const char* name) {
    return QStringLiteral(ORBIKA_TEST_DATA "/") + name;
}

// SuggestedFileName trims blanks, replaces characters a file name cannot hold with underscores,
// prefixes a leading dot, adds the extension and cuts the result to 255 UTF-8 bytes.
TEST(SuggestedFileName, KeepsWhatAFileNameCanHoldAndReplacesTheRest) {
    struct Case {
        const char* why;
        QString name;
        QString expected;
    };
    // Byte check: 251 letters plus ".zod" is exactly 255 bytes. Each accented letter takes two
    // bytes, so 125 of them plus ".zod" is 254 bytes, while 126 would make 256.
    const QString longName(300, u'a');
    const QString longAccented(200, u'é'); // two bytes each in UTF-8
    // When only blanks remain, the result is empty and has no extension either.
    for (const Case& c : {
             Case{"plain name", "Ada King", "Ada King.zod"},
             Case{"blanks around go", "  Bob  ", "Bob.zod"},
             Case{"slash", "AC/DC", "AC_DC.zod"},
             Case{"characters other systems refuse", R"(a\b:c*d?e"f<g>h|i)",
                  "a_b_c_d_e_f_g_h_i.zod"},
             Case{"control characters", QStringLiteral("tab\there\u0001"), "tab_here_.zod"},
             Case{"leading dot would hide the file", "..Ada", "_.Ada.zod"},
             Case{"letters beyond ASCII stay", "Zoë Ångström", "Zoë Ångström.zod"},
             Case{"nothing left", "   ", ""},
             Case{"cut to 255 bytes", longName, QString(251, u'a') + ".zod"},
             Case{"cut between whole characters", longAccented, QString(125, u'é') + ".zod"},
         }) {
        SCOPED_TRACE(c.why);
        const QString suggested = SuggestedFileName(c.name, "zod");
        EXPECT_EQ(suggested, c.expected);
        EXPECT_LE(suggested.toUtf8().size(), 255);
    }
    // Each emoji is four UTF-8 bytes and two UTF-16 units. 62 emoji plus ".zod" make 252 bytes,
    // and a 63rd would pass 255. size() counts UTF-16 units, so the expected length is 2 * 62 + 4
    // = 128.
    EXPECT_EQ(SuggestedFileName(QString::fromUtf8("😀").repeated(120), "zod").size(), 2 * 62 + 4)
        << "a character outside the basic plane is never cut in half";
}

class Desktop : public GuiTest {};

// The slash in the name becomes an underscore, and each save dialog adds its own extension to the
// same name.
TEST_F(Desktop, TheSaveDialogsOfferThePersonsName) {
    ToolWindow* report = openReport(0, "Ada/King", 5, "March", 2000);
    click("cmdSave", report);
    click("cmdSavePdf", report);
    ASSERT_EQ(platform.saveRequests.size(), 2);
    EXPECT_EQ(platform.saveRequests[0].suggestedName, "Ada_King.zod");
    EXPECT_EQ(platform.saveRequests[1].suggestedName, "Ada_King.pdf");
}

// Opening a file directly gives the result that Open would give: the stored sign in the result
// window and the stored name back in the entry field.
TEST_F(Desktop, ASavedReadingOpensInItsToolAsOpenWouldOpenIt) {
    main->openSavedReading(Fixture("ada-5-march-2000.zod"));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(platform.openRequests.isEmpty()) << "no dialog: the file is chosen";
    ToolWindow* result = toolWindow("frmFinancialAstrologyDisplay");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(find<QLabel>("lblStarSign", result)->text(), "Pisces");
    EXPECT_EQ(find<QLineEdit>("txtName", toolWindow("frmFinancialAstrologyMain"))->text(),
              "Ada King");

    // Opening a file for another tool unloads the first tool's windows. The stored name keeps its
    // blanks.
    main->openSavedReading(Fixture("career-blanks.cwc"));
    EXPECT_EQ(toolWindow("frmFinancialAstrologyDisplay"), nullptr) << "one tool at a time";
    EXPECT_NE(toolWindow("frmCareerAstrologyDisplay"), nullptr);
    EXPECT_EQ(main->readings().career.Birth.Name, "  Bob  ");
}

// Every refused file gives one error message. A missing or short .zod file still leaves the
// financial entry window loaded. An upper-case or .txt extension loads nothing, so only the exact
// lower-case extension selects a tool.
TEST_F(Desktop, ARefusedFileGivesOpensMessageAndNothingElse) {
    struct Case {
        const char* fixture;
        QStringList windows; // what is loaded afterwards
    };
    for (const Case& c : {
             Case{"no-such-file.zod", {"frmFinancialAstrologyMain"}},
             Case{"short-file.zod", {"frmFinancialAstrologyMain"}},
             Case{"UPPER-CASE.ZOD", {}},
             Case{"no-such-file.txt", {}},
         }) {
        SCOPED_TRACE(c.fixture);
        // Each case starts with no windows and no messages.
        main->closeAllToolWindows();
        platform.messages.clear();
        main->openSavedReading(Fixture(c.fixture));
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, "Please Check The File.");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(loadedToolWindows(), c.windows);
    }
}

// The file arrives while a message box is modal. Nothing may open until the box is accepted; after
// that the test waits for the financial result to appear.
TEST_F(Desktop, ALaterStartWaitsForAnOpenMessageBoxToClose) {
    QMessageBox box(QMessageBox::Information, "Orbika Finance Astrology", "modal", QMessageBox::Ok,
                    main.get());
    QTimer::singleShot(0, &box, [&] {
        main->laterStart(Fixture("ada-5-march-2000.zod"));
        EXPECT_TRUE(loadedToolWindows().isEmpty()) << "nothing changes under the message box";
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolWindow("frmFinancialAstrologyDisplay"); }));
}

TEST_F(Desktop, AWaitingFileOpensAsSoonAsTheModalDialogSaysItHasClosed) {
    // No time passes: what is posted is delivered, and the file must be open by then.
    auto delivered = [] { QCoreApplication::sendPostedEvents(); };

    QMessageBox box(QMessageBox::Information, "Orbika Finance Astrology", "modal", QMessageBox::Ok,
                    main.get());
    QTimer::singleShot(0, &box, [&] {
        main->laterStart(Fixture("ada-5-march-2000.zod"));
        delivered();
        EXPECT_TRUE(loadedToolWindows().isEmpty()) << "nothing changes under the message box";
        box.accept();
    });
    box.exec();
    delivered();
    EXPECT_NE(toolWindow("frmFinancialAstrologyDisplay"), nullptr) << "after the message box";

    main->closeAllToolWindows();
    // The fake platform calls onModal while the About box is modal, so the file arrives during
    // that dialog.
    platform.onModal = [&](QDialog&) {
        main->laterStart(Fixture("career-blanks.cwc"));
        delivered();
        EXPECT_TRUE(loadedToolWindows().isEmpty()) << "nothing changes under the About box";
    };
    main->showAbout();
    delivered();
    EXPECT_NE(toolWindow("frmCareerAstrologyDisplay"), nullptr) << "after the About box";
}

// A second start hands its file to the running copy and shows nothing. Without a file it hands
// over an empty string and shows the message. When the running copy cannot be reached, the message
// appears even with a file.
TEST(StartApplicationWithFile, ASecondStartHandsItsFileOverAndSaysNothing) {
    FakePlatform platform;
    platform.anotherInstance = true;
    EXPECT_EQ(StartApplication(platform, "/home/ada/ada.zod"), nullptr);
    EXPECT_EQ(platform.handedOver, QStringList{"/home/ada/ada.zod"});
    EXPECT_TRUE(platform.messages.isEmpty());

    platform.handedOver.clear();
    EXPECT_EQ(StartApplication(platform), nullptr);
    EXPECT_EQ(platform.handedOver, QStringList{""}) << "the running copy still comes forward";
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "Application is already running");

    // A running copy that cannot be reached: the second start still says so.
    platform.messages.clear();
    platform.runningInstanceAnswers = false;
    EXPECT_EQ(StartApplication(platform, "/home/ada/ada.zod"), nullptr);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "Application is already running");
}

// The first start opens its file and registers laterStart, which then opens files from later
// starts. Here that is a career reading, whose sign is Cancer.
TEST(StartApplicationWithFile, TheFirstStartOpensItsFileAndListensForLaterOnes) {
    FakePlatform platform;
    auto window = StartApplication(platform, Fixture("ada-5-march-2000.zod"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(window->readings().financial.Sign, ZodiacSign::Pisces);
    ASSERT_TRUE(platform.laterStart);
    platform.laterStart(Fixture("career-blanks.cwc"));
    EXPECT_EQ(window->readings().career.Sign, ZodiacSign::Cancer);
}

} // namespace
} // namespace orbika::test
