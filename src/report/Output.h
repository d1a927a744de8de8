#pragma once

#include "report/Document.h"

class QWidget;

namespace report {

/// An existing file is replaced only by a complete one.
void exportPdf(const Document& document, const QString& path);
/// On the default printer. A blank document wastes no paper.
void printDirectly(const Document& document);
/// Lets the user choose the printer, the pages and the number of copies.
void printWithDialog(const Document& document, QWidget* owner);

/// Makes a PDF file the default printer, for tests and tools; an empty path ends that.
void redirectPrinter(const QString& pdfPath);

} // namespace report
