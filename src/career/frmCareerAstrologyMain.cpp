/*
 * Builds the Career entry window: a File menu with Exit, the shared menus, and a framed page. The
 * page holds an intro text, the base window's birth-entry controls and the proceed button. No
 * entry checking happens here; the base class receives CareerWindows() as the Career windows'
 * trait.
 */
#include "frmCareerAstrologyMain.h"

#include "birth/BirthEntryControls.h"
#include "content/Language.h"
#include "frmCareerAstrologyDisplay.h"
#include "links/modBanners.h"
#include "links/modHelp.h"
#include "platform/Text.h"
#include "widgets/Widgets.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orbika {

frmCareerAstrologyMain::frmCareerAstrologyMain(ToolHost& host)
    : ReadingEntryWindow(host, ReadingKind::Career, QStringLiteral("frmCareerAstrologyMain"),
                         CareerWindows()) {
    QWidget* page = body();

    QMenuBar* bar = createMenuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Exit closes only this window, through QWidget::close.
    connect(AddNamedAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &QWidget::close);
    // The About action calls back into the host; the lambda captures host by reference, so the
    // host must outlive this menu bar.
    AddSharedMenus(bar, host.platform(), kCareerEntryHelpNames, [&host] { host.showAbout(); });

    auto* frame = new QGroupBox(tr("Personal Details"), page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* details = new QGroupBox(tr("Your Personal Details"), frame);
    details->setObjectName(QStringLiteral("fraDetails1"));
    auto* detailsLayout = new QVBoxLayout(details);
    // The entry controls come from the base window and are placed inside the details box.
    detailsLayout->addWidget(entry().widget());
    auto* intro = MakeLabel(frame, QStringLiteral("Label3"),
                            Q(content::ShellTexts(content::DisplayLanguage()).careerIntro));
    intro->setWordWrap(true);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(intro);
    frameLayout->addWidget(details);
    frameLayout->addWidget(proceedButton(), 0, Qt::AlignRight);

    bodyLayout()->addWidget(frame);
    finishLayout(QStringLiteral("Label14"), Q(CareerForumBannerText()));
}

} // namespace orbika
