/*
 * Builds the entry and result windows of a planet-sign tool from its Tool record. The record's
 * planet part supplies window and control names, captions, the intro text and which body's sign
 * table to use. The entry window collects name and birth date, looks the date up in that table and
 * passes the sign name and interpretation to a result window it creates on first use, then hides
 * itself. The result window shows fixed body and placement lines above the sign and its
 * interpretation.
 */
#include "PlanetSignWindows.h"

#include "birth/BirthEntryControls.h"
#include "content/Language.h"
#include "links/BrandLinks.h"
#include "links/modHelp.h"
#include "platform/Text.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToolHost.h"
#include "widgets/ToolText.h"
#include "widgets/Widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orbika {

namespace {

// Converts a stored name to a QString for use as an object name.
QString Name(std::string_view name) {
    return Q(name);
}

} // namespace

PlanetSignEntryWindow::PlanetSignEntryWindow(ToolHost& host, const Tool& tool)
    : ToolWindow(host, tool.kind, ToolWindowRole::Entry, Name(tool.planet->entryWindow)),
      m_info(*tool.planet) {
    QWidget* page = body();
    // The tool's year range bounds the year list of the birth-entry controls.
    const YearRange years = YearsOf(tool);

    QMenuBar* bar = createMenuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Copied into a std::string because c_str() needs a null-terminated buffer, which a
    // string_view does not promise. The menu command shares the Next button's caption and handler.
    const std::string menuCommand(m_info.menuCommand);
    connect(AddNamedAction(file, menuCommand.c_str(), ToolText(m_info.buttonCaption)),
            &QAction::triggered, this, &PlanetSignEntryWindow::cmdNext_Click);
    connect(AddNamedAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &PlanetSignEntryWindow::cmdExit_Click);
    AddSharedMenus(bar, host.platform(), kPlanetEntryHelpNames, [&host] { host.showAbout(); });

    const content::Language language = content::DisplayLanguage();
    auto* intro =
        MakeLabel(page, QStringLiteral("Label3"), Q(content::ShellTexts(language).*m_info.intro));
    intro->setWordWrap(true);

    auto* details = new QGroupBox(page);
    details->setObjectName(QStringLiteral("fraDetails"));
    m_entry = new BirthEntryControls(details, host.platform(), years.first, years.last,
                                     BirthEntryControls::Arrangement::DayMonthYear);
    m_entry->installLetterFilter();

    auto* next = MakeButton(details, "cmdNext", ToolText(m_info.buttonCaption), this,
                            &PlanetSignEntryWindow::cmdNext_Click);
    // As the default button, Next is pressed by Enter.
    next->setDefault(true);
    auto* exit =
        MakeButton(details, "cmdExit", tr("&Exit"), this, &PlanetSignEntryWindow::cmdExit_Click);
    // Tab order runs from the last birth-entry control to Next, then to Exit.
    QWidget::setTabOrder(m_entry->lastInTabOrder(), next);
    // Enter in the name box asks for the reading, as the button does.
    connect(m_entry->txtName(), &QLineEdit::returnPressed, next, &QPushButton::click);
    QWidget::setTabOrder(next, exit);
    QHBoxLayout* buttons = ButtonRow({next, exit});
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(m_entry->widget());
    detailsLayout->addLayout(buttons);

    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(intro);
    layout->addWidget(details);
    layout->addWidget(
        CreateForumBanner(page, host.platform(), QStringLiteral("Label61"), Q(ForumBannerText())));
    layout->addWidget(CreateBrandFrame(page, host.platform()));
    setBodyWidth(kEntryWindowColumns);
    // Focus starts in the name box.
    m_entry->txtName()->setFocus();
}

PlanetSignResultWindow* PlanetSignEntryWindow::loadResultWindow() {
    // Creates the result window on first use, and again after the previous one was unloaded;
    // otherwise the same window is reused with new text. The host registers each new window.
    if (!m_result || m_result->isUnloaded()) {
        m_result = new PlanetSignResultWindow(host(), ToolOf(kind()), this);
        host().addToolWindow(m_result);
    }
    return m_result;
}

void PlanetSignEntryWindow::cmdNext_Click() {
    // On input that fails validation, the window stays as it is.
    if (!m_entry->validate(ToolOf(kind()).nameRule))
        return;

    // The lists offer only the table's years, so every accepted date has a sign.
    const BirthData birth = m_entry->birthData();
    const auto sign = LookUpSign(TableOf(m_info.body), birth.Year, birth.Month, birth.Day);
    // With no sign, nothing changes and no result window is made.
    if (!sign)
        return;

    PlanetSignResultWindow* result = loadResultWindow();
    const PlanetReadingTexts texts = PlanetReadingTextsOf(m_info, sign, content::DisplayLanguage());
    // The result is filled before the entry window hides and the result is brought into view.
    result->showSign(texts.signName, texts.interpretation);
    hide();
    host().bringIntoView(result);
    // The welcome screen is hidden once a reading is shown.
    host().setWelcomeVisible(false);
}

PlanetSignResultWindow::PlanetSignResultWindow(ToolHost& host, const Tool& tool, ToolWindow* entry)
    : ToolWindow(host, tool.kind, ToolWindowRole::Result, Name(tool.planet->resultWindow)) {
    // Records the entry window that opened this one.
    setEntryWindow(entry);
    const PlanetTool& info = *tool.planet;
    QWidget* page = body();

    QMenuBar* bar = createMenuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddNamedAction(file, "mnuFileBack", tr("&Back")), &QAction::triggered, this,
            &PlanetSignResultWindow::cmdBack_Click);
    connect(AddNamedAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &PlanetSignResultWindow::cmdExit_Click);
    AddSharedMenus(bar, host.platform(), kPlanetResultHelpNames, [&host] { host.showAbout(); });

    const PlanetReadingTexts texts =
        PlanetReadingTextsOf(info, std::nullopt, content::DisplayLanguage());
    auto* frame = new QGroupBox(ToolText(info.frameCaption), page);
    frame->setObjectName(Name(info.frameName));
    auto* bodyLine = MakeLabel(frame, Name(info.bodyLineName), Q(texts.bodyLine));
    QFont bold = bodyLine->font();
    bold.setBold(true);
    bodyLine->setFont(bold);
    auto* placement = MakeLabel(frame, Name(info.placementName), Q(texts.placementLine));
    m_signLabel = MakeLabel(frame, Name(info.signLabelName));
    QFont signFont = bold;
    // The sign name is bold and 1.8 times the body font's point size.
    signFont.setPointSizeF(signFont.pointSizeF() * 1.8);
    m_signLabel->setFont(signFont);
    // Described, not named: a name would stand in for the sign a screen reader should read.
    m_signLabel->setAccessibleDescription(tr("Sign"));
    m_signDesc = MakeLabel(frame, QStringLiteral("lblSignDesc"));
    m_signDesc->setWordWrap(true);
    m_signDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reserves five lines of height, so a short interpretation does not shrink the frame.
    m_signDesc->setMinimumHeight(m_signDesc->fontMetrics().lineSpacing() * 5);
    m_signDesc->setAccessibleDescription(tr("Interpretation"));

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(bodyLine);
    frameLayout->addWidget(placement);
    frameLayout->addWidget(m_signLabel);
    frameLayout->addWidget(m_signDesc);

    auto* back =
        MakeButton(page, "cmdBack", tr("&Back"), this, &PlanetSignResultWindow::cmdBack_Click);
    auto* exit =
        MakeButton(page, "cmdExit", tr("&Exit"), this, &PlanetSignResultWindow::cmdExit_Click);
    QHBoxLayout* buttons = ButtonRow({back, exit});

    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(
        CreateForumBanner(page, host.platform(), QStringLiteral("Label61"), Q(ForumBannerText())));
    layout->addWidget(CreateBrandFrame(page, host.platform()));
    setBodyWidth(kEntryWindowColumns);
}

void PlanetSignResultWindow::showSign(std::string_view sign, std::string_view interpretation) {
    // Sets only the two changing labels; the body and placement lines stay as built.
    m_signDesc->setText(Q(interpretation));
    m_signLabel->setText(Q(sign));
}

} // namespace orbika
