/*
 * Turns a value into a path of bars or squares that fills a given box. encode() lets zint lay out
 * the symbol in module units; barcodeShape() then checks that the modules come out wide enough,
 * places the box within the band and scales the path into it. A value that cannot be encoded or
 * does not fit throws an Error that quotes it.
 */
#include "report/Barcode.h"

#include "platform/Error.h"

#include <QTransform>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace report {
namespace {

/// Two dots of a 203 dpi printer.
constexpr double thinnestBar = 0.25;
constexpr int qrLevelL = 1;
constexpr int utf8Eci = 26;

Error unfit(const QString& value, const QString& reason)
{
    // Both texts go into one arg() call, so a "%2" inside the value is not taken for a
    // placeholder.
    return Error(QString("\"%1\" barkod olarak yazdırılamıyor: %2").arg(value, reason));
}

/// One unit for each module.
QPainterPath encode(Item::Kind kind, const QString& value)
{
    const bool isQr = kind == Item::Kind::QrCode;
    const QByteArray bytes = value.toUtf8();
    // The sizes agree only for pure ASCII: "ş" is one UTF-16 unit but two bytes.
    const bool isAscii = bytes.size() == value.size();
    if (!isQr && !isAscii)
        throw unfit(value, "Code 128 barkodunda Türkçe harfler ve özel işaretler kullanılamaz.");

    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = isQr ? BARCODE_QRCODE : BARCODE_CODE128;
    symbol->show_hrt = 0;
    // At this scale zint's vector output measures one unit a module, which barcodeShape() needs to
    // compute the least width.
    symbol->scale = 0.5;
    if (isQr) {
        symbol->option_1 = qrLevelL;
        symbol->eci = isAscii ? 0 : utf8Eci;
    }
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Results below ZINT_ERROR are warnings, and the symbol is still used.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), source, int(bytes.size()), 0) >= ZINT_ERROR)
        throw unfit(value, "Değer çok uzun.");

    QPainterPath shape;
    // The rectangles belong to the symbol and go with it, so they are copied into the path.
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        shape.addRect(bar->x, bar->y, bar->width, bar->height);
    return shape;
}

} // namespace

QPainterPath barcodeShape(Item::Kind kind, const QString& value, QRectF box, double bandWidth)
{
    const QPainterPath shape = encode(kind, value);
    const QRectF modules = shape.boundingRect();
    // A symbol of 100 modules needs a width of 25.
    const double narrowest = modules.width() * thinnestBar;
    // Taken before the resizing, which keeps the left edge and so moves the centre.
    const double centre = box.center().x();
    if (kind == Item::Kind::QrCode) {
        const double side = std::min(box.width(), box.height());
        box.setSize({side, side});
    } else {
        // A Code 128 box may grow to the least width, while a QR code has to do with the largest
        // square in its box.
        box.setWidth(std::max(box.width(), narrowest));
    }
    if (narrowest > std::min(box.width(), bandWidth))
        throw unfit(value, "Değer, ayrılan yere okunabilecek biçimde sığmıyor.");
    // Centred as before where possible, else pushed inside the band: a width of 25 around 95 in a
    // band of 100 starts at 75, not 82.5.
    box.moveLeft(std::max(0.0, std::min(centre - box.width() / 2, bandWidth - box.width())));

    QTransform toBox = QTransform::fromTranslate(box.x(), box.y());
    toBox.scale(box.width() / modules.width(), box.height() / modules.height());
    return toBox.map(shape.translated(-modules.topLeft()));
}

} // namespace report
