/*
 * Gives each GUI test a fresh main window on the fake platform and drives its controls by object
 * name, as a user would. The window language is chosen only through InstallTranslations. restartIn
 * therefore destroys the window, flushes deferred deletes, installs the language and then runs
 * SetUp again. TearDown puts English back and checks that nothing is left showing. The helpers
 * stop with ASSERT_*, which returns only from the helper, so a test that goes on after a failed
 * click sees the null or unchanged state that follows. openReport chains openTool, enterBirthData
 * and two clicks.
 */
#include "GuiFixture.h"

#include "app/Translations.h"
#include "birth/modBirthData.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>

namespace orbika::test {

// A fatal failure here skips the test body, so no test runs against a window that never became
// exposed.
void GuiTest::SetUp() {
    main = std::make_unique<frmMDI>(platform);
    main->resize(1280, 900);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
}

void GuiTest::restartIn(content::Language language) {
    main.reset();
    // Deletes the objects queued with deleteLater, so nothing of the old window survives into the
    // next one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string code(content::LanguageCode(language));
    // The language's code must resolve back to the same language, or the restart would run in
    // another one.
    ASSERT_EQ(InstallTranslations({QString::fromStdString(code)}), language);
    SetUp();
}

void GuiTest::TearDown() {
    main.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty desktop language list selects English, so the next test starts in English.
    InstallTranslations({});
    // Nothing a test opened may outlive it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
}

void GuiTest::click(const QString& name, QObject* parent) {
    auto* button = find<QAbstractButton>(name, parent);
    ASSERT_NE(button, nullptr);
    // Checked so that a test never presses a button a user could not press.
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    button->click();
}

void GuiTest::trigger(const QString& name, QObject* parent) {
    auto* action = find<QAction>(name, parent);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled() && action->isVisible())
        << name.toStdString() << " cannot be chosen";
    action->trigger();
}

void GuiTest::clickLabel(QWidget* label) {
    ASSERT_NE(label, nullptr);
    // Sends a real mouse press at the label's centre, for labels that react to clicks rather than
    // emitting a signal.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

ToolWindow* GuiTest::openTool(int index) {
    // The button is named "cmdSelectOption_<index>". The last entry of toolWindows() is taken as
    // the window the click opened, and null is returned if no window is loaded.
    main->findChild<QAbstractButton*>(QStringLiteral("cmdSelectOption_%1").arg(index))->click();
    const auto windows = main->toolWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

ToolWindow* GuiTest::toolWindow(const QString& name) const {
    for (ToolWindow* window : main->toolWindows()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

QMdiArea* GuiTest::clientArea() const {
    return main->findChild<QMdiArea*>();
}

QStringList GuiTest::loadedToolWindows() const {
    QStringList names;
    for (ToolWindow* window : main->toolWindows())
        names << window->objectName();
    return names;
}

ToolWindow* GuiTest::openReport(int tool, const QString& name, int day, const QString& month,
                                int year) {
    // Tool 0 leads to the Financial display and save windows, and any other number to the Career
    // ones.
    const bool financial = tool == 0;
    ToolWindow* entry = openTool(tool);
    enterBirthData(entry, name, day, month, year);
    click("cmdProceed", entry);
    // The display window's Print button opens the save window, which holds the report text.
    click("cmdPrint",
          toolWindow(financial ? "frmFinancialAstrologyDisplay" : "frmCareerAstrologyDisplay"));
    return toolWindow(financial ? "frmFinancialAstrologySave" : "frmCareerAstrologySave");
}

void GuiTest::enterBirthData(ToolWindow* entry, const QString& name, int day, const QString& month,
                             int year) {
    ASSERT_NE(entry, nullptr);
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(name);
    auto* date = entry->findChild<QComboBox*>(QStringLiteral("cboDate"));
    auto* months = entry->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    auto* years = entry->findChild<QComboBox*>(QStringLiteral("cboYear"));
    date->setCurrentIndex(date->findText(QString::number(day)));
    // The month by its English name, whatever language the list speaks.
    const auto number = MonthNumber(month.toStdString());
    ASSERT_TRUE(number) << month.toStdString() << " is no month";
    months->setCurrentIndex(*number - 1);
    // The year is selected by its text, because each tool offers its own range of years.
    const int yearIndex = years->findText(QString::number(year));
    ASSERT_GE(yearIndex, 0) << "year " << year << " is not offered";
    years->setCurrentIndex(yearIndex);
}

} // namespace orbika::test
