/*
 * Turns mouse, keyboard and drop events into selections and edits of the shared Design, whose
 * changed() signal resizes and repaints the canvas. Layout sizes are millimetres and pointer
 * positions are pixels; stripRect() places the bands, and toCanvas() and toBand() convert between
 * the two. A press finds its target with hitAt() and keeps a copy of the draft in `drag_`; each
 * move then edits from that copy, and the release closes the gesture so that the whole drag undoes
 * as one step.
 */
#include "report/designer/Canvas.h"

#include <QMouseEvent>

#include <cmath>

namespace report {
namespace {

constexpr int border = 12;
constexpr int stripHeight = 20;
constexpr int gripHeight = 9;
/// How far a click may miss a line.
constexpr double reach = 3;
// In millimetres, while the sizes above are pixels and stay the same at every zoom.
constexpr double grid = 0.5;

QPointF snapped(QPointF millimetres)
{
    return QPointF(std::round(millimetres.x() / grid), std::round(millimetres.y() / grid)) * grid;
}

QRectF withinReach(const QRectF& box)
{
    // Widens only boxes thinner than 6 pixels, so a line of height 0 can be hit within 3 pixels on
    // either side while larger items keep their true bounds.
    const double dx = box.width() < 2 * reach ? reach : 0;
    const double dy = box.height() < 2 * reach ? reach : 0;
    return box.adjusted(-dx, -dy, dx, dy);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    if (!(edges & (Qt::LeftEdge | Qt::RightEdge)))
        return Qt::SizeVerCursor;
    if (!(edges & (Qt::TopEdge | Qt::BottomEdge)))
        return Qt::SizeHorCursor;
    // Left with top, or right with bottom, lies on the falling diagonal; mixed corners lie on the
    // rising one.
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

} // namespace

Canvas::Canvas(Design& design) : design_(design)
{
    setObjectName("pnlSayfa");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    connect(&design_, &Design::changed, this, &Canvas::adjustToLayout);
    adjustToLayout();
}

void Canvas::zoomBy(double factor)
{
    pixelsPerMm_ = std::clamp(pixelsPerMm_ * factor, 2.0, 12.0);
    adjustToLayout();
}

void Canvas::fitWidth(int pixels)
{
    // zoomBy() wants a factor, so the wanted scale is divided by the current one. With 864 pixels,
    // paper 210 mm wide and a scale of 4, that is 840 / 210 / 4 = 1. The limits of zoomBy() still
    // apply.
    zoomBy((pixels - 2 * border) / draft().layout.paper.width() / pixelsPerMm_);
}

void Canvas::adjustToLayout()
{
    const Layout& layout = draft().layout;
    const double bottom = stripRect(int(layout.bands.size())).top() + layout.margins.bottom() * pixelsPerMm_;
    setMinimumSize(int(layout.paper.width() * pixelsPerMm_) + 2 * border, int(bottom) + border);
    update();
}

/// For the index after the last band, the place of the next.
QRectF Canvas::stripRect(int band) const
{
    const Layout& layout = draft().layout;
    const double paperWidth = layout.paper.width() * pixelsPerMm_;
    double top = border + layout.margins.top() * pixelsPerMm_;
    // Each band above takes its strip, its scaled height and its grip: at 4 pixels per mm a band
    // of 5 mm takes 20 + 20 + 9 = 49.
    for (int above = 0; above < band; ++above)
        top += stripHeight + layout.bands[above].height * pixelsPerMm_ + gripHeight;
    return {std::max<double>(border, (width() - paperWidth) / 2), top, paperWidth, stripHeight};
}

QRectF Canvas::toCanvas(int band, const QRectF& box) const
{
    const QPointF origin = stripRect(band).bottomLeft() + QPointF(draft().layout.margins.left() * pixelsPerMm_, 0);
    return {origin + box.topLeft() * pixelsPerMm_, box.size() * pixelsPerMm_};
}

QRectF Canvas::bandRect(int band) const
{
    return toCanvas(band, {0, 0, draft().layout.body().width(), draft().layout.bands[band].height});
}

QPointF Canvas::toBand(int band, QPointF point) const
{
    return (point - bandRect(band).topLeft()) / pixelsPerMm_;
}

std::vector<std::pair<QRectF, Qt::Edges>> Canvas::handles() const
{
    if (draft().items.size() != 1)
        return {};
    const QRectF box = toCanvas(draft().band, draft().selectedItem()->box);
    // Right and bottom come first because hitAt() takes the first square that matches: on an item
    // so small that its squares overlap, the pointer gets the edge that enlarges it.
    const std::pair<double, Qt::Edges> columns[] = {
        {box.right(), Qt::RightEdge}, {box.left(), Qt::LeftEdge}, {box.center().x(), {}}};
    const std::pair<double, Qt::Edges> rows[] = {
        {box.bottom(), Qt::BottomEdge}, {box.top(), Qt::TopEdge}, {box.center().y(), {}}};
    const bool isLine = draft().selectedItem()->kind == Item::Kind::Line;
    const Qt::Edges across = box.width() >= box.height() ? Qt::TopEdge | Qt::BottomEdge : Qt::LeftEdge | Qt::RightEdge;

    std::vector<std::pair<QRectF, Qt::Edges>> squares;
    for (const auto& [x, side] : columns) {
        for (const auto& [y, end] : rows) {
            // The centre pair has no edges and is skipped, which leaves eight squares. A line
            // keeps only the two at its ends, so it cannot be given a thickness by dragging.
            if (const Qt::Edges edges = side | end; edges && !(isLine && (edges & across)))
                squares.emplace_back(withinReach({x, y, 0, 0}), edges);
        }
    }
    return squares;
}

Canvas::Hit Canvas::hitAt(QPointF point) const
{
    // Handles are tried before the items because they stick out over the edges and may cover a
    // neighbour.
    for (const auto& [square, edges] : handles()) {
        if (square.contains(point))
            return {Hit::Part::Handle, draft().band, *draft().items.begin(), edges};
    }
    for (int band = 0; band < int(draft().layout.bands.size()); ++band) {
        const QRectF area = bandRect(band);
        // Passes over the bands that end above the point. The first one left decides the hit, so
        // the top margin counts as the strip of the first band, and x matters only for handles and
        // items.
        if (point.y() >= area.bottom() + gripHeight)
            continue;
        const std::vector<Item>& items = draft().layout.bands[band].items;
        // Runs backwards because later items are painted over earlier ones, and the topmost should
        // be hit.
        for (int item = int(items.size()) - 1; item >= 0; --item) {
            if (withinReach(toCanvas(band, items[item].box)).contains(point))
                return {Hit::Part::Item, band, item};
        }
        if (point.y() >= area.bottom())
            return {Hit::Part::Grip, band, -1, Qt::BottomEdge};
        return {point.y() < area.top() ? Hit::Part::Strip : Hit::Part::Band, band};
    }
    return {};
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const Hit hit = hitAt(event->position());
    if (hit.part == Hit::Part::Nothing)
        return design_.select(draft().band);

    // Item indexes mean something only within their band, so the old selection is kept just for a
    // press on an item of the same band. Pressing an already selected item without a modifier
    // leaves the group whole, ready to be dragged.
    std::set<int> items = hit.band == draft().band && hit.item >= 0 ? draft().items : std::set<int>();
    if (hit.item >= 0 && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        if (items.erase(hit.item) == 0)
            items.insert(hit.item);
    } else if (hit.item >= 0 && !items.contains(hit.item)) {
        items = {hit.item};
    }
    design_.select(hit.band, items);
    // Must come after select(): the copy of the draft has to hold the new selection, which every
    // step of the drag starts from.
    if (event->button() == Qt::LeftButton && (hit.item < 0 || items.contains(hit.item)))
        drag_ = Drag{hit, event->position(), draft()};
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!drag_) {
        const Hit hit = hitAt(point);
        return setCursor(hit.edges ? cursorFor(hit.edges) : hit.item >= 0 ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    // A hand that trembles while it clicks moves nothing.
    drag_->hasMoved = drag_->hasMoved || (point - drag_->start).manhattanLength() > reach;
    if (!drag_->hasMoved)
        return;
    if (drag_->hit.part == Hit::Part::Band || drag_->hit.part == Hit::Part::Strip)
        return selectWithin(QRectF(drag_->start, point).normalized());

    // Rounds the distance and not the position: an item at 1.3 mm goes to 1.8, not to 1.5.
    const QPointF distance = snapped((point - drag_->start) / pixelsPerMm_);
    const auto drag = [&](Draft& dragged) {
        // Every step starts afresh, so that what one step has pushed aside comes back with the next.
        dragged = drag_->before;
        if (drag_->hit.part == Hit::Part::Item)
            dragItems(dragged, point);
        else if (drag_->hit.part == Hit::Part::Handle)
            dragHandle(dragged, distance);
        else
            dragged.layout.bands[dragged.band].resize(dragged.selectedBand()->height + distance.y());
    };
    design_.edit(drag, "drag");
}

void Canvas::dragItems(Draft& dragged, QPointF point) const
{
    // `dragged` is the very draft that hitAt() and toBand() read, and it has just been reset. Both
    // therefore measure the bands as they stood at the press, not as the last step left them.
    const Hit under = hitAt(point);
    const int from = dragged.band;
    const int to = under.part == Hit::Part::Band || under.part == Hit::Part::Item ? under.band : from;
    const QPointF distance = snapped(toBand(to, point) - toBand(from, drag_->start));
    if (to == from)
        return dragged.moveItems(distance);

    std::vector<Item> carried = dragged.selectedItems();
    // The group is lifted to the top of the new band before it is added, so that the band grows
    // only by what the group itself needs. Items at 10 and 14 mm, each 5 high, go in at 0 and 4
    // and need 9 mm instead of 19. The last move gives the offset back as far as the band has
    // room.
    const double top = std::ranges::min(carried, {}, [](const Item& item) { return item.box.top(); }).box.top();
    for (Item& item : carried)
        item.box.translate(0, -top);
    dragged.removeSelection();
    dragged.select(to);
    dragged.addItems(carried);
    dragged.moveItems(distance + QPointF(0, top));
}

void Canvas::dragHandle(Draft& dragged, QPointF distance) const
{
    constexpr double smallest = 1;
    const Qt::Edges edges = drag_->hit.edges;
    const double bodyWidth = dragged.layout.body().width();
    dragged.changeItems([&](Item& item) {
        QRectF& box = item.box;
        // The moving edge stops 1 mm short of the opposite one: with left 10, right 20 and a
        // distance of 15, left becomes 19. The right edge also stops at the body width; the bottom
        // has no limit, because changeItems() makes the band grow.
        if (edges & Qt::LeftEdge)
            box.setLeft(std::max(0.0, std::min(box.left() + distance.x(), box.right() - smallest)));
        if (edges & Qt::TopEdge)
            box.setTop(std::max(0.0, std::min(box.top() + distance.y(), box.bottom() - smallest)));
        if (edges & Qt::RightEdge)
            box.setRight(std::max(std::min(box.right() + distance.x(), bodyWidth), box.left() + smallest));
        if (edges & Qt::BottomEdge)
            box.setBottom(std::max(box.bottom() + distance.y(), box.top() + smallest));
    });
}

void Canvas::selectWithin(const QRectF& lasso)
{
    lasso_ = lasso;
    const int band = drag_->hit.band;
    std::set<int> caught;
    for (int item = 0; item < int(draft().layout.bands[band].items.size()); ++item) {
        // Touching the lasso is enough; an item need not lie wholly inside it.
        if (withinReach(toCanvas(band, draft().layout.bands[band].items[item].box)).intersects(lasso))
            caught.insert(item);
    }
    design_.select(band, caught);
}

void Canvas::mouseReleaseEvent(QMouseEvent*)
{
    drag_.reset();
    lasso_ = {};
    // Without this the next drag would carry the same gesture name and undo together with this
    // one.
    design_.endGesture();
    update();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent*)
{
    if (draft().selectedItem())
        emit itemDoubleClicked();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    static const std::map<int, QPointF> arrows{
        {Qt::Key_Left, {-grid, 0}}, {Qt::Key_Right, {grid, 0}}, {Qt::Key_Up, {0, -grid}}, {Qt::Key_Down, {0, grid}}};
    // Other keys go on to the base class, which leaves them for the parent widgets.
    if (!draft().selectedItem() || !arrows.contains(event->key()))
        return QWidget::keyPressEvent(event);
    design_.edit([&](Draft& edited) { edited.moveItems(arrows.at(event->key())); }, "arrows");
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    // The source is null for drags from other programs, so only those begun in this one are taken.
    event->setAccepted(event->source() != nullptr);
}

void Canvas::dropEvent(QDropEvent* event)
{
    // A move would take the field out of its list.
    event->setDropAction(Qt::CopyAction);
    const int band = hitAt(event->position()).band;
    // A drop below the last band is ignored. An empty layout has no band to hit, so there the drop
    // goes through with band -1 and the spot at zero.
    if (band < 0 && !draft().layout.bands.empty())
        return;
    design_.select(band);
    emit fieldDropped(band < 0 ? QPointF() : snapped(toBand(band, event->position())));
}

} // namespace report
