/*
 * Lays a text document out as an A4 PDF with 15 mm margins, in memory. It then saves the bytes
 * through the same checked, all-or-nothing writer as saved readings. Any failure returns false
 * and, when the caller asks, sets a reason.
 */
#include "ReportPdf.h"

#include "SavedReadingFiles.h"
#include "content/Version.h"
#include "modSavedFileAccess.h"
#include "platform/FileNames.h"
#include "platform/Text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace orbika {

bool WriteReportPdf(const QTextDocument& document, const QString& path, QString* error) {
    // Each failure path becomes a single return that also records the reason.
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QByteArray pdf;
    {
        // The inner scope ends the writer and the buffer before the bytes are checked and written.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        // The same paged output as printing: the document laid out on the printer's page size.
        QPdfWriter writer(&buffer);
        writer.setTitle(
            QCoreApplication::translate("ReportPdf", "Orbika Finance Astrology report"));
        writer.setCreator(QStringLiteral("Orbika Finance Astrology " ORBIKA_VERSION));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        document.print(&writer);
    }
    // An empty byte array means the layout produced no output.
    if (pdf.isEmpty())
        return fail(QCoreApplication::translate("ReportPdf", "The report could not be laid out."));
    // Written as saved readings are: all or nothing, through the one writer.
    const SaveTarget target = CheckSaveTarget(LocalPath(path).string());
    if (!target.error.empty())
        return fail(TranslatedReason(target.error));
    if (const std::string written = WriteFileAtomically(target, pdf.toStdString());
        !written.empty())
        return fail(TranslatedReason(written));
    return true;
}

} // namespace orbika
