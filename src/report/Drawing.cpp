/*
 * Draws items onto a painter that counts in millimetres. Texts and barcode captions go through
 * TextBlock, which lays a text out on a fine pixel grid and scales the result back, so measuring
 * and drawing share one way of breaking lines. drawText() sets a text again at smaller sizes until
 * it fits, while textHeight() measures at the item's full size. drawBarcode() and checkBarcode()
 * build the symbol through the same helper, so both meet the same errors.
 */
#include "report/Drawing.h"

#include "report/Barcode.h"

#include <QPainter>
#include <QTextLayout>

namespace report {
namespace {

constexpr double mmPerPoint = 25.4 / 72;
/// Fonts come in whole pixels only, so text is set on a grid this fine.
constexpr double pixelsPerMm = 40;
/// Between a text and the sides of its box.
constexpr double padding = 0.8;
constexpr double smallestSize = 3;

// The alignments count 0, 1, 2, so a room of 10 gives 0, 5 or 10. A negative room, from content
// larger than its box, spreads the excess the same way.
double offset(Item::Align align, double room)
{
    return room * int(align) / 2;
}

/// A text broken into lines.
class TextBlock {
public:
    TextBlock(const Item& item, QString text, double width, double points)
    {
        QFont font(item.font);
        // A 10 point text is 10 * 25.4 / 72 = 3.53 mm high, which makes 141 pixels. The minimum of
        // 1 is there because Qt refuses a pixel size of 0.
        font.setPixelSize(std::max(1, qRound(points * mmPerPoint * pixelsPerMm)));
        font.setBold(item.bold);
        font.setItalic(item.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        QTextOption option;
        // Plain word wrap leaves a long word wider than the room, which sets tooWide_ and makes
        // drawText() try a smaller size. A growing text, or one at the smallest size, is not
        // shrunk further, so its long words are broken instead.
        option.setWrapMode(item.grows || points <= smallestSize ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                                : QTextOption::WordWrap);
        option.setUseDesignMetrics(true);
        layout_.setFont(font);
        layout_.setTextOption(option);
        layout_.setText(text.remove(u'\r').replace(u'\n', QChar::LineSeparator));
        layout_.setCacheEnabled(true);

        const double room = std::max(1.0, (width - 2 * padding) * pixelsPerMm);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(room);
            line.setPosition({offset(item.align, room - line.naturalTextWidth()), height_});
            height_ += line.height();
            tooWide_ = tooWide_ || line.naturalTextWidth() > room;
        }
        layout_.endLayout();
    }

    double height() const { return height_ / pixelsPerMm; }
    // A single line counts as fitting even if the box is too low for it.
    bool fits(const QRectF& box) const { return !tooWide_ && (layout_.lineCount() == 1 || height() <= box.height()); }

    void draw(QPainter& painter, const Item& item, const QRectF& box) const
    {
        painter.save();
        painter.translate(box.x() + padding, box.y() + offset(item.verticalAlign, box.height() - height()));
        painter.scale(1 / pixelsPerMm, 1 / pixelsPerMm);
        painter.setPen(item.colour);
        layout_.draw(&painter, {});
        painter.restore();
    }

private:
    QTextLayout layout_;
    double height_ = 0;
    bool tooWide_ = false;
};

double captionHeight(const Item& item)
{
    constexpr double lineSpacing = 1.4;
    return item.size * mmPerPoint * lineSpacing;
}

QPainterPath symbolOf(const Item& item, const QRectF& box, const QString& value, double bandWidth)
{
    return barcodeShape(item.kind, value, box.adjusted(0, 0, 0, -captionHeight(item)), bandWidth);
}

} // namespace

double textHeight(const Item& item, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // A text that has grown keeps the air that a single line has in the box.
    const double air = std::clamp(item.box.height() - captionHeight(item), 0.0, 2 * padding);
    // At 10 points captionHeight() is 4.94 mm, so a box 6 mm high adds 1.06 mm of air and one of 4
    // mm adds none.
    return TextBlock(item, text, item.box.width(), item.size).height() + air;
}

void drawText(QPainter& painter, const Item& item, const QRectF& box, const QString& text)
{
    if (item.fill.isValid())
        painter.fillRect(box, item.fill);
    if (text.isEmpty())
        return;
    constexpr double shrinkStep = 0.95;
    // Ten points go to 9.5, 9.03 and so on. The first size at or below smallestSize, here 2.92, is
    // drawn whether it fits or not, which ends the loop.
    for (double points = item.size;; points *= shrinkStep) {
        const TextBlock block(item, text, box.width(), points);
        if (item.grows || block.fits(box) || points <= smallestSize)
            return block.draw(painter, item, box);
    }
}

void drawLine(QPainter& painter, const Item& item, const QRectF& box)
{
    const double thickness = item.size * mmPerPoint;
    QRectF line = box;
    if (box.width() >= box.height())
        line.setHeight(thickness);
    else
        line.setWidth(thickness);
    line.moveCenter(box.center());
    painter.fillRect(line, item.colour);
}

void drawPicture(QPainter& painter, const Item& item, const QRectF& box, const QImage& picture)
{
    if (picture.isNull())
        return;
    const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QSizeF room = box.size() - size;
    const QPointF corner(offset(item.align, room.width()), offset(item.verticalAlign, room.height()));
    painter.drawImage(QRectF(box.topLeft() + corner, size), picture);
}

void drawBarcode(QPainter& painter, const Item& item, const QRectF& box, const QString& value, double bandWidth)
{
    if (value.isEmpty())
        return;
    const QPainterPath symbol = symbolOf(item, box, value, bandWidth);
    painter.fillPath(symbol, item.colour);

    Item caption = item;
    caption.verticalAlign = Item::Align::Start;
    caption.align = Item::Align::Centre;
    caption.grows = false;
    caption.fill = {};
    // Wider by the padding that TextBlock takes off again, so the caption has exactly the width of
    // the symbol.
    QRectF under = symbol.boundingRect().adjusted(-padding, 0, padding, 0);
    // setTop() keeps the bottom where it is, so the height must be set after it.
    under.setTop(under.bottom() + padding / 2);
    under.setHeight(captionHeight(item));
    drawText(painter, caption, under, value);
}

void checkBarcode(const Item& item, const QString& value, double bandWidth)
{
    if (!value.isEmpty())
        symbolOf(item, item.box, value, bandWidth);
}

} // namespace report
