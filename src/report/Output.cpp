/*
 * Sends a finished document to a PDF file or to a printer. Both routes set up their device with
 * setPaper and then let paintPages draw on it in millimetres; a failure to write or print ends in
 * an Error with a message for the user. The two print functions share prepare and send. Only
 * printDirectly heeds the path set by redirectPrinter, which stays in force until it is set again.
 */
#include "report/Output.h"

#include "platform/Error.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace report {
namespace {

QString redirectedTo;

/// The layout keeps its own margins, so the device gets none.
void setPaper(QPagedPaintDevice& device, QSizeF paper)
{
    // A label is fed as it reads; only a standard sheet is turned.
    const QPageSize turned(paper.transposed(), QPageSize::Millimeter);
    // Paper of 297 x 210 is turned, since 210 x 297 is a standard size: the device gets upright A4
    // in landscape. A wide label whose turned size matches no standard one keeps its own size, in
    // portrait.
    const bool landscape = paper.width() > paper.height() && turned.id() != QPageSize::Custom;
    device.setPageSize(landscape ? turned : QPageSize(paper, QPageSize::Millimeter));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
}

// Page numbers in `wanted` start at 1, while the loop counts from 0; an empty range means all
// pages. The result is false if the device fails to begin, to add a page or to finish.
bool paintPages(const Document& document, QPagedPaintDevice& device, const QPageRanges& wanted = {})
{
    constexpr double mmPerInch = 25.4;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Makes one painter unit a millimetre: at 600 dots per inch it is 600 / 25.4, about 23.6 dots.
    painter.scale(device.logicalDpiX() / mmPerInch, device.logicalDpiY() / mmPerInch);
    bool first = true;
    for (int page = 0; page < document.pageCount(); ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        // A device begins with its first page open. The flag, rather than the page number, tells
        // when to add one, so that a range starting at page 3 does not begin with an empty sheet.
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        document.paint(painter, page);
    }
    return painter.end();
}

void prepare(QPrinter& printer, const Document& document)
{
    printer.setDocName(document.name());
    // Puts the origin at the corner of the paper instead of the corner of the printable area.
    printer.setFullPage(true);
    setPaper(printer, document.paper());
}

void send(const Document& document, QPrinter& printer)
{
    if (!paintPages(document, printer, printer.pageRanges()) || printer.printerState() == QPrinter::Error)
        throw Error("Yazdırılamadı. Yazıcının açık ve bağlı olduğunu denetleyiniz.");
}

} // namespace

void exportPdf(const Document& document, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter pdf(&file);
        pdf.setTitle(document.name());
        setPaper(pdf, document.paper());
        // paintPages ends the painter, which completes the PDF, before commit puts the file in
        // place. Without a commit, whatever was at `path` stays as it was.
        if (paintPages(document, pdf) && file.commit())
            return;
    }
    throw Error(QString("PDF dosyası yazılamadı: %1\n%2").arg(path, file.errorString()));
}

void printDirectly(const Document& document)
{
    if (document.isBlank())
        return;
    if (redirectedTo.isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty())
        throw Error("Varsayılan yazıcı bulunamadı. Sistem ayarlarından bir yazıcıyı varsayılan yapınız.");
    QPrinter printer(QPrinter::HighResolution);
    // A name ending in .pdf also switches QPrinter to PDF output, so no installed printer is
    // needed.
    if (!redirectedTo.isEmpty())
        printer.setOutputFileName(redirectedTo);
    prepare(printer, document);
    send(document, printer);
}

void printWithDialog(const Document& document, QWidget* owner)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw Error("Kurulu bir yazıcı bulunamadı. Raporu PDF olarak kaydedebilirsiniz.");
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, document);
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(1, document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Choosing another printer brings in that printer's own paper.
    prepare(printer, document);
    send(document, printer);
}

void redirectPrinter(const QString& pdfPath)
{
    redirectedTo = pdfPath;
}

} // namespace report
