/*
 * Measures and paints one band of the layout for a given place. The constructor prepares a content
 * and a condition for each item, kept in vectors that share the index of band_.items. measure()
 * and paint() both go through boxes(), so the height set aside and the drawing agree as long as
 * they get the same place.
 */
#include "report/FilledBand.h"

#include "report/Drawing.h"

#include <algorithm>

namespace report {

FilledBand::FilledBand(Band band, const Data& data, double width)
    : band_(std::move(band)), width_(width), condition_(band_.printIf, data)
{
    for (const Item& item : band_.items) {
        topDown_.push_back(contents_.size());
        contents_.emplace_back(item, data);
        itemConditions_.emplace_back(item.printIf, data);
    }
    // boxes() needs the items above an item settled before the item itself. The other vectors keep
    // the layout's order, which is also the painting order.
    std::ranges::stable_sort(topDown_, {}, [this](std::size_t index) { return band_.items[index].box.top(); });
}

std::vector<QRectF> FilledBand::boxes(const Place& place) const
{
    constexpr double tolerance = 0.01;
    std::vector<QRectF> boxes(band_.items.size());
    for (auto at = topDown_.begin(); at != topDown_.end(); ++at) {
        const Item& item = band_.items[*at];
        double push = 0;
        // If a text from 0 to 5 mm grows to 12, an item at 5 moves down by 7. The boxes above
        // already include their own push, so the largest shift is taken and not the sum. Items
        // side by side do not push each other.
        for (auto above = topDown_.begin(); above != at; ++above) {
            if (const double bottom = band_.items[*above].box.bottom(); bottom <= item.box.top() + tolerance)
                push = std::max(push, boxes[*above].bottom() - bottom);
        }
        // An item whose condition fails does not grow, but it still moves and passes the shift on.
        QRectF& box = boxes[*at] = item.box.translated(0, push);
        if (item.kind == Item::Kind::Text && item.grows && itemConditions_[*at].holds(place))
            box.setHeight(std::max(box.height(), textHeight(item, contents_[*at].text(place))));
    }
    return boxes;
}

double FilledBand::measure(const Place& place) const
{
    if (!condition_.holds(place))
        return 0;
    const std::vector<QRectF> grown = boxes(place);
    double growth = 0;
    for (std::size_t index = 0; index < grown.size(); ++index) {
        const Item& item = band_.items[index];
        growth = std::max(growth, grown[index].bottom() - item.box.bottom());
        const bool isCode = item.kind == Item::Kind::Barcode || item.kind == Item::Kind::QrCode;
        // The layout's box will do for the check, because a code is moved but never resized.
        if (isCode && itemConditions_[index].holds(place))
            checkBarcode(item, contents_[index].text(place), width_);
    }
    return band_.height + growth;
}

void FilledBand::paint(QPainter& painter, const Place& place) const
{
    if (!condition_.holds(place))
        return;
    const std::vector<QRectF> grown = boxes(place);
    for (std::size_t index = 0; index < grown.size(); ++index) {
        const Item& item = band_.items[index];
        const Content& content = contents_[index];
        if (!itemConditions_[index].holds(place))
            continue;
        switch (item.kind) {
        case Item::Kind::Text:
            drawText(painter, item, grown[index], content.text(place));
            break;
        case Item::Kind::Line:
            drawLine(painter, item, grown[index]);
            break;
        case Item::Kind::Picture:
            drawPicture(painter, item, grown[index], picture(content.value(place).toBytes()));
            break;
        case Item::Kind::Barcode:
        case Item::Kind::QrCode:
            drawBarcode(painter, item, grown[index], content.text(place), width_);
            break;
        }
    }
}

const QImage& FilledBand::picture(const QByteArray& bytes) const
{
    // Bytes that are no image are kept as a null image, which drawPicture() skips. The returned
    // reference holds only until the next insertion.
    if (!pictures_.contains(bytes))
        pictures_.insert(bytes, QImage::fromData(bytes));
    return pictures_[bytes];
}

} // namespace report
