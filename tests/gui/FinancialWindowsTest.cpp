/*
 * GUI tests drive the financial astrology tool from its entry window to its result window and
 * back. The fixture's `proceed` fills the entry with birth data, presses Proceed and returns the
 * display window. Each test then checks the tabs, labels and text boxes against the reading the
 * main window keeps, or goes back through the entry. `proceed` reuses any loaded entry window, so
 * a test that reads twice must press Back in between. The clipboard test shares state through
 * `platform`, whose clipboard text, ownership flag and clear counter stand in for the system
 * clipboard.
 */
#include "GuiFixture.h"

#include "birth/modBirthData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace orbika::test {
namespace {

class FinancialWindows : public GuiTest {
protected:
    // Reuses the loaded entry window and opens tool 0 only when none is loaded. It returns nullptr
    // while the entry is hidden. It returns whatever display window is loaded after Proceed, so
    // the result can also be null when the entry refuses the data.
    ToolWindow* proceed(const QString& name, int day, const QString& month, int year) {
        ToolWindow* entry = toolWindow("frmFinancialAstrologyMain");
        if (!entry)
            entry = openTool(0);
        // The entry is hidden while its result window shows (see the check below), so a second
        // reading needs Back first.
        if (!entry->isVisible())
            return nullptr;
        enterBirthData(entry, name, day, month, year);
        click("cmdProceed", entry);
        return toolWindow("frmFinancialAstrologyDisplay");
    }

    // Result fields are either single-line or multi-line boxes. A line edit found under the name
    // wins; otherwise the name is looked up as a plain text edit.
    QString box(ToolWindow* window, const char* name) {
        if (auto* line = window->findChild<QLineEdit*>(QLatin1String(name)))
            return line->text();
        return find<QPlainTextEdit>(QLatin1String(name), window)->toPlainText();
    }
};

TEST_F(FinancialWindows, ProceedShowsTheReadingOnTheSunSignTab) {
    // The padded name comes back as "Ada King" in the reading, so the blanks are trimmed; December
    // is stored as month 12.
    ToolWindow* result = proceed("  Ada King  ", 10, "December", 1915);
    ASSERT_NE(result, nullptr);
    const FinancialReading& reading = main->readings().financial;
    EXPECT_EQ(reading.Birth, (BirthData{"Ada King", 10, 12, 1915}));
    EXPECT_EQ(reading.Sign, ZodiacSign::Sagittarius);

    EXPECT_TRUE(result->isVisible());
    EXPECT_FALSE(toolWindow("frmFinancialAstrologyMain")->isVisible());
    EXPECT_FALSE(welcomeVisible());
    EXPECT_EQ(find<QTabWidget>("TS", result)->currentIndex(), 0);
    EXPECT_EQ(find<QTabWidget>("TS", result)->tabText(0), "Sun Sign Profile");
    EXPECT_EQ(find<QTabWidget>("TS", result)->tabText(1), "Financial Profile");
    EXPECT_EQ(find<QLabel>("lblStarSign", result)->text(), "Sagittarius");
    EXPECT_FALSE(find<QLabel>("picSign", result)->pixmap().isNull());
    EXPECT_EQ(box(result, "txtElement"), "Fire");
    EXPECT_EQ(box(result, "txtRulingPlanet"), "Jupiter");
    // The ampersand is expected as a plain character in the box text, as it is in the "Pacts &
    // Contracts" label.
    EXPECT_EQ(box(result, "txtLuckyNumber"), "5 & 7");
    EXPECT_EQ(box(result, "txtCompatibility"), "Aries & Leo");
    EXPECT_EQ(box(result, "txtBirthStone"), "Turquoise");
    EXPECT_EQ(box(result, "txtFamousPersons").toStdString(), reading.SunSign.FamousPersons);
    EXPECT_EQ(box(result, "txtFinancialProfile").toStdString(), reading.Financial.Text);
    EXPECT_EQ(find<QLabel>("lblLabel_2", result)->text(), "Pacts & Contracts");
    EXPECT_EQ(find<QLabel>("lblFinancialProfileAttributes_0", result)->text(),
              "You are very poor at financial planning.");
    for (const char* name : {"txtElement", "txtFinancialProfile", "txtPositiveTraits"})
        EXPECT_TRUE(find<QWidget>(QLatin1String(name), result)->property("readOnly").toBool());
    // The print item on this window is shown but disabled.
    EXPECT_FALSE(find<QAction>("mnuPrint", result)->isEnabled());
    EXPECT_TRUE(find<QAction>("mnuPrint", result)->isVisible());
}

TEST_F(FinancialWindows, EverySignFillsBothPagesWithNothingLeftOfTheSignBefore) {
    // For each sign, reads a date inside it (day 5 of that sign's month). Every field is compared
    // with that sign's own profile, so text left over from the previous sign fails. Back at the
    // end of the loop is needed: without it `proceed` finds the entry hidden and the next ASSERT
    // fails.
    for (const ZodiacSign sign : kSigns) {
        const auto s = std::size_t(sign);
        SCOPED_TRACE(std::string(SignName(sign)));
        ToolWindow* result = proceed("Ada", 5, kMonthInSign[s], 1950);
        ASSERT_NE(result, nullptr);
        SunSignProfile profile;
        StarSignDescription(sign, profile);
        FinancialProfile financial;
        Financial_Profile(sign, financial);
        EXPECT_EQ(find<QLabel>("lblStarSign", result)->text().toStdString(), SignName(sign));
        EXPECT_EQ(box(result, "txtQuality").toStdString(), profile.Quality);
        EXPECT_EQ(box(result, "txtLuckyColor").toStdString(), profile.LuckyColor);
        EXPECT_EQ(box(result, "txtLuckyDay").toStdString(), profile.LuckyDay);
        EXPECT_EQ(box(result, "txtPositiveTraits").toStdString(), profile.PositiveTraits);
        EXPECT_EQ(box(result, "txtNegativeTraits").toStdString(), profile.NegativeTraits);
        EXPECT_EQ(box(result, "txtFinancialProfile").toStdString(), financial.Text);
        // The attribute labels are numbered 0 to 11 and match the profile's twelve sentences in
        // order.
        for (int a = 0; a < 12; ++a) {
            EXPECT_EQ(
                find<QLabel>(QStringLiteral("lblFinancialProfileAttributes_%1").arg(a), result)
                    ->text()
                    .toStdString(),
                financial.Attributes[std::size_t(a)].Sentence);
        }
        click("cmdBack", result);
    }
}

TEST_F(FinancialWindows, BackReturnsToTheEntryAsLeftAndTheNextResultOpensOnTabOne) {
    ToolWindow* result = proceed("Ada", 21, "March", 2000);
    // The second tab is left selected before Back, so the later check that the next result opens
    // on tab 0 shows the tab is reset.
    find<QTabWidget>("TS", result)->setCurrentIndex(1);
    click("cmdBack", result);
    // Runs pending deferred deletions so the result window closed by Back is gone before the
    // loaded windows are listed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ToolWindow* entry = toolWindow("frmFinancialAstrologyMain");
    EXPECT_EQ(loadedToolWindows(), QStringList{"frmFinancialAstrologyMain"});
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(welcomeVisible());
    EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), "Ada");
    EXPECT_EQ(find<QComboBox>("cboDate", entry)->currentText(), "21");
    EXPECT_EQ(find<QComboBox>("cboMonth", entry)->currentText(), "March");
    EXPECT_EQ(find<QComboBox>("cboYear", entry)->currentText(), "2000");

    // One day earlier than the first reading, this date falls in Pisces.
    result = proceed("Ada", 20, "March", 2000);
    EXPECT_EQ(find<QTabWidget>("TS", result)->currentIndex(), 0);
    EXPECT_EQ(find<QLabel>("lblStarSign", result)->text(), "Pisces");

    // Exit from the result returns to the welcome panel and keeps the entry window loaded but
    // hidden.
    trigger("mnuExit", result);
    EXPECT_TRUE(welcomeVisible());
    EXPECT_EQ(loadedToolWindows(), QStringList{"frmFinancialAstrologyMain"});
    EXPECT_FALSE(toolWindow("frmFinancialAstrologyMain")->isVisible());
}

// Mouse actions on the financial paragraph clear the clipboard only while `clipboardOurs` says the
// clipboard holds this program's text; text copied elsewhere must survive.
TEST_F(FinancialWindows, TheFinancialParagraphEmptiesTheClipboardOfItsOwnTextOnly) {
    platform.clipboardText = "copied in another program";
    ToolWindow* result = proceed("Ada", 1, "May", 1980);
    find<QTabWidget>("TS", result)->setCurrentIndex(1);
    QWidget* viewport = find<QPlainTextEdit>("txtFinancialProfile", result)->viewport();
    struct Step {
        const char* what;
        std::function<void(QPoint)> act;
    };
    const Step steps[] = {
        {"move", [&](QPoint at) { QTest::mouseMove(viewport, at); }},
        {"press", [&](QPoint at) { QTest::mousePress(viewport, Qt::LeftButton, {}, at); }},
        {"release", [&](QPoint at) { QTest::mouseRelease(viewport, Qt::LeftButton, {}, at); }},
        {"click", [&](QPoint at) { QTest::mouseClick(viewport, Qt::LeftButton, {}, at); }},
    };
    for (const Step& step : steps) {
        // Resets the clipboard before each action, so each step is judged on its own.
        platform.clipboardText = "copied in another program";
        platform.clipboardOurs = false;
        step.act(QPoint(20, 10));
        EXPECT_EQ(platform.clipboardText, "copied in another program") << step.what;
        platform.clipboardText = "Taurus";
        platform.clipboardOurs = true;
        step.act(QPoint(30, 12));
        EXPECT_EQ(platform.clipboardText, "") << step.what;
    }
    // Exactly one clear per step: the first action of each step, on foreign text, cleared nothing.
    EXPECT_EQ(platform.clipboardClears, int(std::size(steps)));
}

} // namespace
} // namespace orbika::test
