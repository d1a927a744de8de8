#pragma once

#include "report/LayoutModel.h"

#include <QObject>

#include <functional>
#include <set>

namespace report {

/// A layout and what is selected in it: a band, and perhaps some of that band's items.
struct Draft {
    Layout layout;
    int band = -1;
    std::set<int> items;

    const Band* selectedBand() const { return band < 0 ? nullptr : &layout.bands[band]; }
    /// The first of them.
    const Item* selectedItem() const { return items.empty() ? nullptr : &selectedBand()->items[*items.begin()]; }
    std::vector<Item> selectedItems() const;
    void select(int bandIndex, std::set<int> itemIndexes = {});

    void addBand(Band::Kind kind, const QString& dataset);
    void moveBand(int steps);

    /// Into the selected band, which grows to hold them; they become the selection.
    void addItems(const std::vector<Item>& added);
    /// To the right of what the selected band already holds in its first row, where there is room.
    QPointF freeSpot(double width) const;
    void changeItems(const std::function<void(Item&)>& change);
    /// As far as the band lets them.
    void moveItems(QPointF distance);
    /// The selected items, or the band when there are none.
    void removeSelection();
};

/// The draft that the designer works on, with its history.
class Design : public QObject {
    Q_OBJECT
public:
    explicit Design(const Layout& layout);

    const Draft& draft() const { return draft_; }
    void select(int band, std::set<int> items = {});
    /// Consecutive edits of one `gesture`, such as the keystrokes of a word or the steps of a drag, undo as one.
    void edit(const std::function<void(Draft&)>& change, const QString& gesture = {});
    void endGesture() { gesture_.clear(); }

    bool canUndo() const { return !past_.empty(); }
    bool canRedo() const { return !future_.empty(); }
    void undo() { travel(past_, future_); }
    void redo() { travel(future_, past_); }

    bool isModified() const { return draft_.layout != saved_; }
    void markSaved();

signals:
    void changed();

private:
    void travel(std::vector<Draft>& to, std::vector<Draft>& from);

    Draft draft_;
    Layout saved_;
    std::vector<Draft> past_;
    std::vector<Draft> future_;
    QString gesture_;
};

/// An item of a handy size.
Item newItem(Item::Kind kind, const QString& text);

/// What the user calls each Band::Kind, and when such a band is printed.
struct BandWords {
    QString name;
    QString explanation;
};
extern const std::vector<BandWords> bandWords;

} // namespace report
