/*
 * Builds nested Qt layouts and a few captioned containers from lists of items. row() and column()
 * both go through box(), and labelled() combines row() with panel(). The functions return new
 * objects without a parent, so the caller must place each one in a layout or a widget, which then
 * owns it.
 */
#include "ui/Layout.h"

#include <QSplitter>

namespace lay {
namespace {

constexpr int gap = 6;

QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Item>& items)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(gap);
    for (const Item& item : items) {
        // A widget is taken before a layout, and an item with neither becomes stretch. `space` is
        // such an item, with stretch 1.
        if (item.widget)
            layout->addWidget(item.widget, item.stretch);
        else if (item.layout)
            layout->addLayout(item.layout, item.stretch);
        else
            layout->addStretch(item.stretch);
    }
    return layout;
}

} // namespace

Item grow(Item item, int share)
{
    item.stretch = share;
    return item;
}

QBoxLayout* row(const std::vector<Item>& items)
{
    return box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column(const std::vector<Item>& items)
{
    return box(QBoxLayout::TopToBottom, items);
}

QFormLayout* fields(const std::vector<Field>& rows)
{
    auto* layout = new QFormLayout;
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setHorizontalSpacing(2 * gap);
    layout->setVerticalSpacing(gap);
    for (const auto& [caption, item] : rows) {
        // An item's stretch has no effect here; the growth policy alone decides the width of the
        // editors.
        if (item.widget)
            layout->addRow(caption, item.widget);
        else
            layout->addRow(caption, item.layout);
    }
    return layout;
}

QWidget* panel(QLayout* content, const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    // Without this, each panel nested in another would be indented by the style's margins once
    // more. group() keeps them, as its content stands inside a frame.
    content->setContentsMargins({});
    widget->setLayout(content);
    return widget;
}

QWidget* labelled(const QString& caption, Item item, const QString& name)
{
    return panel(row({new QLabel(caption), grow(item)}), name);
}

QGroupBox* group(const QString& title, QLayout* content, const QString& name)
{
    auto* widget = new QGroupBox(title);
    widget->setObjectName(name);
    widget->setLayout(content);
    return widget;
}

QLabel* heading(const QString& text, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setProperty("heading", true);
    return label;
}

QWidget* split(Qt::Orientation orientation, QWidget* first, int firstShare, QWidget* second, int secondShare)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(second);
    // Sizes beyond the room there is are scaled down in proportion.
    constexpr int large = 1000;
    // Shares 1 and 3 ask for 1000 and 3000 pixels, so the widgets start with about a quarter and
    // three quarters of the room, as far as their minimum sizes allow.
    splitter->setSizes({firstShare * large, secondShare * large});
    return splitter;
}

} // namespace lay
