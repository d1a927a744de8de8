// The grid's columns, filters and stored layout.

#include "ui/Grid.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "ui/GridParts.h"

#include <QMenu>
#include <QScopedValueRollback>

#include <numeric>

namespace {
const QString layoutSection = "GridView";
}

void Grid::setColumns(std::vector<Column> columns)
{
    // The footer is decided first, while the list is still here; the next line moves it into the
    // model, and everything after that reads model_->columns().
    footer_->setHidden(std::ranges::none_of(columns, &Column::isSummed));
    model_->setColumns(std::move(columns));
    header_->rebuild();
    // Every column needs a width, also one that is shown only after the user has turned the fitting off.
    const QScopedValueRollback guard(fitting_, true);
    for (int column = 0; column < model_->columnCount(); ++column)
        header_->resizeSection(column, std::max(model_->columns()[column].width, header_->captionWidth(column)));
    fitColumns();
}

void Grid::setColumnVisible(std::string_view field, bool visible)
{
    // columnOf() throws for an unknown field, so nothing below runs with a column that does not
    // exist.
    const int column = model_->columnOf(field);
    keepingPlace([&] { model_->setColumnHidden(column, !visible); });
    // Hiding a column rebuilds the rows only while something is being found. With nothing left to
    // load, no further rows can come for the remembered place, and it must not move the cursor
    // later on.
    if (!isLoading())
        wanted_.reset();
    applyColumnVisibility();
}

bool Grid::isColumnVisible(std::string_view field) const
{
    return !model_->columns()[model_->columnOf(field)].isHidden;
}

void Grid::applyColumnVisibility()
{
    // fitColumns() raises the same flag inside this guard. Its rollback puts back the value it
    // found, here true, so the flag stays up until this method returns.
    const QScopedValueRollback guard(fitting_, true);
    for (int column = 0; column < model_->columnCount(); ++column)
        header_->setSectionHidden(column, model_->columns()[column].isHidden);
    fitColumns();
}

void Grid::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
    // widenForSums() passes over a hidden footer, so the widths are brought up to the sums when
    // the footer appears.
    widenForSums();
}

void Grid::showFooterOnlyWhenFiltered()
{
    // setColumns() sets the footer by isSummed alone and would undo this if it came afterwards.
    // From here on applyFilter() shows or hides the footer with each change of the filter.
    footerFollowsFilter_ = true;
    setFooterVisible(model_->filter() != GridFilter());
}

void Grid::setAutoWidth(bool on)
{
    autoWidth_ = on;
    fitColumns();
}

void Grid::fitColumns()
{
    if (!autoWidth_)
        return;
    const std::vector<Column>& columns = model_->columns();
    // Measuring a text is slow, and the columns are fitted after every reading of the rows.
    std::vector<int> captions;
    for (int column = 0; column < int(columns.size()); ++column)
        captions.push_back(header_->captionWidth(column));
    const auto natural = [&](int column) { return std::max(columns[column].width, captions[column]); };
    const bool anyStretches = std::ranges::any_of(columns, [](const Column& c) { return c.stretches && !c.isHidden; });
    // Without a visible stretching column all columns share the width. They may then grow but not
    // shrink, as least() gives their natural width.
    const auto flexible = [&](int column) { return columns[column].stretches || !anyStretches; };

    int room = view_->viewport()->width();
    int flexibleWidth = 0;
    for (int column = 0; column < int(columns.size()); ++column) {
        if (!columns[column].isHidden)
            flexible(column) ? flexibleWidth += natural(column) : room -= natural(column);
    }

    // Texts give way down to two thirds before the grid scrolls; figures are never cut.
    const auto least = [&](int column) {
        // The caption is the lower bound: a text 300 wide with a caption of 250 shrinks to 250,
        // not to 200.
        return anyStretches ? std::max(natural(column) * 2 / 3, captions[column]) : natural(column);
    };
    // The columns that can give way least come first, so that the others make up for them.
    std::vector<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    // Compares least / natural of two columns by cross-multiplying. Say two texts of natural width
    // 300 share a room of 450, with least widths of 250 and 200. The first takes max(250, 225) =
    // 250 and leaves 200 for the second, which fits exactly. In the other order they would take
    // 225 and 250, which is 25 too wide.
    std::ranges::stable_sort(order, [&](int a, int b) { return least(a) * natural(b) > least(b) * natural(a); });

    const QScopedValueRollback guard(fitting_, true);
    for (const int column : order) {
        if (columns[column].isHidden)
            continue;
        int width = natural(column);
        if (flexible(column)) {
            // Each column gets its share of what is still left, and the last one takes all of it,
            // so no pixel is lost to rounding: a room of 100 for three equal columns becomes 33,
            // 33 and 34.
            width = std::max(least(column), room * width / flexibleWidth);
            room -= width;
            flexibleWidth -= natural(column);
        }
        header_->resizeSection(column, width);
    }
}

/// Columns never narrow again, so that they stand still while the user moves between long and short lists.
void Grid::widenForSums()
{
    for (int column = 0; !footer_->isHidden() && column < model_->columnCount(); ++column) {
        if (const int needed = footer_->sumWidth(column); needed > model_->columns()[column].width) {
            // The stored width is what fitColumns() starts from. While the fitting is off, only
            // this number grows and the widths on the screen stay.
            model_->setColumnWidth(column, needed);
            fitColumns();
        }
    }
}

void Grid::find(const QString& text)
{
    if (findPanel_ && findPanel_->text() != text)
        findPanel_->setText(text);
    // Stopped after setText(), since the filter is applied right here and needs no second round
    // when the pause runs out.
    typingPause_->stop();
    GridFilter filter = model_->filter();
    filter.find = text;
    // The texts of the filter row are read along with the find text, so one call serves both. The
    // picked values in oneOf stay, because the filter starts as a copy of the model's.
    filter.contains = header_->filterTexts();
    applyFilter(std::move(filter));
}

void Grid::applyTypedFilters()
{
    find(findPanel_ ? findPanel_->text() : model_->filter().find);
}

void Grid::applyFilter(GridFilter filter)
{
    // An equal filter would rebuild the rows for nothing and send the cursor through a reset.
    if (filter == model_->filter())
        return;
    // When the current row no longer passes, the first that does is the one the user is looking for.
    wanted_ = Place{currentId(), 0, view_->currentIndex().column()};
    if (footerFollowsFilter_)
        setFooterVisible(filter != GridFilter());
    model_->setFilter(std::move(filter));
}

void Grid::clearFilter()
{
    // The header has to be emptied as well: find() reads its texts back each time, and the next
    // search would bring the old filters in again.
    header_->setFilterTexts({});
    applyFilter({.find = model_->filter().find});
}

void Grid::sortBy(std::string_view field, Qt::SortOrder order)
{
    keepingPlace([&] { model_->sort(model_->columnOf(field), order); });
}

void Grid::clearSorting()
{
    if (model_->sortColumn() >= 0)
        keepingPlace([&] { model_->sort(-1, Qt::AscendingOrder); });
}

void Grid::showColumnFilter(int column, QPoint place)
{
    constexpr int mostChoices = 200;
    // The answer may come before gatherTexts() returns, when the rows are few, or from a later
    // slice of the model's work.
    model_->gatherTexts(column, mostChoices, [this, column, place](const QStringList& texts) {
        // The rows may take a while to look through, and the user may have gone elsewhere meanwhile.
        if (isVisible())
            popUpColumnFilter(column, place, texts);
    });
}

void Grid::popUpColumnFilter(int column, QPoint place, const QStringList& texts)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet("QMenu { menu-scrollable: 1; }");
    const auto choose = [this, column](const QSet<QString>& picked) {
        GridFilter filter = model_->filter();
        // The entry is removed instead of left empty, because GridModel::accepts() would refuse
        // every row for an empty set.
        filter.oneOf.erase(column);
        if (!picked.isEmpty())
            filter.oneOf[column] = picked;
        run([&] { applyFilter(filter); });
    };
    menu->addAction("(Tümü)", this, [choose] { choose({}); });
    menu->addSeparator();

    const auto& filters = model_->filter().oneOf;
    // A copy, as the menu outlives this call and the filter may change meanwhile. A picked value
    // that is not among the texts stays picked when another one is toggled.
    const QSet<QString> chosen = filters.contains(column) ? filters.at(column) : QSet<QString>();
    for (const QString& text : texts) {
        // A menu takes a single & as the mark of a shortcut, so "A & B" is passed as "A && B" to
        // be shown as it is.
        QAction* item = menu->addAction(text.isEmpty() ? "(Boş)" : QString(text).replace("&", "&&"));
        item->setCheckable(true);
        item->setChecked(chosen.contains(text));
        connect(item, &QAction::triggered, this,
                [choose, chosen, text](bool on) { choose(on ? chosen | QSet{text} : chosen - QSet{text}); });
    }
    menu->popup(place);
}

void Grid::showColumnChooser(QPoint place)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // With 5 columns and 4 of them hidden, the item of the remaining one is disabled, so the grid
    // cannot lose its last column.
    const bool onlyOneLeft = model_->columnCount() - header_->hiddenSectionCount() == 1;
    for (const Column& column : model_->columns()) {
        // Columns are switched by field, so one without a field cannot be offered.
        if (column.field.empty())
            continue;
        QAction* item = menu->addAction(column.caption.isEmpty() ? column.hint : column.caption);
        item->setCheckable(true);
        item->setChecked(!column.isHidden);
        item->setEnabled(column.isHidden || !onlyOneLeft);
        connect(item, &QAction::triggered, this,
                [this, field = column.field](bool on) { run([&] { setColumnVisible(field, on); }); });
    }
    menu->addSeparator();
    menu->addAction("Sütunları Yerleştir", this, [this] { setAutoWidth(true); });
    menu->popup(header_->mapToGlobal(place));
}

void Grid::restoreLayout(const QString& fileName)
{
    const IniFile ini(GridAyarYolu() + fileName);
    if (!ini.exists())
        return;
    int place = 0;
    for (const QString& field : ini.read(layoutSection, "Order").split(u',')) {
        const auto found = std::ranges::find(model_->columns(), field.toStdString(), &Column::field);
        if (found == model_->columns().end())
            continue;
        const int column = int(found - model_->columns().begin());
        // Listed columns are packed to the front, and those the file does not know end up behind
        // them. With columns A, B, C and the order "C,A", C moves to place 0, A is then at 1
        // already, and B stays last. An unknown field takes up no place.
        header_->moveSection(header_->visualIndex(column), place++);
        if (const int width = ini.readInt(layoutSection, field + ".Width"); width > 0)
            header_->resizeSection(column, width);
        setColumnVisible(found->field, ini.readInt(layoutSection, field + ".Visible", 1));
    }
    // Decided last: with the fitting on, fitted widths replace the ones just read; with it off,
    // fitColumns() leaves them alone.
    setAutoWidth(ini.readInt(layoutSection, "AutoWidth", 1));
}

void Grid::saveLayout(const QString& fileName) const
{
    IniFile ini(GridAyarYolu() + fileName);
    QStringList order;
    for (int place = 0; place < header_->count(); ++place) {
        const int column = header_->logicalIndex(place);
        const QString field = QString::fromStdString(model_->columns()[column].field);
        order << field;
        // A hidden section has the size 0. restoreLayout() passes over a width of 0, so the column
        // does not come back without a width.
        ini.set(layoutSection, field + ".Width", header_->sectionSize(column));
        ini.set(layoutSection, field + ".Visible", !header_->isSectionHidden(column));
    }
    ini.set(layoutSection, "Order", order.join(u',')).set(layoutSection, "AutoWidth", autoWidth_).save();
}
