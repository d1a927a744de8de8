#pragma once

#include "platform/Text.h"
#include "ui/Column.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <map>
#include <unordered_set>

/// What narrows a grid's rows. The maps are keyed by column.
struct GridFilter {
    /// Must occur in one of the visible columns.
    QString find;
    /// The filter row: must occur in that column.
    std::map<int, QString> contains;
    /// The column filter: that column must show one of these texts.
    std::map<int, QSet<QString>> oneOf;

    bool operator==(const GridFilter&) const = default;
};

/// The rows of one Grid. Fetching, filtering, summing and sorting always cover all rows, and are done in short slices
/// while the program is idle; a hundred rows are ready as soon as the call that asked for them returns.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent);

    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }
    /// The place in columns() of the column with this field.
    int columnOf(std::string_view field) const;
    void setColumnHidden(int column, bool hidden);
    void setColumnWidth(int column, int width) { columns_.at(column).width = width; }

    /// When the query cannot be run, the rows shown stay only with `keepOnFailure`, for a refresh of the same list:
    /// the rows of another query must not pass for the answer.
    void load(const Query& query, bool keepOnFailure = false);
    const std::optional<Query>& query() const { return query_; }
    void setRows(RowSet rows);
    const RowSet& rows() const { return rows_; }
    /// The place in rows() of a row as shown.
    int sourceRow(int row) const { return shown_.at(row); }
    void setRecord(int row, const Record& record);
    void appendRecord(const Record& record);
    void removeRecord(int row);
    /// Rows set aside stay in sight, struck through, and count in no sum. New rows are not.
    void setAside(int id, bool aside);
    bool isAside(int id) const { return aside_.contains(id); }
    bool hasAside() const { return !aside_.isEmpty(); }

    const GridFilter& filter() const { return filter_; }
    void setFilter(GridFilter filter);
    /// Column -1 is the order of the rows themselves.
    void sort(int column, Qt::SortOrder order) override;
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    bool isBusy() const { return idle_.isActive(); }
    /// Does all the remaining work now.
    void finish();

    Value value(int row, int column) const;
    QString text(int row, int column) const { return cellText(sourceRow(row), column); }
    /// The sum of a summed column, the mean of an averaged one.
    Decimal total(int column) const;
    /// Gathers the different texts of a column among all rows, sorted and at most `limit`, and gives them to `done`:
    /// at once when the rows are few or the texts known from before, otherwise in slices like the rest, as ten years
    /// of rows take longer than a key may wait. A new request replaces the one still waiting.
    void gatherTexts(int column, int limit, std::function<void(const QStringList& texts)> done);
    /// The IDs and texts that a look-up column offers.
    const std::map<int, QString>& choices(int column) const { return choices_.at(column); }

    std::function<bool(int row, int column)> isEditable;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// The rows shown from `firstNewRow` on are new; 0 after a reset.
    void progressed(int firstNewRow);
    void failed(const QString& message);

private:
    /// A bottom-up merge sort that can be left and taken up again.
    struct Merge {
        std::vector<int> from;
        std::vector<int> to;
        std::size_t run = 1;
        std::size_t left = 0;
        std::size_t right = 0;
    };

    /// Hashes and compares rows by their stored text in one column.
    struct StoredText {
        const RowSet* rows;
        int column;
        std::size_t operator()(int row) const { return qHash(rows->text(row, column)); }
        bool operator()(int a, int b) const { return rows->text(a, column) == rows->text(b, column); }
    };
    /// What is known of the different texts of a column, taken up where it stopped as further rows arrive.
    struct Texts {
        int scanned = 0;
        /// The stored texts seen, each by the first row that holds it: no text is copied, and no view is kept while
        /// arriving rows may move the texts.
        std::unordered_set<int, StoredText, StoredText> stored;
        std::unordered_set<std::int64_t> figures;
        QSet<QString> shown;
    };
    struct Gathering {
        int column;
        int limit;
        std::function<void(const QStringList&)> done;
    };

    void openWithFirstRows(RowSet& rows);
    void bind();
    void restart();
    void work(int milliseconds);
    bool step();
    void showAccepted();
    bool accepts(int source) const;
    bool cellContains(int source, int column, const TextMatcher& matcher) const;
    void addToTotals(int source, int sign);
    bool precedes(int a, int b) const;
    bool mergeSome();
    bool gatherSome();
    /// Whenever the rows change other than by arriving.
    void forgetTexts() { texts_.clear(); }
    bool showsStoredText(int source, int column) const;
    bool isAsideRow(int source) const;
    QString cellText(int source, int column) const;

    std::vector<Column> columns_;
    std::vector<std::map<int, QString>> choices_;
    /// For each column its place in rows_, or -1.
    std::vector<int> bound_;

    std::optional<Query> query_;
    std::optional<Cursor> cursor_;
    RowSet rows_;
    int scanned_ = 0;
    std::vector<int> shown_;
    /// Rows that have passed the filter and are not shown yet.
    std::vector<int> accepted_;
    QElapsedTimer sinceShown_;
    std::vector<Decimal> totals_;
    /// By ID.
    QSet<int> aside_;

    GridFilter filter_;
    TextMatcher find_;
    bool findsFigures_ = false;
    std::map<int, TextMatcher> contains_;

    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool needsSort_ = false;
    std::optional<Merge> merge_;
    QCollator collator_{QLocale(QLocale::Turkish)};

    /// By column.
    std::map<int, Texts> texts_;
    std::optional<Gathering> gathering_;

    QTimer idle_;
};
