#pragma once

// Prints as outside tools read them.

#include <QString>

/// Copies the shipped layouts into the test's program folder, and makes a file there the default printer.
void installLayouts();

/// Exports the preview that is on the screen, closes it and returns the PDF's path. Throws when there is none.
QString previewPdf();
/// The PDF that the last direct print has made. Throws when nothing was printed.
QString printedPdf();

/// What `pdftotext` finds, row by row, with single blanks between the words and "\f" after each page.
/// With ZIRKANO_SCREENSHOTS naming a folder, the PDF is also copied there, under the test's name.
QString pdfText(const QString& path);
/// What `zbarimg` reads from the first page as a 203 dpi label printer would print it; empty for nothing.
QString scanBarcode(const QString& pdfPath);

inline QString previewText()
{
    return pdfText(previewPdf());
}
