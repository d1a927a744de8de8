#pragma once

#include <QTabBar>
#include <QTabWidget>

/// A row of tabs with room for the bold caption of the active one.
class TabRow : public QTabBar {
    Q_OBJECT
public:
    explicit TabRow(int leastTabWidth = 0);

protected:
    QSize tabSizeHint(int index) const override;

private:
    int leastTabWidth_;
};

/// A page control. Ctrl+Tab changes the page.
class Pages : public QTabWidget {
    Q_OBJECT
public:
    explicit Pages(const QString& name, int leastTabWidth = 0);

    QWidget* addPage(const QString& name, const QString& caption, QLayout* content);
};

/// The two tabs "Aktif" and "Pasif" of a list.
class AktifPasifTabs : public TabRow {
    Q_OBJECT
public:
    explicit AktifPasifTabs(const QString& name);

    /// The value of the queries' parameter APID.
    int apid() const { return currentIndex() == 1 ? 0 : 1; }
};
