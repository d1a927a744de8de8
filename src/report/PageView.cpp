/*
 * Shows the pages of a document in one scrolling column. No page positions are stored: painting
 * and scrolling both derive them from the scroll bar and pitch. A move of a scroll bar comes back
 * through scrollContentsBy, which finds the current page, repaints and emits `changed`. A new zoom
 * or window size must go through updateScrollBars first, because its ranges limit where the view
 * can scroll.
 */
#include "report/PageView.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace report {
namespace {

constexpr int gap = 14;
constexpr int smallestZoom = 25;
constexpr int largestZoom = 500;
constexpr int zoomStep = 25;

} // namespace

PageView::PageView(std::shared_ptr<const Document> document) : document_(std::move(document))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(3 * gap);
    horizontalScrollBar()->setSingleStep(3 * gap);
}

QSizeF PageView::paperAt(int percent) const
{
    // Takes the screen as 96 pixels to the inch, so that 210 mm are about 794 pixels at 100
    // percent.
    constexpr double pixelsPerMm = 96 / 25.4;
    return document_->paper() * pixelsPerMm * percent / 100;
}

int PageView::pitch() const
{
    // Rounded up to whole pixels, so that page tops fall on exact multiples: a height of 1122.5
    // gives 1123 + 14 = 1137.
    return int(std::ceil(paperAt(zoom_).height())) + gap;
}

void PageView::setZoom(int percent)
{
    // Measured in pages, not pixels, so that a view 2.5 pages down stays there. It must be read
    // before `zoom_` changes, since pitch depends on it.
    const double position = double(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(percent, smallestZoom, largestZoom);
    updateScrollBars();
    verticalScrollBar()->setValue(qRound(position * pitch()));
    viewport()->update();
    emit changed();
}

void PageView::zoomBy(int steps)
{
    // Goes to the nearest multiple of 25 first: from 110, one step up gives 125 and one step down
    // gives 75.
    setZoom((qRound(double(zoom_) / zoomStep) + steps) * zoomStep);
}

void PageView::fitPage()
{
    const QSizeF room = viewport()->size() - QSize(2 * gap, 2 * gap);
    // Kept because setZoom may scroll, and scrolling changes `page_`.
    const int page = page_;
    setZoom(int(100 * paperAt(100).scaled(room, Qt::KeepAspectRatio).width() / paperAt(100).width()));
    showPage(page);
}

void PageView::fitWidth()
{
    setZoom(int(100 * (viewport()->width() - 2 * gap) / paperAt(100).width()));
}

void PageView::showPage(int page)
{
    page = std::clamp(page, 0, document_->pageCount() - 1);
    // Runs scrollContentsBy if the value changes, and that sets `page_` from the scroll position.
    // The wanted page is therefore stored afterwards.
    verticalScrollBar()->setValue(page * pitch());
    // The last pages may all be in sight at once.
    page_ = page;
    emit changed();
}

void PageView::updateScrollBars()
{
    const QSize sight = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, document_->pageCount() * pitch() + gap - sight.height()));
    verticalScrollBar()->setPageStep(sight.height());
    horizontalScrollBar()->setRange(0, std::max(0, int(paperAt(zoom_).width()) + 2 * gap - sight.width()));
    horizontalScrollBar()->setPageStep(sight.width());
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8a, 0x93, 0xa3));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QSizeF paper = paperAt(zoom_);
    const double scale = paper.width() / document_->paper().width();
    // Centres the sheet if there is room; otherwise it starts one gap from the left and moves with
    // the scroll bar.
    const int left = std::max(gap, int(viewport()->width() - paper.width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    const int last = std::min(document_->pageCount() - 1, (scrolled + viewport()->height()) / pitch());
    for (int page = scrolled / pitch(); page <= last; ++page) {
        const QRectF sheet(QPointF(left, gap + page * pitch() - scrolled), paper);
        painter.save();
        painter.fillRect(sheet, Qt::white);
        // Keeps items that reach beyond the paper from showing on the background or on the next
        // page.
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(scale, scale);
        document_->paint(painter, page);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    updateScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    // Looks at the middle of the view, but no further down than half a pitch. With a pitch of 300
    // and a view of 1000, the top of the document thus counts as page 0 and not as page 1.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    page_ = std::min(middle / pitch(), document_->pageCount() - 1);
    viewport()->update();
    emit changed();
}

} // namespace report
