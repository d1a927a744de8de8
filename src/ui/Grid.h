#pragma once

#include "ui/Column.h"
#include "ui/Editors.h"

class GridDelegate;
class GridFooter;
class GridHeader;
class GridModel;
class QBoxLayout;
class QLabel;
class QTableView;
class QToolButton;
struct GridFilter;

/// The one grid of the program: a column list in; formats, footers, find, filters, sorting and a navigator out.
/// Each grid owns its rows and its cursor. Row numbers count the rows as they are shown.
class Grid : public QWidget, public PendingInput {
    Q_OBJECT
public:
    enum Feature {
        Sorting = 1 << 0,
        FilterButtons = 1 << 1,
        FilterRow = 1 << 2,
        /// Columns can be moved, and hidden or shown from the header's context menu.
        ColumnChooser = 1 << 3,
        Navigator = 1 << 4,
        /// A "Bul..." box above the rows.
        FindPanel = 1 << 5,
        NoHeader = 1 << 6,

        Plain = 0,
        List = Sorting | FilterButtons | FilterRow | ColumnChooser | Navigator,
    };

    explicit Grid(const QString& name, int features = List);
    ~Grid() override;

    void setColumns(std::vector<Column> columns);
    void setColumnVisible(std::string_view field, bool visible);
    bool isColumnVisible(std::string_view field) const;
    /// The footer shows by itself when a column is summed.
    void setFooterVisible(bool visible);
    /// Hides the footer except while a filter narrows the rows. Call it after setColumns().
    void showFooterOnlyWhenFiltered();
    /// Whether the columns are fitted to the grid's width. On until the user sizes a column.
    bool autoWidth() const { return autoWidth_; }
    void setAutoWidth(bool on);
    QToolButton* addNavigatorButton(const QString& icon, const QString& hint, std::function<void()> onClick);

    // Rows from the database

    /// Shows the first rows at once, with the first one current, and takes in the rest while idle.
    void load(const Query& query);
    /// Reads the rows again, from `query` if one is given, and stays on the row with the same ID.
    void refresh();
    void refresh(const Query& query);
    bool isLoading() const;
    void finishLoading();

    // Rows held in memory

    void setRows(RowSet rows);
    /// The new row becomes the current one.
    void appendRecord(const Record& record);
    void setRecord(int row, const Record& record);
    void removeRecord(int row);
    /// A saved row set aside stays in sight, greyed and struck through, but counts in no sum: a row that stands until
    /// a save takes it away. Showing other rows ends it.
    void setAside(int id, bool aside);
    bool isAside(int id) const;
    bool hasAside() const;
    /// Whether a cell of an editable column may be edited in this row. Unset: always.
    std::function<bool(const Record& row, const std::string& field)> canEdit;
    /// Gets the row with the typed value in it and may change other fields. Throwing refuses the edit.
    std::function<void(Record& row, const std::string& field)> beforePost;
    /// Enter in a grid with editable columns, after posting; true when it has moved the focus itself. Otherwise the
    /// next editable cell of the row becomes current, and after the last one the form's next control.
    std::function<bool(const std::string& field)> onEnter;
    bool post() override;

    // Reading

    int rowCount() const;
    Record record(int row) const;
    /// All rows as shown, after loading has finished.
    std::vector<Record> records();
    QString text(int row, std::string_view field) const;
    /// The sum of a summed column, or the mean of an averaged one, over all rows that pass the filters.
    Decimal total(std::string_view field);
    /// What the footer shows under the column; empty where it shows nothing.
    QString footerText(std::string_view field) const;

    /// -1 without rows.
    int currentRow() const;
    std::optional<Record> current() const;
    /// The current row's ID; 0 without rows.
    int currentId() const;
    std::string currentField() const;
    void setCurrentRow(int row);
    /// Goes to the row with this ID, also when it is yet to arrive.
    void setCurrentId(int id);
    /// Makes a cell of the current row the current one, without taking the focus.
    void setCurrentField(std::string_view field);

    // Narrowing

    void find(const QString& text);
    /// Clears the filter row and the column filters; what is being found stays.
    void clearFilter();
    void sortBy(std::string_view field, Qt::SortOrder order = Qt::AscendingOrder);
    void clearSorting();

    /// Order, widths and visibility of the columns, in section "GridView" of a file in the grid-layout folder.
    void restoreLayout(const QString& fileName);
    void saveLayout(const QString& fileName) const;

    QTableView* view() const { return view_; }
    /// Null without Feature::FindPanel.
    QLineEdit* findPanel() const { return findPanel_; }

signals:
    /// Another row has become current, or none is; also after every load().
    void currentChanged();
    /// A double click on a row.
    void doubleClicked();
    /// Enter on a row of a grid without editable columns.
    void enterPressed();
    /// Either of the two above.
    void activated();
    void clicked();
    /// A row held in memory was set, added, edited or removed.
    void rowsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Where the cursor should be while the rows are rebuilt.
    struct Place {
        int id = 0;
        int row = 0;
        int column = 0;
        int scroll = 0;
    };

    void setUpView(int features);
    QWidget* makeNavigator();
    QLineEdit* makeFindPanel();
    void keepingPlace(const std::function<void()>& change);
    void rowsArrived(int firstNewRow);
    void cursorMoved();
    int idAt(int row) const;
    void showPosition();
    void fitColumns();
    void widenForSums();
    void applyColumnVisibility();
    void applyTypedFilters();
    void applyFilter(GridFilter filter);
    /// Once the column's texts are known.
    void showColumnFilter(int column, QPoint place);
    void popUpColumnFilter(int column, QPoint place, const QStringList& texts);
    void showColumnChooser(QPoint place);
    bool handleKey(QKeyEvent* event);
    bool isEditable(int row, int column) const;
    void edit(int row, int column, const Value& value);
    void enter();
    bool pressButton();
    void run(const std::function<void()>& command);

    GridModel* model_;
    QTableView* view_;
    GridHeader* header_;
    GridDelegate* delegate_;
    GridFooter* footer_;
    QLineEdit* findPanel_ = nullptr;
    QBoxLayout* navigatorButtons_ = nullptr;
    QLabel* position_ = nullptr;
    QTimer* typingPause_;

    bool autoWidth_ = true;
    bool footerFollowsFilter_ = false;
    bool fitting_ = false;
    bool moving_ = false;
    bool editRefused_ = false;
    std::optional<Place> wanted_;
    /// The ID and the place in the model's rows of the row last announced as current.
    std::optional<std::pair<int, int>> announced_;
};
