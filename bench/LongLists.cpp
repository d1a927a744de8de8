/*
 * Loads two very long grid pages and measures loading time, memory and the longest freeze while
 * the user works with them. For each list the page is first filled and checked against an
 * independent fetch and sum, then searched, filtered and sorted, then left open behind a sale, and
 * finally closed. The order matters, since each step works on the rows that the first has loaded.
 */
#include "BareClient.h"
#include "Measures.h"
#include "Stopwatch.h"
#include "ui/GridParts.h"

#include <QMenu>

namespace {

// Names the menu item, page and grid to look up, and the field whose footer total is compared with
// the result of the SQL in sum.
struct LongList {
    const char* title;
    const char* menuItem;
    const char* page;
    const char* grid;
    const char* summedField;
    /// What its footer must show, worked out another way.
    const char* sum;
};

constexpr LongList longLists[] = {
    {"Cari Hareket", "barCariList", "tsCariHrkt", "grCariHrkt", "BORCMIKTAR",
     "SELECT SUM(CAST(BORC AS NUMERIC(18, 2))) FROM TBLCARIURUN"},
    {"Stok Hareket", "barStokList", "tsStokHrkt", "grStokHrkt", "TUTAR",
     "SELECT SUM(CAST(TUTAR AS NUMERIC(18, 4))) FROM TBLFISHRKT WHERE SILINDIID = 0"},
};

GridModel* modelOf(const Grid* grid)
{
    return static_cast<GridModel*>(grid->view()->model());
}

void measureTakingIn(Station& station, const LongList& list, QWidget* form)
{
    const QString title = list.title;
    resetPeakMemory();
    const BusyTime loading = timeUntilIdle([&] { showPage(form, list.page); }, form);
    // Read before the bare client fetches the same rows, so that its work does not count.
    const double memory = peakMemoryMiB();

    auto* grid = child<Grid>(form, list.grid);
    // Takes the query from the grid's own model, so both sides fetch the same rows.
    BareClient bare(DM->db.settings().file, {*modelOf(grid)->query()});
    int rows = 0;
    const double bareFetch = timeOf([&] { rows = bare.read(); });
    if (rows < 500'000 || grid->rowCount() != rows || DM->db.scalar({list.sum}) != grid->total(list.summedField))
        throw Error("Wrong rows or footer in " + title);

    station.record("all rows, footers right: " + title, limits::allRows, loading.total);
    // Added directly, because record would file it under the role of the book, and here both
    // figure and yardstick come from one book.
    station.results.add("all rows, footers right: " + title, limits::allRows, Results::Yardstick, bareFetch);
    station.record("peak memory: " + title, limits::memory, memory);
    station.record("freeze while rows arrive: " + title, limits::freeze, loading.longestFreeze);
}

void measureNarrowing(Station& station, const LongList& list, QWidget* form)
{
    auto* grid = child<Grid>(form, list.grid);
    auto* header = static_cast<GridHeader*>(grid->view()->horizontalHeader());
    // Runs the actions in turn, each until the form is idle, and records only the longest freeze.
    // Each action starts from the state that the one before has left.
    const auto freezeOf = [&](const char* what, const std::vector<Action>& actions) {
        double longest = 0;
        for (const Action& action : actions)
            longest = std::max(longest, timeUntilIdle(action, form).longestFreeze);
        station.record(QString("freeze on %1: %2").arg(what, list.title), limits::freeze, longest);
    };

    const auto find = [form](const char* text) {
        return [=] { child<QLineEdit>(form, "barKayitBul")->setText(text); };
    };
    // The empty text at the end removes the search, so the filters start from all rows.
    freezeOf("find", {find("öztürk"), find("12,5"), find("nowhere"), find("")});

    const auto typeFilter = [&] {
        header->setFilterTexts({{modelOf(grid)->columnOf("STOKADI"), "yüzük"}});
        grid->find({});
    };
    const auto dropDown = [&] { emit header->filterButtonClicked(modelOf(grid)->columnOf("URUNGRUPADI"), {}); };
    // Needs the popup that dropDown has just opened, so it must follow it directly.
    const auto choose = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menu->actions().last()->trigger();
        menu->close();
    };
    freezeOf("filter", {typeFilter, dropDown, choose, [grid] { grid->clearFilter(); }});

    const auto sortBy = [&](const char* field) {
        return [=] { emit header->sectionClicked(modelOf(grid)->columnOf(field)); };
    };
    freezeOf("sort", {sortBy("UNVANSIRKET"), sortBy("ISLEMTARIH"), sortBy(list.summedField)});
}

} // namespace

void measureLongLists(Station& station)
{
    for (const LongList& list : longLists) {
        QWidget* form = station.openList(list.menuItem);
        // Lets the list's first page finish, so its loading is not charged to the long page.
        timeUntilIdle([] {}, form);
        measureTakingIn(station, list, form);
        measureNarrowing(station, list, form);
        // Must come before closing, as the loaded list is meant to burden the sale.
        station.record(QString("scan or save in front of ") + list.title, limits::freeze,
                       longestFreezeOfASale(station));
        station.record(QString("freeze on closing: ") + list.title, limits::freeze,
                       timeOf([&] { station.close(form); }));
    }
}
