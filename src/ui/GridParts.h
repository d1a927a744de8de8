#pragma once

// The widgets that a Grid is made of. Forms use Grid.h.

#include "ui/GridModel.h"

#include <QCache>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

/// Captions with sort marks and filter buttons, and the filter row under them.
/// Draws one line of text where QPainter::drawText() would, cut short with an ellipsis where it does not fit; the
/// layouts are kept, because a header paints its captions again after every change of its rows.
class CaptionTexts {
public:
    void draw(QPainter* painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

private:
    struct Laid {
        Laid(const QString& text, const QFont& font, QSize size, Qt::Alignment alignment);
        QList<QGlyphRun> glyphs;
        QPointF offset;
    };
    QCache<QString, Laid> laid_{200};
};

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(GridModel* model, bool filterButtons, bool filterRow);

    /// Makes the filter row's editors for the model's columns.
    void rebuild();
    void placeEditors();
    std::map<int, QString> filterTexts() const;
    void setFilterTexts(const std::map<int, QString>& texts);
    /// The least width at which the caption can be read in full.
    int captionWidth(int column) const;
    QSize sizeHint() const override;

signals:
    void filterTyped();
    void filterButtonClicked(int column, QPoint place);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void updateGeometries() override;

private:
    bool hasFilterButton(int column) const;

    GridModel* model_;
    bool filterButtons_;
    int filterRowHeight_;
    std::unique_ptr<CaptionTexts> captions_;
    std::vector<QLineEdit*> editors_;
};

/// The sums, each under its column.
class GridFooter : public QWidget {
public:
    GridFooter(GridModel* model, QHeaderView* header);

    /// The room that the column's sum takes; 0 when it has none.
    int sumWidth(int column) const;
    /// Empty under a column without a sum.
    QString shownText(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The column whose sum shows under this one; -1 for none.
    int summedIn(int column) const;
    QString sumText(int column) const;

    GridModel* model_;
    QHeaderView* header_;
};

class CellTexts;

/// Paints check and button cells, and edits number and look-up cells in place.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(GridModel* model, QTableView* view);
    ~GridDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    /// Closes the open editor, if any, and takes its value.
    void commitOpenEditor();

    std::function<void(int row, int column, const Value& value)> onEdited;
    /// What was typed cannot be a value; the cell keeps its own.
    std::function<void(const QString& why)> onRefused;
    std::function<void()> onEnter;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    GridModel* model_;
    QTableView* view_;
    std::unique_ptr<CellTexts> texts_;
};
