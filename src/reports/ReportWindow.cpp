/*
 * The report windows. Each holds a read-only text view filled with composed runs, Save, Save as
 * PDF and Print buttons, and a banner and brand frame. The Financial and Career windows compose
 * their runs in the display language at construction and keep the reading's birth data. The window
 * therefore shows and saves that reading even after the tool makes a new one. Print and PDF both
 * work from a PaperCopy of the document. Closing a report brings the tool's result window back.
 */
#include "ReportWindow.h"

#include "ReportColours.h"
#include "ReportPdf.h"
#include "SavedReadingFiles.h"
#include "content/Language.h"
#include "links/BrandLinks.h"
#include "links/modBanners.h"
#include "modRTB.h"
#include "platform/ClipboardEmptier.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tools/ReadingState.h"
#include "widgets/LinkLabel.h"
#include "widgets/Messages.h"
#include "widgets/ToolHost.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orbika {

namespace {

QColor ToQColor(RgbColour colour) {
    // The colour is built from its three channels and stays fully opaque.
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

ReportWindow::ReportWindow(ToolHost& host, ReadingKind kind, const QString& objectName,
                           const QString& bannerName, const QString& bannerText,
                           const std::vector<ReportRun>& runs, BirthData saved)
    : ToolWindow(host, kind, ToolWindowRole::Report, objectName), m_saved(std::move(saved)) {
    QWidget* page = body();

    m_rtb = new QTextEdit(page);
    m_rtb->setObjectName(QStringLiteral("RTB"));
    m_rtb->setAccessibleName(tr("Report"));
    // Read-only but selectable; the report is composed, not edited.
    m_rtb->setReadOnly(true);
    m_rtb->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                   Qt::LinksAccessibleByMouse);
    m_rtb->setAcceptRichText(false);
    m_rtb->setMinimumSize(640, 320);
    // 9.75-point Verdana is set both as the document default and as the current format. Runs
    // inserted later take this font unless their format says otherwise.
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    verdana.setBold(false);
    verdana.setItalic(false);
    m_rtb->document()->setDefaultFont(verdana);
    m_rtb->setCurrentFont(verdana);
    EmptyClipboardOnUse(m_rtb, host.platform());
    InstallLinkHandler(m_rtb, host.platform());

    auto* save = MakeButton(page, "cmdSave", tr("&Save"), this, &ReportWindow::cmdSave_Click);
    auto* savePdf =
        MakeButton(page, "cmdSavePdf", tr("Save as P&DF"), this, &ReportWindow::cmdSavePdf_Click);
    auto* print = MakeButton(page, "cmdPrint", tr("&Print"), this, &ReportWindow::cmdPrint_Click);
    QHBoxLayout* buttons = ButtonRow({save, savePdf, print});
    addKey(QKeySequence::Save, save);
    addKey(QKeySequence::Print, print);
    buttons->setObjectName(QStringLiteral("buttonRow"));

    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(m_rtb, 1);
    layout->addLayout(buttons);
    layout->addWidget(CreateForumBanner(page, host.platform(), bannerName, bannerText));
    layout->addWidget(CreateBrandFrame(page, host.platform()));

    // The runs are filled in after the layout is built. The cursor then moves to the start, so the
    // view opens on the top of the report.
    InsertReportRuns(*m_rtb->document(), runs);
    FollowPalette(m_rtb);
    m_rtb->moveCursor(QTextCursor::Start);
}

void InsertReportRuns(QTextDocument& document, const std::vector<ReportRun>& runs) {
    QTextCursor cursor(&document);
    // The runs are appended after any text the document already holds.
    cursor.movePosition(QTextCursor::End);
    for (const ReportRun& run : runs) {
        // Each run starts from a fresh format, so that bold or colour never carries over. For
        // example, a bold label run followed by a plain run gives bold, then normal text.
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        SetDesignedColour(format,
                          ToQColor(run.labelColour ? kReportLabelColour : kReportTextColour));
        // A CR LF in a run is a paragraph break in the document.
        cursor.insertText(Q(run.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          format);
    }
}

void ReportWindow::cmdPrint_Click() {
    QTextCursor cursor = m_rtb->textCursor();
    cursor.clearSelection();
    m_rtb->setTextCursor(cursor);
    QString reason;
    // The reason comes from the platform's print and is shown below the general message.
    if (!host().platform().print(*PaperCopy(*m_rtb->document()), &reason)) {
        ShowMessage(host().platform(), this,
                    U8(tr("The report could not be printed.\n%1").arg(reason)), MessageIcon::Error);
    }
}

void ReportWindow::cmdSave_Click() {
    // This saves the birth data given at construction, not the tool's current reading.
    SaveReading(host().platform(), this, kind(), m_saved);
}

void ReportWindow::cmdSavePdf_Click() {
    Platform& platform = host().platform();
    // The suggested name comes from the person's name. When nothing usable is left it is empty,
    // and the dialog then selects no file.
    const QString path = platform.saveFileName(
        this, {tr("Save Report as PDF"), tr("PDF documents (*.pdf)"), QStringLiteral("pdf"),
               SuggestedFileName(Q(m_saved.Name), QStringLiteral("pdf"))});
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QString reason;
    if (!WriteReportPdf(*PaperCopy(*m_rtb->document()), path, &reason)) {
        ShowMessage(platform, this,
                    U8(tr("The report could not be saved to \"%1\".\n%2")
                           .arg(QDir::toNativeSeparators(path), reason)),
                    MessageIcon::Error);
    }
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    // The base class decides first. If it refused the close, nothing below runs.
    ToolWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The link handler is removed only when it points at this view, so a handler set by another
    // window stays.
    if (LinkHandlerTarget() == m_rtb)
        RemoveLinkHandler();
    // Closing the report brings the tool's result window back: the one that is loaded, whichever
    // opened the report, or a new one from the entry window when Back or Exit closed it
    // meanwhile. Not when the whole tool is being closed.
    if (host().closingAllTools())
        return;
    // The loaded result window comes first. If none is loaded, the entry window's
    // ensureResultWindow builds one from the current reading. If neither exists, nothing is shown.
    ToolWindow* result = host().loadedWindow(kind(), ToolWindowRole::Result);
    if (!result) {
        if (ToolWindow* entry = host().loadedWindow(kind(), ToolWindowRole::Entry))
            result = entry->ensureResultWindow();
    }
    if (result)
        host().bringIntoView(result);
}

// The runs are composed from the reading in the current display language, and the reading's birth
// data is kept for Save.
frmFinancialAstrologySave::frmFinancialAstrologySave(ToolHost& host,
                                                     const FinancialReading& reading)
    : ReportWindow(host, ReadingKind::Financial, QStringLiteral("frmFinancialAstrologySave"),
                   QStringLiteral("Label61"), Q(ForumBannerText()),
                   ComposeReport(FinancialReportEntries(reading, content::DisplayLanguage()),
                                 content::DisplayLanguage()),
                   reading.Birth) {}

// As for the Financial report, but with the Career entries and banner.
frmCareerAstrologySave::frmCareerAstrologySave(ToolHost& host, const CareerReading& reading)
    : ReportWindow(host, ReadingKind::Career, QStringLiteral("frmCareerAstrologySave"),
                   QStringLiteral("Label14"), Q(CareerForumBannerText()),
                   ComposeReport(CareerReportEntries(reading, content::DisplayLanguage()),
                                 content::DisplayLanguage()),
                   reading.Birth) {}

} // namespace orbika
