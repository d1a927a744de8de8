#pragma once

// How items look. The painter counts in millimetres, so screen, PDF and paper break their lines alike.

#include "report/LayoutModel.h"

#include <QImage>

class QPainter;

namespace report {

/// The height that `text` needs in the item's width.
double textHeight(const Item& item, const QString& text);

void drawText(QPainter& painter, const Item& item, const QRectF& box, const QString& text);
void drawLine(QPainter& painter, const Item& item, const QRectF& box);
void drawPicture(QPainter& painter, const Item& item, const QRectF& box, const QImage& picture);
/// The symbol with its value under it; nothing for an empty value.
void drawBarcode(QPainter& painter, const Item& item, const QRectF& box, const QString& value, double bandWidth);
/// Throws what drawBarcode() would.
void checkBarcode(const Item& item, const QString& value, double bandWidth);

} // namespace report
