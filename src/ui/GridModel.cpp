/*
 * Serves a table view with rows from a database cursor or from memory, doing the work in short
 * slices so that the window keeps responding. rows_ holds what has been taken in, and shown_ lists
 * the rows that pass the filter by their index in rows_. New rows, filters and sortings go through
 * restart(), which empties shown_; work(), called again by the idle_ timer, then fetches, filters
 * and totals, and sorts only when all rows are in. setColumns() has to come before the rows,
 * because it clears the binding of columns to stored fields.
 */
#include "ui/GridModel.h"

#include "data/uDm.h"
#include "ui/Theme.h"

#include <QFont>

namespace {

/// Few, because the server may pass over many rows for each one that it delivers.
constexpr int fetchesPerStep = 64;
// A step is the smallest piece of work between two looks at the clock in work(), so a larger one
// would overrun the slice.
constexpr int rowsPerStep = 256;
constexpr int comparisonsPerStep = 2048;
constexpr int sliceMilliseconds = 10;
constexpr int millisecondsToPaint = 50;
constexpr int millisecondsBetweenShowings = 300;

/// Read before the rows are touched, so that a lost connection leaves them in step with what is shown.
std::vector<std::map<int, QString>> readChoices(const std::vector<Column>& columns)
{
    // One entry for each column, empty where there is no lookup, so that cellText() can index it
    // by column number.
    std::vector<std::map<int, QString>> choices(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind != Column::Kind::Lookup)
            continue;
        for (const Record& choice : DM->db.select(columns[i].source).records())
            choices[i][choice["ID"].toInt()] = choice[columns[i].sourceField].toString();
    }
    return choices;
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // An exception must not escape into Qt's event loop, so one from a timed slice becomes a
    // signal. Calls made directly, such as load(), throw to their caller.
    connect(&idle_, &QTimer::timeout, this, [this] {
        try {
            work(sliceMilliseconds);
        } catch (const std::exception& error) {
            emit failed(error.what());
        }
    });
}

void GridModel::setColumns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    forgetTexts();
    // A request for texts names its column by number, which may mean another column in the new
    // list.
    gathering_.reset();
    choices_.assign(columns_.size(), {});
    totals_.assign(columns_.size(), 0);
    // Until bind() runs, -1 marks a column as having no stored field, and its cells read as empty.
    bound_.assign(columns_.size(), -1);
    endResetModel();
}

int GridModel::columnOf(std::string_view field) const
{
    const auto found = std::ranges::find(columns_, field, &Column::field);
    if (found == columns_.end())
        throw Error("Sütun bulunamadı: " + QString::fromUtf8(field.data(), field.size()));
    return int(found - columns_.begin());
}

void GridModel::setColumnHidden(int column, bool hidden)
{
    // accepts() leaves hidden columns out of the search, so the result can change only when the
    // column really switches and a text is being found.
    if (std::exchange(columns_.at(column).isHidden, hidden) != hidden && !find_.isEmpty())
        restart();
}

void GridModel::load(const Query& query, bool keepOnFailure)
{
    // Read before the cursor and the timer are stopped below, while it can still tell whether a
    // pass was under way.
    const bool wasBusy = isBusy();
    forgetTexts();
    cursor_.reset();
    idle_.stop();
    // work() passes *query_ itself after a lost connection, so the copy is complete before query_
    // is assigned.
    query_ = Query(query);
    RowSet first;
    try {
        choices_ = readChoices(columns_);
        openWithFirstRows(first);
    } catch (const Error&) {
        if (!keepOnFailure)
            rows_ = {};
        // Rows kept halfway through their filter or sort are taken through it again.
        if (!keepOnFailure || wasBusy)
            restart();
        throw;
    }
    rows_ = std::move(first);
    // Binding comes before restart(), which looks at the first rows at once and reads them through
    // bound_.
    bind();
    restart();
}

/// A server that has gone away may be noticed only when the first rows are asked for, so they are fetched before the
/// rows shown are given up.
void GridModel::openWithFirstRows(RowSet& rows)
{
    // Ends with the first rows fetched or with an exception. A recovered connection has lost its
    // cursor, so the query is opened again from the start.
    for (;;) {
        // Repeats itself after a lost connection.
        cursor_.emplace(DM->db.openCursor(*query_));
        rows = cursor_->emptyRows();
        try {
            if (!cursor_->fetch(rows, fetchesPerStep))
                cursor_.reset();
            return;
        } catch (const DatabaseError& error) {
            cursor_.reset();
            if (!DM->db.recoverFrom(error))
                throw;
        }
    }
}

void GridModel::setRows(RowSet rows)
{
    choices_ = readChoices(columns_);
    forgetTexts();
    cursor_.reset();
    query_.reset();
    rows_ = std::move(rows);
    // The marks are IDs of the rows that have just been replaced.
    aside_.clear();
    bind();
    restart();
}

void GridModel::bind()
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const bool showsData = column.kind != Column::Kind::Button && !column.field.empty();
        // Every reader of bound_ has to expect -1: buttons and columns without a field have no
        // data, and a row set without columns has nothing to look up.
        bound_[i] = showsData && !rows_.columns().empty() ? rows_.column(column.field) : -1;
    }
}

void GridModel::setRecord(int row, const Record& record)
{
    forgetTexts();
    // The old values are taken out before the row is overwritten. When 100 becomes 120 in a total
    // of 500, it goes to 400 and then to 520. The row keeps its place and is not filtered or
    // sorted again.
    addToTotals(sourceRow(row), -1);
    rows_.set(sourceRow(row), record);
    addToTotals(sourceRow(row), +1);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::appendRecord(const Record& record)
{
    forgetTexts();
    // An empty grid may not know its fields until the first record brings them, so lookups and
    // binding are made up for here.
    const bool bringsColumns = rows_.columns().empty();
    if (bringsColumns)
        choices_ = readChoices(columns_);
    rows_.append(record);
    if (bringsColumns)
        bind();
    // The scan goes on from scanned_, so only rows not yet looked at are tested, and the new one
    // is in the list when this returns.
    finish();
}

void GridModel::removeRecord(int row)
{
    forgetTexts();
    rows_.remove(sourceRow(row));
    // Rows behind the removed one move up by one in rows_, so the indexes in shown_ no longer fit
    // and are built anew.
    restart();
}

void GridModel::setAside(int id, bool aside)
{
    if (id == 0 || isAside(id) == aside)
        return;
    if (aside)
        aside_.insert(id);
    else
        aside_.remove(id);
    // Both the totals and the look of the row depend on the mark, and a new pass brings them up to
    // date.
    restart();
}

bool GridModel::isAsideRow(int source) const
{
    // Asked for each row totalled and for each cell painted, so the usual case without marks ends
    // before the column is looked up.
    if (aside_.isEmpty())
        return false;
    const int column = rows_.findColumn("ID");
    return column >= 0 && aside_.contains(rows_.value(source, column).toInt());
}

void GridModel::setFilter(GridFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = std::move(filter);
    find_ = TextMatcher(filter_.find);
    // Lets accepts() skip the formatting of numbers and dates: "ali" has no digit and is sought in
    // texts only, "12" in figures too.
    findsFigures_ = std::ranges::any_of(filter_.find, [](QChar c) { return c.isDigit(); });
    contains_.clear();
    for (const auto& [column, text] : filter_.contains)
        contains_.emplace(column, text);
    restart();
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 && sortColumn_ < 0)
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    restart();
}

// Starts a new pass over the rows already held, without asking the server for them again. An open
// cursor stays open and goes on once they have been looked through.
void GridModel::restart()
{
    beginResetModel();
    shown_.clear();
    accepted_.clear();
    sinceShown_.start();
    scanned_ = 0;
    std::ranges::fill(totals_, Decimal());
    merge_.reset();
    needsSort_ = sortColumn_ >= 0;
    endResetModel();
    // Has to follow endResetModel(), as it may insert rows, and one model change cannot be nested
    // in another.
    work(0);
}

void GridModel::finish()
{
    // One slice runs even when the model is not busy, because appendRecord() relies on it to take
    // in its row.
    do
        work(sliceMilliseconds);
    while (isBusy());
}

// Runs one slice: texts for a column filter, then rows, then sorting. With 0 milliseconds each of
// the three gets at most two steps, which is what restart() uses to have the first rows at once.
void GridModel::work(int milliseconds)
{
    // However slow the machine, a short list is complete after its first slice.
    constexpr int leastSteps = 2;
    QElapsedTimer clock;
    clock.start();
    const auto hasTime = [&](int steps) { return steps < leastSteps || clock.elapsed() < milliseconds; };

    idle_.stop();
    // The user is waiting for them.
    bool gathered = false;
    for (int steps = 0; gathering_ && !gathered && hasTime(steps); ++steps)
        gathered = !gatherSome();
    bool more = true;
    try {
        for (int steps = 0; more && hasTime(steps); ++steps)
            more = step();
    } catch (const DatabaseError& error) {
        cursor_.reset();
        // Rows accepted before the failure are shown first, so that none are lost if the error is
        // passed on.
        showAccepted();
        if (!DM->db.recoverFrom(error))
            throw;
        // The cursor is gone with the old connection, so the whole query is read again; load()
        // begins its own pass, and this slice must not go on.
        return load(*query_);
    }

    // Stays equal to rowCount() when the slice shows nothing new, which the check before
    // progressed() relies on.
    int firstNewRow = rowCount();
    // Showing rows repaints the grid, which takes as long as fetching a thousand more.
    if (!more || accepted_.size() >= shown_.size() || sinceShown_.hasExpired(millisecondsBetweenShowings))
        showAccepted();

    for (int steps = 0; !more && needsSort_ && hasTime(steps); ++steps)
        needsSort_ = mergeSome();
    // The unsorted rows stay in sight until the order is complete. Then all of them may have
    // moved, so the model is reset and every row counts as new.
    if (merge_ && !needsSort_) {
        beginResetModel();
        shown_ = std::move(merge_->from);
        merge_.reset();
        endResetModel();
        firstNewRow = 0;
    }

    // A new window needs several turns of the event loop until it is painted, and a slice in each would hold it up.
    if (more || needsSort_ || (gathering_ && !gathered))
        idle_.start(firstNewRow == 0 && rowCount() > 0 ? millisecondsToPaint : 0);
    if (!isBusy() || firstNewRow == 0 || firstNewRow < rowCount())
        emit progressed(firstNewRow);
    if (gathered) {
        // The request is cleared before its callback runs, so the callback may ask for another
        // column.
        const Gathering asked = *std::exchange(gathering_, std::nullopt);
        QStringList texts = texts_.at(asked.column).shown.values();
        std::sort(texts.begin(), texts.end(), collator_);
        asked.done(texts);
    }
}

void GridModel::showAccepted()
{
    // Qt does not accept an empty range. With 128 rows shown and 64 accepted, the range is 128 to
    // 191.
    if (accepted_.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + int(accepted_.size()) - 1);
    shown_.insert(shown_.end(), accepted_.begin(), accepted_.end());
    accepted_.clear();
    endInsertRows();
    sinceShown_.start();
}

/// Takes in or looks at the next rows; false when none are left.
bool GridModel::step()
{
    // The next rows are fetched only when all those held have been looked at. After a restart the
    // held ones therefore come first.
    if (cursor_ && scanned_ == rows_.size() && !cursor_->fetch(rows_, fetchesPerStep))
        cursor_.reset();
    for (const int end = std::min(rows_.size(), scanned_ + rowsPerStep); scanned_ < end; ++scanned_) {
        if (accepts(scanned_)) {
            accepted_.push_back(scanned_);
            addToTotals(scanned_, +1);
        }
    }
    return cursor_ || scanned_ < rows_.size();
}

bool GridModel::accepts(int source) const
{
    // A row has to pass every typed filter and every picked set, while the find text needs only
    // one visible column. Typed and picked filters also count in hidden columns.
    for (const auto& [column, matcher] : contains_) {
        if (!cellContains(source, column, matcher))
            return false;
    }
    for (const auto& [column, texts] : filter_.oneOf) {
        if (!texts.contains(cellText(source, column)))
            return false;
    }
    if (find_.isEmpty())
        return true;
    for (int column = 0; column < int(columns_.size()); ++column) {
        const Column& described = columns_[column];
        if (described.isHidden || described.kind == Column::Kind::Check || bound_[column] < 0)
            continue;
        // Formatting numbers and dates is the slow part of a search, and a word is never among them.
        const bool figures = rows_.type(source, bound_[column]) != Value::Type::Text && !described.show &&
                             described.kind != Column::Kind::Lookup;
        if ((findsFigures_ || !figures) && cellContains(source, column, find_))
            return true;
    }
    return false;
}

bool GridModel::showsStoredText(int source, int column) const
{
    return bound_[column] >= 0 && !columns_[column].show && rows_.type(source, bound_[column]) == Value::Type::Text;
}

bool GridModel::cellContains(int source, int column, const TextMatcher& matcher) const
{
    // Stored text is matched in place; only other cells have to be formatted first.
    return showsStoredText(source, column) ? matcher.foundIn(rows_.text(source, bound_[column]))
                                           : matcher.foundIn(cellText(source, column));
}

void GridModel::addToTotals(int source, int sign)
{
    // Passed over for either sign, so that setRecord() cannot take out what was never added.
    if (isAsideRow(source))
        return;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (columns_[column].isSummed)
            totals_[column] += Decimal::fromUnits(sign * rows_.ordinal(source, bound_[column]));
    }
}

Decimal GridModel::total(int column) const
{
    return columns_.at(column).isAveraged && rowCount() > 0 ? totals_[column] / rowCount() : totals_[column];
}

bool GridModel::precedes(int a, int b) const
{
    // The arguments are swapped instead of the answer negated, so equal rows give false in both
    // directions. mergeSome() needs that to keep them in their former order.
    if (sortOrder_ == Qt::DescendingOrder)
        std::swap(a, b);
    const int column = bound_[sortColumn_];
    if (column < 0)
        return false;
    // The stored value is an ID, so lookups are ordered by the text that the user sees.
    if (columns_[sortColumn_].kind == Column::Kind::Lookup)
        return collator_.compare(cellText(a, sortColumn_), cellText(b, sortColumn_)) < 0;
    if (rows_.type(a, column) == Value::Type::Text || rows_.type(b, column) == Value::Type::Text) {
        const QStringView first = rows_.text(a, column), second = rows_.text(b, column);
        // Empty texts come first without being collated: "" precedes "A", and nothing precedes "".
        // In descending order they come last.
        return !second.isEmpty() && (first.isEmpty() || collator_.compare(first, second) < 0);
    }
    return rows_.ordinal(a, column) < rows_.ordinal(b, column);
}

/// False once merge_->from is sorted.
bool GridModel::mergeSome()
{
    if (!merge_)
        merge_ = Merge{shown_};
    auto& [from, to, run, left, right] = *merge_;
    for (int comparisons = 0; comparisons < comparisonsPerStep && run < from.size(); ++comparisons) {
        // A merge sort from the bottom up that can pause after any comparison, because the place
        // is worked out from what is already in `to`. With 7 rows, a run of 2 and 5 rows merged,
        // start is 5 / 4 * 4 = 4, middle 6 and end 7: rows 4 and 5 are being merged with row 6.
        const std::size_t start = to.size() / (2 * run) * (2 * run);
        const std::size_t middle = std::min(start + run, from.size());
        const std::size_t end = std::min(middle + run, from.size());
        // Nothing of this pair has been merged yet, so both sides begin anew. Otherwise left and
        // right go on from where the last slice stopped.
        if (to.size() == start) {
            left = start;
            right = middle;
        }
        // The right side is taken only when it is strictly smaller, so equal rows keep their
        // order.
        const bool takeRight = left == middle || (right < end && precedes(from[right], from[left]));
        to.push_back(from[takeRight ? right++ : left++]);
        // The pass is complete: its result becomes the input of the next one, with runs twice as
        // long. 7 rows need passes with runs of 1, 2 and 4.
        if (to.size() == from.size()) {
            from.swap(to);
            to.clear();
            run *= 2;
        }
    }
    return run < from.size();
}

Value GridModel::value(int row, int column) const
{
    return bound_[column] < 0 ? Value() : rows_.value(sourceRow(row), bound_[column]);
}

QString GridModel::cellText(int source, int column) const
{
    if (bound_[column] < 0)
        return {};
    const Column& described = columns_[column];
    const Value value = rows_.value(source, bound_[column]);
    if (described.show)
        return described.show(value);
    switch (described.kind) {
    case Column::Kind::Number: {
        // An amount that rounds to zero is left blank: 0.004 with two decimals gives an empty
        // text.
        const bool blank = value.toDecimal().rounded(described.format.maxDecimals).isZero();
        return blank ? QString() : described.format(value.toDecimal());
    }
    case Column::Kind::Check:
        return value.toBool() ? "Evet" : "Hayır";
    case Column::Kind::Lookup: {
        const auto found = choices_[column].find(value.toInt());
        // An ID that is missing from the lookup's source shows as an empty cell.
        return found == choices_[column].end() ? QString() : found->second;
    }
    default:
        return value.toString();
    }
}

void GridModel::gatherTexts(int column, int limit, std::function<void(const QStringList& texts)> done)
{
    // A new request takes the place of one still running, whose callback is then never called.
    gathering_ = Gathering{column, limit, std::move(done)};
    work(0);
}

/// False once the texts of the column asked for are all known, or as many as were asked for.
bool GridModel::gatherSome()
{
    const int column = gathering_->column;
    const int stored = bound_[column];
    auto found = texts_.find(column);
    if (found == texts_.end()) {
        // The set holds row numbers but hashes and compares the texts stored in those rows, so no
        // text is copied. It depends on rows_, which is why methods that change the rows call
        // forgetTexts().
        const StoredText byText{&rows_, stored};
        found = texts_.emplace(column, Texts{.stored = decltype(Texts::stored)(0, byText, byText)}).first;
    }
    Texts& known = found->second;
    const auto isComplete = [&] {
        return stored < 0 || known.scanned == rows_.size() || known.shown.size() >= gathering_->limit;
    };
    // Goes on from where the last step or an earlier request for this column stopped.
    for (const int end = std::min(rows_.size(), known.scanned + rowsPerStep); known.scanned < end && !isComplete();
         ++known.scanned) {
        const int source = known.scanned;
        // Formatting is the slow part, so only a stored value not seen before is formatted.
        const Value::Type type = rows_.type(source, stored);
        const bool isNew = type == Value::Type::Text || type == Value::Type::Null
                               ? known.stored.insert(source).second
                               : known.figures.insert(rows_.ordinal(source, stored)).second;
        // Different stored values may look the same, such as 0.001 and 0.002, which are both blank
        // with two decimals; the set keeps one.
        if (isNew)
            known.shown.insert(cellText(source, column));
    }
    return !isComplete();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const Column& column = columns_[index.column()];
    if (role == Qt::DisplayRole && column.kind != Column::Kind::Check)
        return text(index.row(), index.column()).replace(u'\n', u' ');
    // A button has no room for an explanation, so its hint appears over the cell itself.
    if (role == Qt::ToolTipRole && column.kind == Column::Kind::Button)
        return column.hint;
    if ((role == Qt::FontRole || role == Qt::ForegroundRole) && isAsideRow(sourceRow(index.row()))) {
        if (role == Qt::ForegroundRole)
            return theme::muted;
        QFont struck;
        struck.setStrikeOut(true);
        return struck;
    }
    if (role == Qt::TextAlignmentRole) {
        const bool isNumber = column.kind == Column::Kind::Number;
        return int(Qt::AlignVCenter | (isNumber            ? Qt::AlignRight
                                       : column.isCentered ? Qt::AlignHCenter
                                                           : Qt::AlignLeft));
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columns_[section].caption;
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return columns_[section].hint;
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    // isEditable may be unset, and then no cell can be edited.
    const bool editable = index.isValid() && isEditable && isEditable(index.row(), index.column());
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
