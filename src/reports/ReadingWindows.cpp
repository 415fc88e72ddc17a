/*
 * Behaviour shared by the two tools' entry and result windows. Proceed validates the birth
 * entries, and MakeReading stores a new reading in the host. The entry window then closes any old
 * result window and builds a fresh one through the trait, which reads the current reading, and
 * hides itself. m_display is a QPointer, so a deleted result window reads as null. The result
 * window's Print reuses the tool's loaded report window, or builds one through the trait.
 */
#include "ReadingWindows.h"

#include "SavedReadingFiles.h"
#include "birth/BirthEntryControls.h"
#include "content/Language.h"
#include "links/BrandLinks.h"
#include "links/modHelp.h"
#include "platform/Text.h"
#include "tools/ReadingState.h"
#include "tools/Tools.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToolHost.h"
#include "widgets/Widgets.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orbika {

ReadingEntryWindow::ReadingEntryWindow(ToolHost& host, ReadingKind kind, const QString& objectName,
                                       const ReadingWindowsTrait& trait)
    : ToolWindow(host, kind, ToolWindowRole::Entry, objectName), m_trait(trait) {
    QWidget* page = body();
    const Tool& tool = ToolOf(kind);
    const YearRange years = YearsOf(tool);
    // The date controls accept only the years of the tool's year range.
    m_entry = new BirthEntryControls(page, host.platform(), years.first, years.last,
                                     BirthEntryControls::Arrangement::MonthDayYear);
    // One whole sentence per tool, so that a translator sees it whole.
    const QString proceed = tool.windows == WindowSet::Career
                                ? tr("&Get My Career Astrology Reading")
                                : tr("&Get My Financial Astrology Reading");
    m_proceed =
        MakeButton(page, "cmdProceed", proceed, this, &ReadingEntryWindow::cmdProceed_Click);
    // Proceed is made the window's default button.
    m_proceed->setDefault(true);
    // Enter in the name box asks for the reading, as the button does.
    connect(m_entry->txtName(), &QLineEdit::returnPressed, m_proceed, &QPushButton::click);

    m_open = MakeButton(page, "cmdOpen", tr("&Open Previously Saved Reading"), this,
                        &ReadingEntryWindow::cmdOpen_Click);
    addKey(QKeySequence::Open, m_open);
}

// Must be called after the tool's window has added its own part, since everything here is appended
// below it. Tab order runs from the last entry control to Proceed, then to Open.
void ReadingEntryWindow::finishLayout(const QString& bannerName, const QString& bannerText) {
    QWidget* page = body();
    QWidget::setTabOrder(m_entry->lastInTabOrder(), m_proceed);
    QWidget::setTabOrder(m_proceed, m_open);
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(m_open, 0, Qt::AlignRight);
    layout->addWidget(CreateForumBanner(page, host().platform(), bannerName, bannerText));
    layout->addWidget(CreateBrandFrame(page, host().platform()));
    setBodyWidth(kEntryWindowColumns);
    m_entry->txtName()->setFocus();
}

// An empty path asks for a file; any other path is read directly. A cancelled or failed open
// returns without touching the entries. A successful one fills the entries and runs Proceed, so
// validation and a new reading follow as if the user had clicked.
void ReadingEntryWindow::openSavedFile(const QString& path) {
    const auto opened = path.isEmpty() ? OpenReading(host().platform(), this, kind())
                                       : OpenReadingFile(host().platform(), this, kind(), path);
    if (!opened)
        return;
    m_entry->setEntries(*opened);
    cmdProceed_Click();
}

ToolWindow* ReadingEntryWindow::loadDisplayWindow() {
    // A new window is built when none was made, when the last one was deleted (the QPointer is
    // then null), or when it reports itself unloaded. Each new window is registered with the host.
    if (!m_display || m_display->isUnloaded()) {
        m_display = m_trait.newResultWindow(host(), this);
        host().addToolWindow(m_display);
    }
    return m_display;
}

void ReadingEntryWindow::cmdProceed_Click() {
    // Invalid entries stop here, before any reading is made.
    if (!m_entry->validate(ToolOf(kind()).nameRule))
        return;
    // The reading must be stored before the new result window is loaded, because that window shows
    // the current reading when it is built.
    MakeReading(host().readings(), kind(), m_entry->birthData(), content::DisplayLanguage());
    // A result window shows the reading it was loaded with: a new reading needs a new one.
    if (m_display)
        m_display->close();
    host().bringIntoView(loadDisplayWindow());
    // The entry window is hidden rather than closed, so it and its entries stay.
    hide();
    host().setWelcomeVisible(false);
}

ReadingResultWindow::ReadingResultWindow(ToolHost& host, ReadingKind kind,
                                         const QString& objectName, ToolWindow* entry,
                                         const ReadingWindowsTrait& trait)
    : ToolWindow(host, kind, ToolWindowRole::Result, objectName), m_trait(trait) {
    // The entry window is recorded first. The File menu items run the same handlers as the buttons
    // made in finishLayout.
    setEntryWindow(entry);
    QMenuBar* bar = createMenuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_mnuPrint = AddNamedAction(file, "mnuPrint", tr("&Print"));
    connect(m_mnuPrint, &QAction::triggered, this, &ReadingResultWindow::cmdPrint_Click);
    connect(AddNamedAction(file, "mnuBack", tr("&Back")), &QAction::triggered, this,
            &ReadingResultWindow::cmdBack_Click);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    connect(AddNamedAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &ReadingResultWindow::cmdExit_Click);
    AddSharedMenus(bar, host.platform(), kResultHelpNames, [&host] { host.showAbout(); });
}

QHBoxLayout* ReadingResultWindow::finishLayout(const QString& bannerName,
                                               const QString& bannerText) {
    QWidget* page = body();
    auto* print =
        MakeButton(page, "cmdPrint", tr("&Print"), this, &ReadingResultWindow::cmdPrint_Click);
    auto* back =
        MakeButton(page, "cmdBack", tr("&Back"), this, &ReadingResultWindow::cmdBack_Click);
    auto* exit =
        MakeButton(page, "cmdExit", tr("E&xit"), this, &ReadingResultWindow::cmdExit_Click);
    addKey(QKeySequence::Print, print);
    // The banner shares the buttons' row: a line less, so that the result fits a 768-pixel-high
    // screen.
    QHBoxLayout* buttons = ButtonRow(
        {print, back, exit}, CreateForumBanner(page, host().platform(), bannerName, bannerText));
    QVBoxLayout* layout = bodyLayout();
    layout->addLayout(buttons);
    layout->addWidget(CreateBrandFrame(page, host().platform()));
    // The page is at least 900 pixels wide.
    page->setMinimumWidth(900);
    return buttons;
}

void ReadingResultWindow::cmdPrint_Click() {
    // There is at most one report per tool. A loaded report is reused; otherwise one is built
    // through the trait for the current reading. Either way, the report is brought into view.
    ToolWindow* report = host().loadedWindow(kind(), ToolWindowRole::Report);
    if (!report) {
        report = m_trait.newReportWindow(host());
        host().addToolWindow(report);
    }
    host().bringIntoView(report);
}

} // namespace orbika
