#include "report/designer/Canvas.h"

#include "platform/Error.h"
#include "report/Drawing.h"

#include <QPainter>
#include <QRegularExpression>

namespace report {
namespace {

const QColor desk(0x8a, 0x93, 0xa3);
const QColor guide(0xc2, 0xc9, 0xd6);
const QColor strip(0xdd, 0xe2, 0xec);

/// "[KOD]" for "[dbFis.KOD]", which no narrow column has room for.
QString withoutDatasets(QString text)
{
    static const QRegularExpression dataset(R"(\bdb\w+\.)");
    return text.remove(dataset);
}

void drawPlaceholder(QPainter& painter, const QRectF& box, const QString& text)
{
    drawText(painter, {.size = 8, .colour = desk, .fill = strip, .align = Item::Align::Centre}, box, text);
}

void drawItem(QPainter& painter, Item item, double bandWidth)
{
    // `item` is a copy, so the draft keeps its own setting while the sample is drawn without
    // growing.
    item.grows = false;
    if (item.kind == Item::Kind::Text)
        return drawText(painter, item, item.box, withoutDatasets(item.text));
    if (item.kind == Item::Kind::Line)
        return drawLine(painter, item, item.box);
    if (item.kind == Item::Kind::Picture)
        return drawPlaceholder(painter, item.box, "Resim\n" + withoutDatasets(item.text));
    try {
        // Fixed digits take the place of the data. When the box cannot hold the code, the error
        // becomes a placeholder, so the rest of the page still gets painted.
        drawBarcode(painter, item, item.box, "1234567890123", bandWidth);
    } catch (const Error&) {
        drawPlaceholder(painter, item.box, "Barkod sığmıyor");
    }
}

} // namespace

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), desk);
    const Layout& layout = draft().layout;
    const int count = int(layout.bands.size());
    // The strip after the last band marks the end of the content. With no bands both corners come
    // from the same place, and the sheet is as high as its two margins.
    const QRectF sheet(stripRect(0).topLeft() - QPointF(0, layout.margins.top() * pixelsPerMm_),
                       stripRect(count).topRight() + QPointF(0, layout.margins.bottom() * pixelsPerMm_));
    painter.fillRect(sheet, Qt::white);
    for (int band = 0; band < count; ++band)
        paintBand(painter, band);
    // Comes after all bands, or a later band would paint over the handles that reach into it.
    paintSelection(painter);
    if (count == 0) {
        painter.setPen(desk);
        painter.drawText(sheet, Qt::AlignCenter, "Rapor boş. \"Bant Ekle\" ile başlayınız.");
    }
}

void Canvas::paintBand(QPainter& painter, int index) const
{
    const Band& band = draft().layout.bands[index];
    const bool isSelected = index == draft().band;
    painter.fillRect(stripRect(index).adjusted(0, 0, 0, -2), isSelected ? palette().highlight() : strip);
    painter.setPen(palette().color(isSelected ? QPalette::HighlightedText : QPalette::Text));
    const QString caption = bandWords[int(band.kind)].name + (band.dataset.isEmpty() ? "" : ": " + band.dataset);
    painter.drawText(stripRect(index).adjusted(6, 0, 0, -2), Qt::AlignVCenter, caption);

    const QRectF area = bandRect(index);
    painter.setPen(guide);
    painter.drawRect(area);
    // The visible mark is 3 pixels thick, in the middle of the 9 that hitAt() takes as the grip.
    painter.fillRect(QRectF(area.center().x() - 16, area.bottom() + 3, 32, 3), guide);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // From here to restore() one unit is a millimetre, measured from the corner of the band, as
    // the boxes of the items are.
    painter.scale(pixelsPerMm_, pixelsPerMm_);
    for (const Item& item : band.items)
        drawItem(painter, item, draft().layout.body().width());
    painter.restore();

    // Drawn after restore() so that the pen is 1 pixel wide; under the scale it would be 4 at the
    // starting zoom.
    painter.setPen(QPen(guide, 1, Qt::DotLine));
    for (const Item& item : band.items) {
        if (item.kind != Item::Kind::Line)
            painter.drawRect(toCanvas(index, item.box));
    }
}

void Canvas::paintSelection(QPainter& painter) const
{
    const QColor accent(0xe0, 0x7b, 0x00);
    painter.setPen(QPen(accent, 2));
    for (const Item& item : draft().selectedItems())
        painter.drawRect(toCanvas(draft().band, item.box));
    for (const auto& [square, edges] : handles())
        painter.fillRect(square, accent);
    painter.setPen(QPen(accent, 1, Qt::DashLine));
    if (!lasso_.isNull())
        painter.drawRect(lasso_);
}

} // namespace report
