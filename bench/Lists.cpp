#include "Measures.h"
#include "Stopwatch.h"
#include "masterdata/money/MoneyListForm.h"
#include "masterdata/stok/HesapFilter.h"
#include "shell/notes/Not.h"

#include <QTableView>

namespace {

/// Their pages are found by looking, so a new page is measured without a word here.
constexpr const char* lists[] = {
    "barCariList",    "barKasaList",        "barBankaHspList", "barStokList",      "barUrunGrupList",  "barFisList",
    "barGunlukRapor", "barSilinenKayitlar", "barNotlar",       "barKullaniciList", "barSagPanoAcKapa",
};

/// A statement is entered from the row of its owner: the one with the most rows.
const std::map<QString, int> busiestOwners{
    {"tsCariEkstre", 1},  {"tsKasaEkstre", seeded::kasa},           {"tsBnkHspEkstre", seeded::bnkHsp},
    {"tsStokEkstre", 15}, {"tsStokUrunEkstre", seeded::urun22Ayar},
};

void requireRows(QWidget* page)
{
    for (const Grid* grid : visibleGrids(page)) {
        if (grid->rowCount() == 0)
            throw Error("The book has no rows for " + grid->objectName());
    }
}

/// Every grid is painted, so that one which does not read again is not waited for in vain.
double timeUntilRepainted(const Action& action, QWidget* form)
{
    const auto actAndUpdate = [&] {
        action();
        for (const Grid* grid : visibleGrids(form))
            grid->view()->viewport()->update();
    };
    return timeUntilPainted(actAndUpdate, [form] { return form; });
}

/// From the announcement of a commit that concerns every list.
void measureRefresh(Station& station, const QString& title, QWidget* form)
{
    DM->db.write([](Transaction& tx) { saveNot(tx, loadNot(tx, 1)); });
    const auto announce = [] { emit DM->changed(everyChange); };
    station.record("refresh: " + title, limits::firstRows, timeUntilRepainted(announce, form));
    requireRows(form);
    station.user.settle();
}

/// The page in front over all the days of the book, and narrowed to one product group, where it offers these.
void measureChoices(Station& station, const QString& title, QWidget* form)
{
    const auto measure = [&](const char* what, const Action& choose) {
        station.record(what + title, limits::firstRows, timeUntilRepainted(choose, form));
        requireRows(form);
    };
    const QList<DateEdit*> dates = form->findChildren<DateEdit*>();
    if (const auto start = std::ranges::find_if(dates, &QWidget::isVisible); start != dates.end()) {
        const QDate before = (*start)->value();
        const auto widen = [&] { (*start)->setValue(QDate::currentDate().addDays(-station.book.size.days - 1)); };
        // A sum has no first rows: it is there when its last line has been read.
        if (auto* sums = form->findChild<Grid*>("grGunFisTopC"); !sums || !sums->isVisible())
            measure("all days: ", widen);
        else if (station.book.role == Results::Figure)
            station.record("freeze, all days: " + title, limits::freeze,
                           timeUntilIdle(widen, sums, sums).longestFreeze);
        (*start)->setValue(before);
    }
    for (HesapFilter* filter : form->findChildren<HesapFilter*>()) {
        if (!filter->isVisible())
            continue;
        filter->findChild<Grid*>()->setCurrentId(dynamic_cast<MoneyListForm*>(form) ? seeded::urunLira
                                                                                    : seeded::urun22Ayar);
        measure("one group: ", [&] { filter->findChild<QCheckBox*>()->setChecked(true); });
    }
    station.user.settle();
}

void measurePage(Station& station, const QString& title, QWidget* form, QTabWidget* pages, int index)
{
    QWidget* page = pages->widget(index);
    Action enter = [=] { pages->setCurrentIndex(index); };
    if (const auto owner = busiestOwners.find(page->objectName()); owner != busiestOwners.end()) {
        pages->setCurrentIndex(0);
        Grid* owners = visibleGrids(form).first();
        owners->finishLoading();
        owners->setCurrentId(owner->second);
        station.user.settle();
        enter = [owners] { emit owners->activated(); };
    }
    const QString name = title + " / " + pages->tabText(index);
    station.record("first rows: " + name, limits::firstRows, timeUntilPainted(enter, [page] { return page; }));
    requireRows(page);
    station.user.settle();
    measureRefresh(station, name, form);
    measureChoices(station, name, form);
}

void measureList(Station& station, const QString& menuItem)
{
    QWidget* form = nullptr;
    const double opening = timeUntilPainted([&] { form = station.openList(menuItem); }, [&] { return form; });
    const QString title = form->windowTitle().isEmpty() ? "Sağ Pano" : form->windowTitle();
    station.record("first rows: " + title, limits::firstRows, opening);
    requireRows(form);
    station.user.settle();
    measureRefresh(station, title, form);
    measureChoices(station, title, form);
    for (QTabWidget* pages : form->findChildren<QTabWidget*>()) {
        for (int index = 1; index < pages->count(); ++index)
            measurePage(station, title, form, pages, index);
    }
    station.close(form);
}

} // namespace

void measureLists(Station& station)
{
    for (const char* menuItem : lists)
        measureList(station, menuItem);
}
