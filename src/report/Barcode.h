#pragma once

#include "report/LayoutModel.h"

#include <QPainterPath>

namespace report {

/// The dark parts of a Code 128 or QR symbol that fills `box`, in millimetres. Bars that would be too thin for a label
/// printer take more of the band's width. Throws for a value that the symbol cannot hold.
QPainterPath barcodeShape(Item::Kind kind, const QString& value, QRectF box, double bandWidth);

} // namespace report
