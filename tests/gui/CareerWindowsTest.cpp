/*
 * Drives the career astrology tool through its windows. The fixture's helpers open the entry
 * window or reuse it, type a birth date, press Proceed and look up the result window by its object
 * name, and the tests then read that window's labels. The checks follow the reading stored on the
 * main window into what each label shows. They cover all twelve signs, Back followed by a second
 * Proceed, Exit, and a reading that has no sign. The second Proceed depends on Back leaving the
 * entry window loaded, so the same window is reused.
 */
#include "GuiFixture.h"

#include "birth/modBirthData.h"
#include "career/frmCareerAstrologyDisplay.h"
#include "career/frmCareerAstrologyMain.h"
#include "career/modCareerAstrology.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace orbika::test {
namespace {

class CareerWindows : public GuiTest {
protected:
    // Reuses the loaded entry window, which Back only hides, and opens tool 1 only when none is
    // loaded. Returns whatever result window is found afterwards, so callers compare it with null.
    ToolWindow* proceed(const QString& name, int day, const QString& month, int year) {
        ToolWindow* entry = toolWindow("frmCareerAstrologyMain");
        if (!entry)
            entry = openTool(1);
        enterBirthData(entry, name, day, month, year);
        click("cmdProceed", entry);
        return toolWindow("frmCareerAstrologyDisplay");
    }
    QString label(ToolWindow* window, const QString& name) {
        return find<QLabel>(name, window)->text();
    }
};

// The name is stored with its blanks and the month name becomes 7, so the reading holds the same
// values that were typed. A 5 July date gives Cancer.
TEST_F(CareerWindows, ProceedShowsTheProfileAndKeepsTheNameAsTyped) {
    ToolWindow* result = proceed("  Bob  ", 5, "July", 1960);
    ASSERT_NE(result, nullptr);
    const CareerReading& reading = main->readings().career;
    EXPECT_EQ(reading.Birth, (BirthData{"  Bob  ", 5, 7, 1960}));
    EXPECT_EQ(reading.Sign, ZodiacSign::Cancer);

    // Proceed swaps the windows: the result window is shown, while the entry window and the
    // welcome screen are both hidden.
    EXPECT_TRUE(result->isVisible());
    EXPECT_FALSE(toolWindow("frmCareerAstrologyMain")->isVisible());
    EXPECT_FALSE(welcomeVisible());
    EXPECT_EQ(find<QGroupBox>("Frame1", result)->title(), "Orbika Career Astrology Result");
    EXPECT_EQ(label(result, "lblLabel_0"), "Your Career Profile");
    EXPECT_EQ(label(result, "lblSunSign_0"), "Cancer");
    EXPECT_EQ(label(result, "lblDisplay_0").count('\n'), 2) << "three paragraphs";
    EXPECT_FALSE(label(result, "lblDisplay_0").contains('\r'));
    EXPECT_FALSE(find<QLabel>("picSunSign_0", result)->pixmap().isNull());
    EXPECT_TRUE(find<QAction>("mnuPrint", result)->isEnabled());
    // Showing a result must leave the clipboard alone.
    EXPECT_EQ(platform.clipboardClears, 0);
    EXPECT_FALSE(label(result, "Label14").endsWith('.'));
}

TEST_F(CareerWindows, EveryRowShowsOneOfItsOwnAttributesSentences) {
    for (const ZodiacSign sign : kSigns) {
        const auto s = std::size_t(sign);
        SCOPED_TRACE(std::string(SignName(sign)));
        // The month listed for each sign in kMonthInSign puts day 5 of 1971 inside that sign, and
        // the check below confirms it.
        ToolWindow* result = proceed("Bob", 5, kMonthInSign[s], 1971);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(label(result, "lblSunSign_0").toStdString(), SignName(sign));
        const CareerProfile profile = LookUpCareerProfile(sign);
        // Labels 1 to 12 pair with attribute index k - 1, so label 1 shows the first attribute's
        // caption and sentence.
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(label(result, QStringLiteral("lblLabel_%1").arg(k)).toStdString(),
                      modCareerAstrology::kAttributeLabels[std::size_t(k - 1)]);
            EXPECT_EQ(label(result, QStringLiteral("lblDisplay_%1").arg(k)).toStdString(),
                      profile.Attributes[std::size_t(k - 1)].Sentence);
        }
        const int breaks = label(result, "lblDisplay_0").count('\n');
        // Paragraph breaks per sign index: index 3 has 2 breaks (three paragraphs), indexes 0 and
        // 4 have 1 each, and every other index has none.
        EXPECT_EQ(breaks, s == 3 ? 2 : (s == 0 || s == 4) ? 1 : 0);
        // Back returns to the entry window, so the next pass reuses it.
        click("cmdBack", result);
    }
}

TEST_F(CareerWindows, BackProceedAndExitFollowTheWindowModel) {
    ToolWindow* result = proceed("Bob", 25, "March", 1970);
    EXPECT_EQ(label(result, "lblSunSign_0"), "Aries");
    trigger("mnuBack", result);
    // Delivers pending deferred deletions, so the window closed by Back is really gone before the
    // lookups below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ToolWindow* entry = toolWindow("frmCareerAstrologyMain");
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(find<QLineEdit>("txtName", entry)->text(), "Bob");
    EXPECT_EQ(find<QComboBox>("cboDate", entry)->currentText(), "25");

    ToolWindow* second = proceed("Bob", 25, "February", 1970);
    EXPECT_EQ(label(second, "lblSunSign_0"), "Pisces");
    EXPECT_EQ(label(second, "lblDisplay_0").count('\n'), 0);

    click("cmdExit", second);
    EXPECT_TRUE(welcomeVisible());
    // Exit unloads the result window but keeps the entry window loaded and hidden.
    EXPECT_EQ(loadedToolWindows(), QStringList{"frmCareerAstrologyMain"});
    EXPECT_FALSE(toolWindow("frmCareerAstrologyMain")->isVisible());
}

TEST_F(CareerWindows, AnUnknownSignWritesNothingIntoTheResultWindow) {
    auto* entry = qobject_cast<frmCareerAstrologyMain*>(openTool(1));
    ASSERT_NE(entry, nullptr);
    main->readings().career = MakeCareerReading({"Ada", 5, 0, 2000}); // no month, no sign
    // Builds the result window directly, without Proceed, so the reading that has no sign reaches
    // the display and the labels keep their placeholders.
    auto* result = qobject_cast<frmCareerAstrologyDisplay*>(entry->ensureResultWindow());
    ASSERT_NE(result, nullptr);
    result->DisplayCareerProfile(main->readings().career);
    EXPECT_EQ(label(result, "lblSunSign_0"), "Your Sun Sign");
    EXPECT_EQ(label(result, "lblDisplay_1"), "-");
}

} // namespace
} // namespace orbika::test
