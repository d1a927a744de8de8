#pragma once

// Forms are laid out in code, as nested rows and columns. The tab order is the order in which they read.

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace lay {

/// A widget, a nested layout, or empty space.
struct Item {
    Item() = default;
    Item(QWidget* widget) : widget(widget) {}
    Item(QLayout* layout) : layout(layout) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
};

struct Field {
    QString caption;
    Item item;
};

/// Lets `item` take the room that is left.
Item grow(Item item, int share = 1);
inline const Item space = grow({});

QBoxLayout* row(const std::vector<Item>& items);
QBoxLayout* column(const std::vector<Item>& items);
/// Captions on the left, editors on the right. QFormLayout::setRowVisible() hides an editor with its caption.
QFormLayout* fields(const std::vector<Field>& rows);

/// A layout as a widget that can be hidden or disabled as a whole.
QWidget* panel(QLayout* content, const QString& name = {});
/// An editor with its caption to the left, as one widget.
QWidget* labelled(const QString& caption, Item item, const QString& name = {});
QGroupBox* group(const QString& title, QLayout* content, const QString& name = {});
QLabel* heading(const QString& text, const QString& name = {});
/// Two widgets with a movable bar between them.
QWidget* split(Qt::Orientation orientation, QWidget* first, int firstShare, QWidget* second, int secondShare);

} // namespace lay
