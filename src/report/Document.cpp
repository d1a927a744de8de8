/*
 * Joins a layout with its data, breaks the result into pages at construction and paints single
 * pages later on request. The bands are all in place before paging starts, because the pages refer
 * to them.
 */
#include "report/Document.h"

#include "platform/Error.h"

#include <QPainter>

namespace report {

Document::Document(QString name, const Layout& layout, Data data)
    : name_(std::move(name)), paper_(layout.paper), body_(layout.body()), data_(std::move(data))
{
    if (body_.isEmpty())
        throw Error("Rapor tasarımındaki kenar boşlukları kağıtta yer bırakmıyor.");
    for (const Band& band : layout.bands)
        bands_.emplace_back(band, data_, body_.width());
    pages_ = buildPages(bands_, data_, body_.height());
}

void Document::paint(QPainter& painter, int page) const
{
    for (const PlacedBand& placed : pages_[page]) {
        painter.save();
        painter.translate(body_.left(), body_.top() + placed.top);
        // `page` counts from 0, the printed number from 1.
        placed.band->paint(painter, {placed.scope.get(), page + 1, pageCount(), printedAt_});
        painter.restore();
    }
}

} // namespace report
