/*
 * Holds the editing operations on a layout and the undo history around them. Draft changes the
 * layout and its selection together, so that the indexes in `band` and `items` keep pointing at
 * what they meant. Design passes its draft to a change function, compares the layouts before and
 * after, and stores the earlier draft when they differ. Everything ends in changed(), which the
 * canvas listens to.
 */
#include "report/designer/Design.h"

#include <algorithm>

namespace report {

// Looked up by the number of a Band::Kind, so the entries must keep the order of that enum.
const std::vector<BandWords> bandWords{
    {"Sayfa Üstü", "Her sayfanın başına basılır."},
    {"Rapor Başlığı", "Raporun başında bir kez basılır."},
    {"Liste Başlığı", "Altındaki listeden önce ve listenin sürdüğü her sayfada basılır."},
    {"Veri", "Veri kümesinin her satırı için basılır."},
    {"Ayrıntı", "Üstündeki veri bandının her satırının altına, o satıra bağlı satırları basar."},
    {"Liste Sonu", "Üstündeki liste bitince basılır; toplamların yeridir."},
    {"Özet", "Listelerden sonra bir kez basılır."},
    {"Sayfa Altı", "Her sayfanın sonuna basılır."},
};

Item newItem(Item::Kind kind, const QString& text)
{
    // In the order of Item::Kind.
    constexpr QSizeF sizes[] = {{40, 5}, {40, 0}, {30, 20}, {38, 20}, {22, 26}};
    Item item{.kind = kind, .box = {{}, sizes[int(kind)]}, .text = text};
    if (kind == Item::Kind::Line)
        item.size = 0.5;
    return item;
}

std::vector<Item> Draft::selectedItems() const
{
    std::vector<Item> selected;
    for (const int index : items)
        selected.push_back(selectedBand()->items[index]);
    return selected;
}

void Draft::select(int bandIndex, std::set<int> itemIndexes)
{
    band = bandIndex;
    items = std::move(itemIndexes);
}

void Draft::addBand(Band::Kind kind, const QString& dataset)
{
    const int count = int(layout.bands.size());
    // A new band goes below the selected one, or to the end. The exceptions are page bands, which
    // go to the outer ends, and a list header, which goes above a selected band that prints rows:
    // with that band at 1, the header takes 1 and the band moves to 2.
    int at = band < 0 ? count : band + 1;
    if (kind == Band::Kind::PageHeader)
        at = 0;
    else if (kind == Band::Kind::PageFooter)
        at = count;
    else if (kind == Band::Kind::Header && band >= 0 && selectedBand()->printsRows())
        at = band;

    Band added{.kind = kind};
    if (added.printsRows()) {
        added.dataset = dataset;
        added.height = 5;
    }
    layout.bands.insert(layout.bands.begin() + at, added);
    select(at);
}

void Draft::moveBand(int steps)
{
    const int target = band + steps;
    // exchange() yields the old index and moves the selection to the target, so the band stays
    // selected. It trades places with the target; bands in between stay put.
    if (band >= 0 && target >= 0 && target < int(layout.bands.size()))
        std::swap(layout.bands[std::exchange(band, target)], layout.bands[target]);
}

void Draft::addItems(const std::vector<Item>& added)
{
    if (band < 0)
        addBand(Band::Kind::Title, {});
    items.clear();
    for (const Item& item : added) {
        items.insert(int(selectedBand()->items.size()));
        if (item.box.bottom() > selectedBand()->height)
            layout.bands[band].resize(item.box.bottom());
        layout.bands[band].items.push_back(item);
    }
    // A move by nothing still applies the limits: in a body 190 wide, an item from 180 to 220 is
    // pulled back to 150.
    moveItems({});
}

QPointF Draft::freeSpot(double width) const
{
    if (band < 0)
        return {};
    double right = 0;
    for (const Item& item : selectedBand()->items) {
        if (item.kind != Item::Kind::Line && item.box.top() < 1)
            right = std::max(right, item.box.right());
    }
    // Without room the spot is the lower edge of the band, which then grows when the item is added
    // there. With 160 taken of 190, a width of 40 goes below.
    return right + width <= layout.body().width() ? QPointF(right, 0) : QPointF(0, selectedBand()->height);
}

void Draft::changeItems(const std::function<void(Item&)>& change)
{
    for (const int index : items) {
        Item changed = selectedBand()->items[index];
        change(changed);
        if (changed.box.bottom() > selectedBand()->height)
            layout.bands[band].resize(changed.box.bottom());
        layout.bands[band].items[index] = changed;
    }
}

void Draft::moveItems(QPointF distance)
{
    const std::vector<Item> moved = selectedItems();
    // One distance is cut down for the whole group, so its spacing holds: right edges at 100 and
    // 180 in a body of 190 let both move by 10 at most. The left and top limits come second and
    // win, so an item wider than the body stays at 0.
    for (const Item& item : moved) {
        distance.rx() = std::min(distance.x(), layout.body().width() - item.box.right());
        distance.ry() = std::min(distance.y(), selectedBand()->height - item.box.bottom());
    }
    for (const Item& item : moved) {
        distance.rx() = std::max(distance.x(), -item.box.left());
        distance.ry() = std::max(distance.y(), -item.box.top());
    }
    changeItems([&](Item& item) { item.box.translate(distance); });
}

void Draft::removeSelection()
{
    if (band < 0)
        return;
    if (items.empty()) {
        layout.bands.erase(layout.bands.begin() + band);
        // The next band moves into the selection, or the one before it when the last was removed;
        // with none left the index becomes -1.
        return select(std::min(band, int(layout.bands.size()) - 1));
    }
    std::vector<Item>& held = layout.bands[band].items;
    // Goes from the highest index down, as each erasure shifts the items after it.
    for (auto index = items.rbegin(); index != items.rend(); ++index)
        held.erase(held.begin() + *index);
    items.clear();
}

Design::Design(const Layout& layout) : draft_{layout, layout.bands.empty() ? -1 : 0}, saved_(layout) {}

void Design::select(int band, std::set<int> items)
{
    endGesture();
    draft_.select(band, std::move(items));
    emit changed();
}

void Design::edit(const std::function<void(Draft&)>& change, const QString& gesture)
{
    // Copies the whole draft, so undoing brings back the selection along with the layout.
    const Draft before = draft_;
    change(draft_);
    if (draft_.layout != before.layout) {
        // Only the first edit of a gesture stores a draft; the following ones with the same name
        // add nothing, so one undo returns to before the gesture.
        if (gesture.isEmpty() || gesture != gesture_)
            past_.push_back(before);
        future_.clear();
        gesture_ = gesture;
    }
    emit changed();
}

void Design::travel(std::vector<Draft>& to, std::vector<Draft>& from)
{
    if (to.empty())
        return;
    endGesture();
    // For an undo with past A, B and draft C: B becomes the draft, C goes to the future, and A
    // remains in the past. A redo is the same with the lists swapped.
    from.push_back(std::exchange(draft_, to.back()));
    to.pop_back();
    emit changed();
}

void Design::markSaved()
{
    saved_ = draft_.layout;
    emit changed();
}

} // namespace report
