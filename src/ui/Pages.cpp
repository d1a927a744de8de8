/*
 * Provides tab rows and page controls whose tabs are wide enough for a bold caption and take no
 * keyboard focus.
 */
#include "ui/Pages.h"

#include "ui/Theme.h"

#include <QLayout>

TabRow::TabRow(int leastTabWidth) : leastTabWidth_(leastTabWidth)
{
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
}

QSize TabRow::tabSizeHint(int index) const
{
    QFont bold = font();
    bold.setBold(true);
    // A caption 40 pixels wide, or 46 in bold, adds 6 and then 4 to the usual width.
    // leastTabWidth_ applies after that, and 0 sets no minimum.
    const int extra =
        QFontMetrics(bold).horizontalAdvance(tabText(index)) - fontMetrics().horizontalAdvance(tabText(index));
    return (QTabBar::tabSizeHint(index) + QSize(extra + 4, 0)).expandedTo({leastTabWidth_, 0});
}

Pages::Pages(const QString& name, int leastTabWidth)
{
    setObjectName(name);
    // QTabWidget needs its own tab bar before the first page is added.
    setTabBar(new TabRow(leastTabWidth));
    setFocusPolicy(Qt::NoFocus);
}

QWidget* Pages::addPage(const QString& name, const QString& caption, QLayout* content)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    content->setContentsMargins(0, 6, 0, 0);
    page->setLayout(content);
    addTab(page, caption);
    return page;
}

AktifPasifTabs::AktifPasifTabs(const QString& name)
{
    setObjectName(name);
    // The order is fixed, because apid() turns index 0 into 1 and index 1 into 0.
    addTab(theme::icon("dialog-ok"), "Aktif");
    addTab(theme::icon("dialog-cancel"), "Pasif");
}
