/*
 * Builds the Financial Astrology entry window: an introduction in the display language, a
 * "Personal Details" group holding the shared birth-entry controls with Proceed under them, and
 * the forum banner. Entry, validation and making the reading are left to the ReadingEntryWindow
 * base, which gets the Financial kind and FinancialWindows() so Proceed leads to this tool's
 * result window.
 */
#include "frmFinancialAstrologyMain.h"

#include "birth/BirthEntryControls.h"
#include "content/Language.h"
#include "frmFinancialAstrologyDisplay.h"
#include "links/modBanners.h"
#include "platform/Text.h"
#include "widgets/Widgets.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace orbika {

frmFinancialAstrologyMain::frmFinancialAstrologyMain(ToolHost& host)
    : ReadingEntryWindow(host, ReadingKind::Financial, QStringLiteral("frmFinancialAstrologyMain"),
                         FinancialWindows()) {
    QWidget* page = body();
    auto* intro = MakeLabel(page, QStringLiteral("Label3"),
                            Q(content::ShellTexts(content::DisplayLanguage()).financialIntro));
    intro->setWordWrap(true);

    auto* details = new QGroupBox(tr("Personal Details"), page);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(entry().widget());
    // Proceed comes from the base and sits right-aligned below the entry controls.
    detailsLayout->addWidget(proceedButton(), 0, Qt::AlignRight);

    bodyLayout()->addWidget(intro);
    bodyLayout()->addWidget(details);
    finishLayout(QStringLiteral("Label61"), Q(ForumBannerText()));
}

} // namespace orbika
