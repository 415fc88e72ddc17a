/*
 * Tests the main window shell through the GuiTest fixture: the welcome panel's six tool buttons
 * and captions, opening and closing tool windows, hover underlining, menu and label links, the
 * About box, exit, single-instance startup, and a full cycle for each entry of Tools(). Widgets
 * are reached by object name through fixture helpers such as find, click, trigger, clickLabel and
 * openTool. Effects are read back from the fake platform's recorded URLs, messages and modal
 * dialogs. Several tests flush pending deferred deletions before counting loaded tool windows, so
 * windows removed with deleteLater no longer count.
 */
#include "GuiFixture.h"

#include "app/StartApplication.h"
#include "app/WelcomePanel.h"
#include "birth/modBirthData.h"
#include "content/Language.h"
#include "content/Version.h"
#include "links/PageAddresses.h"
#include "platform/Text.h"
#include "tools/Tools.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>

namespace orbika::test {
namespace {

using ShellTest = GuiTest;

// Builds the QUrl from the view's pointer and explicit size, so the conversion does not depend on
// a terminating zero after the view.
QUrl Url(std::string_view address) {
    return QUrl(QString::fromUtf8(address.data(), qsizetype(address.size())));
}

TEST_F(ShellTest, MainWindowShowsItsToolsAndWelcomePanel) {
    // The expected title is joined with the ORBIKA_VERSION macro at compile time, so the macro
    // must expand to a string literal.
    EXPECT_EQ(main->windowTitle(), "Orbika Finance Astrology v" ORBIKA_VERSION);
    EXPECT_TRUE(welcomeVisible());
    const QStringList captions = {"Financial Astrology", "Career Astrology",
                                  "Zodiac Lucky Sign",   "Zodiac Communication Sign",
                                  "Zodiac Energy Sign",  "Zodiac Power Sign"};
    // Buttons run 0 to 5, but the tool caption labels are offset by three: lblCaption_3 to
    // lblCaption_8 name the tools. For example, i = 0 checks cmdSelectOption_0 and lblCaption_3,
    // both "Financial Astrology"; lblCaption_0 to lblCaption_2 are heading texts.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(find<QAbstractButton>(QStringLiteral("cmdSelectOption_%1").arg(i))->text(),
                  captions[i]);
        EXPECT_EQ(find<QLabel>(QStringLiteral("lblCaption_%1").arg(i + 3))->text(), captions[i]);
    }
    // Two rows of three: Financial, Career, Power above Lucky, Communication, Energy.
    auto pos = [this](int i) {
        return find<QWidget>(QStringLiteral("cmdSelectOption_%1").arg(i))->geometry().topLeft();
    };
    // The top row is 0, 1, 5, left to right; below it, 2 sits under 0, 3 under 1 and 4 under 5.
    EXPECT_EQ(pos(0).y(), pos(1).y());
    EXPECT_EQ(pos(1).y(), pos(5).y());
    EXPECT_LT(pos(0).x(), pos(1).x());
    EXPECT_LT(pos(1).x(), pos(5).x());
    EXPECT_GT(pos(2).y(), pos(0).y());
    EXPECT_EQ(pos(2).x(), pos(0).x());
    EXPECT_EQ(pos(3).x(), pos(1).x());
    EXPECT_EQ(pos(4).x(), pos(5).x());
    EXPECT_EQ(find<QLabel>("lblCaption_0")->text(), "Welcome to Orbika Finance Astrology");
    EXPECT_EQ(find<QLabel>("lblCaption_2")->text(),
              "Orbika Finance Astrology includes the following programs");
    // The mkmoney action exists in the window but starts hidden.
    EXPECT_FALSE(find<QAction>("mkmoney")->isVisible());
}

TEST_F(ShellTest, OpeningAToolClosesEveryWindowOfTheToolBefore) {
    ToolWindow* career = openTool(1);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(career->objectName(), "frmCareerAstrologyMain");
    EXPECT_FALSE(welcomeVisible());
    EXPECT_TRUE(career->isVisible());
    // The career entry window is expected at the top edge of its parent, y = 0.
    EXPECT_EQ(career->y(), 0);

    enterBirthData(career, "Ada", 10, "December", 1915);
    click("cmdProceed", career);
    EXPECT_EQ(loadedToolWindows(),
              QStringList({"frmCareerAstrologyMain", "frmCareerAstrologyDisplay"}));

    ToolWindow* power = openTool(5);
    // Pending deferred deletions are processed first, so the list shows only what survives the
    // switch to another tool.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loadedToolWindows(), QStringList({"frmZodiacPowerSignMain"}));
    EXPECT_FALSE(welcomeVisible());
    EXPECT_EQ(find<QLineEdit>("txtName", power)->text(), "");
}

TEST_F(ShellTest, OpeningTheSameToolAgainStartsAfresh) {
    ToolWindow* first = openTool(0);
    find<QLineEdit>("txtName", first)->setText("Grace");
    ToolWindow* second = openTool(0);
    // A second open gives a new window object, so the name typed into the first ("Grace") is not
    // carried over.
    EXPECT_NE(first, second);
    EXPECT_EQ(loadedToolWindows(), QStringList({"frmFinancialAstrologyMain"}));
    EXPECT_EQ(find<QLineEdit>("txtName", second)->text(), "");
}

TEST_F(ShellTest, ClosingAnEntryWindowShowsTheWelcomePanel) {
    ToolWindow* lucky = openTool(2);
    // Both the Exit button and the window's own close box bring the welcome panel back.
    click("cmdExit", lucky);
    EXPECT_TRUE(welcomeVisible());
    EXPECT_TRUE(loadedToolWindows().isEmpty());

    ToolWindow* financial = openTool(0);
    financial->close(); // its close box
    EXPECT_TRUE(welcomeVisible());
}

TEST_F(ShellTest, ToolCaptionsOpenToolsAndTheOthersDoNothing) {
    // lblCaption_0 to lblCaption_2 are headings and open nothing. lblCaption_6 is tool caption 6 −
    // 3 = 3, Zodiac Communication Sign.
    for (int index : {0, 1, 2}) {
        clickLabel(find<QLabel>(QStringLiteral("lblCaption_%1").arg(index)));
        EXPECT_TRUE(loadedToolWindows().isEmpty());
    }
    clickLabel(find<QLabel>("lblCaption_6"));
    EXPECT_EQ(loadedToolWindows(), QStringList({"frmZodiacCommunicationSignMain"}));
}

TEST_F(ShellTest, TheWelcomePanelSaysWhichToolWasAskedFor) {
    auto* panel = main->findChild<WelcomePanel*>("picMain");
    ASSERT_NE(panel, nullptr);
    // The spy records each toolAsked emission; its first argument carries the ReadingKind the
    // panel asked for.
    QSignalSpy asked(panel, &WelcomePanel::toolAsked);
    for (const Tool& tool : Tools()) {
        SCOPED_TRACE(tool.caption);
        QLabel* caption = nullptr;
        // The caption label is matched by text, not by object name; if several labels match, the
        // last one is used.
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->text() == Q(tool.caption))
                caption = label;
        }
        clickLabel(caption);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.takeFirst().at(0).value<ReadingKind>(), tool.kind);
        ASSERT_EQ(main->toolWindows().size(), 1);
        EXPECT_EQ(main->toolWindows().first()->kind(), tool.kind);
        // Closing every tool window between tools keeps both the spy and the window count at one
        // per pass.
        main->closeAllToolWindows();
    }
}

TEST_F(ShellTest, HoveredToolCaptionsStayUnderlinedUntilTheMouseCrossesThePanel) {
    // lblCaption_5 is Zodiac Lucky Sign (5 − 3 = 2) and lblCaption_7 is Zodiac Energy Sign (7 − 3
    // = 4).
    auto* lucky = find<QLabel>("lblCaption_5");
    auto* energy = find<QLabel>("lblCaption_7");
    QTest::mouseMove(lucky, lucky->rect().center());
    EXPECT_TRUE(lucky->font().underline());
    QTest::mouseMove(energy, energy->rect().center());
    EXPECT_TRUE(lucky->font().underline());
    EXPECT_TRUE(energy->font().underline());
    auto* heading = find<QLabel>("lblCaption_0");
    QTest::mouseMove(heading, heading->rect().center());
    EXPECT_FALSE(heading->font().underline());
    EXPECT_TRUE(energy->font().underline()) << "the heading is no bare panel";

    auto* panel = find<QWidget>("picMain");
    // Point (5, 5) is taken to lie on bare panel, off every label, which is the only move expected
    // to clear the underlines on all nine labels.
    QTest::mouseMove(panel, QPoint(5, 5));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(find<QLabel>(QStringLiteral("lblCaption_%1").arg(i))->font().underline()) << i;
}

TEST_F(ShellTest, MainWindowMenusAndLinksOpenTheirPages) {
    struct Case {
        const char* name;
        std::string_view address;
    };
    for (const Case& c :
         {Case{"mnuOnline", kOnlineHelpPageAddress}, Case{"mnuVisit", kHomePageAddress},
          Case{"mnuUpdate", kDownloadPageAddress}, Case{"mnuDonate", kDonationPageAddress}}) {
        // The recorded URLs are cleared before each case, so each trigger must open exactly one
        // page.
        platform.openedUrls.clear();
        trigger(QLatin1String(c.name));
        EXPECT_EQ(platform.openedUrls, QList<QUrl>{Url(c.address)}) << c.name;
    }
    // Two of these clickable widgets lead to the home page; Label7 leads to the full brand page.
    for (const Case& c :
         {Case{"lblOrbikaBanner", kHomePageAddress}, Case{"Picture6", kHomePageAddress},
          Case{"Label7", kFullBrandPageAddress}}) {
        platform.openedUrls.clear();
        clickLabel(find<QWidget>(QLatin1String(c.name)));
        EXPECT_EQ(platform.openedUrls, QList<QUrl>{Url(c.address)}) << c.name;
    }
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(welcomeVisible());
}

TEST_F(ShellTest, AboutBoxIsModalAndShowsTheSameFromEveryWindowWithAMenu) {
    QStringList aboutTexts;
    // The callback runs while each About box is shown modally. It checks the box's texts, clicks
    // its cobrand label and collects the Label1 text for comparison across windows.
    platform.onModal = [&](QDialog& about) {
        EXPECT_EQ(about.objectName(), "frmAbout");
        EXPECT_EQ(about.windowTitle(), "Orbika Finance Astrology v" ORBIKA_VERSION);
        EXPECT_EQ(about.findChild<QLabel*>("Label2")->text(),
                  "Orbika Finance Astrology v" ORBIKA_VERSION);
        EXPECT_EQ(about.findChild<QLabel*>("lblHomePage")->text(),
                  "Click here to visit " + QString::fromUtf8(kHomePageAddress.data()));
        platform.openedUrls.clear();
        clickLabel(about.findChild<QLabel*>("lblCobrand"));
        EXPECT_EQ(platform.openedUrls, QList<QUrl>{Url(kFullBrandPageAddress)});
        aboutTexts << about.findChild<QLabel*>("Label1")->text();
    };
    // Four About boxes are raised: from the main window, the career entry window, the career
    // result window and tool 3's entry window.
    trigger("mnuAbout");

    ToolWindow* entry = openTool(1);
    trigger("mnuAbout", entry);
    enterBirthData(entry, "Ada", 10, "December", 1915);
    click("cmdProceed", entry);
    trigger("mnuAbout", toolWindow("frmCareerAstrologyDisplay"));
    ToolWindow* planet = openTool(3);
    trigger("mnuAbout", planet);

    ASSERT_EQ(platform.modalDialogs.size(), 4);
    for (const RecordedDialog& dialog : platform.modalDialogs)
        EXPECT_TRUE(dialog.modal);
    EXPECT_EQ(aboutTexts.size(), 4);
    // Counting occurrences of the first text gives 4 only if all four collected texts are
    // identical.
    EXPECT_EQ(aboutTexts.count(aboutTexts.first()), 4);
}

TEST_F(ShellTest, ClosingTheMainWindowClosesEverythingWithoutAPrompt) {
    ToolWindow* entry = openTool(0);
    enterBirthData(entry, "Ada", 10, "December", 1915);
    click("cmdProceed", entry);
    // Exit is triggered from the main menu bar while a tool result window is open, and the shell
    // must close everything without showing any message.
    trigger("mnuExit", main.get()->menuBar());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(loadedToolWindows().isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST(StartApplication, ASecondInstanceSaysSoAndOpensNoWindow) {
    FakePlatform platform;
    platform.anotherInstance = true;
    // A second instance gets no window back; exactly one Information message is shown instead.
    EXPECT_EQ(StartApplication(platform), nullptr);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "Application is already running");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(platform.messages[0].title, "Orbika Finance Astrology");
    // Checks that no top-level widget of this process became visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible());
}

TEST(StartApplication, TheFirstInstanceOpensTheMainWindow) {
    FakePlatform platform;
    auto window = StartApplication(platform);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWelcomeVisible());
    EXPECT_TRUE(platform.messages.isEmpty());
}

// Every tool of the table: its button opens its entry window, a birth date gives a result that
// shows a sign, and closing both windows brings the welcome panel back with nothing left loaded.
TEST_F(ShellTest, EveryToolOpensReadsAndCloses) {
    for (const Tool& tool : Tools()) {
        SCOPED_TRACE(std::string(tool.caption));
        // The button index comes from the tool's kind through IndexOf, so the order of the table
        // and the order of the buttons may differ.
        ToolWindow* entry = openTool(int(IndexOf(tool.kind)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind(), tool.kind);
        EXPECT_EQ(entry->windowTitle(), Q(tool.windowCaption));
        // Only tools that have planet data name their entry window in the table.
        if (tool.planet) {
            EXPECT_EQ(entry->objectName(), Q(tool.planet->entryWindow));
        }
        EXPECT_FALSE(welcomeVisible());

        // The year, and on the next line the proceed button's name, are looked up per tool,
        // because tools differ in both.
        enterBirthData(entry, "Ann", 5, "March", YearOffered(tool));
        click(ProceedButton(tool), entry);
        ToolWindow* result = main->loadedWindow(tool.kind, ToolWindowRole::Result);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isVisible());
        EXPECT_FALSE(entry->isVisible());
        EXPECT_EQ(result->windowTitle(), Q(tool.windowCaption));
        QStringList shownSigns;
        // A label counts as showing a sign when its trimmed text is recognised by SignNamed.
        for (QLabel* label : result->findChildren<QLabel*>()) {
            if (SignNamed(U8(label->text().trimmed())))
                shownSigns << label->text();
        }
        EXPECT_FALSE(shownSigns.isEmpty()) << "the result shows no sign";

        trigger("mnuExit", result);
        // Not every entry window has an Exit; closing it is what its title bar does.
        if (ToolWindow* back = main->loadedWindow(tool.kind, ToolWindowRole::Entry))
            back->close();
        // Deferred deletions are flushed so the closed windows no longer count.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(loadedToolWindows().isEmpty());
        EXPECT_TRUE(welcomeVisible());
    }
}

// A short soak (the long one is bench/soak.cpp): every tool opened, read, reported and closed ten
// times leaves no widget behind.
TEST_F(ShellTest, ToolCyclesLeaveNoWidgetBehind) {
    auto cycle = [&] {
        for (const Tool& tool : Tools()) {
            ToolWindow* entry = openTool(int(IndexOf(tool.kind)));
            enterBirthData(entry, "Ann", 5, "March", YearOffered(tool));
            click(ProceedButton(tool), entry);
            // After proceeding, a tool has two loaded windows, entry and result. For tools without
            // planet data, printing adds a third.
            ASSERT_EQ(loadedToolWindows().size(), 2) << tool.caption;
            if (!tool.planet) {
                click("cmdPrint", main->loadedWindow(tool.kind, ToolWindowRole::Result));
                ASSERT_EQ(loadedToolWindows().size(), 3) << tool.caption;
            }
            main->closeAllToolWindows();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(loadedToolWindows().isEmpty()) << tool.caption;
        }
    };
    cycle(); // the first round makes what Qt keeps for the whole run
    // The baseline is taken after the warm-up round; the same count after ten more rounds means
    // the cycles leave no widgets behind.
    const qsizetype before = QApplication::allWidgets().size();
    for (int round = 0; round < 10; ++round)
        cycle();
    EXPECT_EQ(QApplication::allWidgets().size(), before);
}

// Every text of a tool's entry window is shown whole in each language, though the longer texts
// of one language want more room than the window's fixed width gives.
TEST_F(ShellTest, EntryWindowsShowTheirWrappedTextsWholeInEveryLanguage) {
    for (const content::Language language : content::kLanguages) {
        content::SetDisplayLanguage(language);
        for (const Tool& tool : Tools()) {
            SCOPED_TRACE(std::string(content::LanguageCode(language)) + " " +
                         std::string(tool.caption));
            ToolWindow* entry = openTool(int(IndexOf(tool.kind)));
            ASSERT_NE(entry, nullptr);
            for (const QLabel* label : entry->findChildren<QLabel*>()) {
                // Only visible word-wrapped labels are checked. A height at least heightForWidth
                // at the current width means the wrapped text fits whole.
                if (label->isVisible() && label->wordWrap()) {
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                        << label->objectName().toStdString();
                }
            }
            entry->close();
        }
    }
    // The display language is put back to English so later tests see the English captions.
    content::SetDisplayLanguage(content::Language::English);
}

} // namespace
} // namespace orbika::test
