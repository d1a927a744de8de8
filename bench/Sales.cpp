/*
 * Drives the voucher forms as a cashier would and times what the user waits for. Most measures go
 * through a Sale, which opens a cash voucher, scans and pays lines, saves, and closes the form
 * when it is destroyed. Each timed step also checks its effect, so that a step which did nothing
 * cannot pass as a fast one. The endurance and overhead measures supply figure and yardstick
 * themselves, while the others get their role from the station's book.
 */
#include "BareClient.h"
#include "Measures.h"
#include "Stopwatch.h"
#include "masterdata/stok/StokPickers.h"

#include <QTest>

namespace {

void scanAnItem(QWidget* voucher, const Book& book)
{
    // The items of book.sql, in no order.
    static qint64 scans = 0;
    // Steps through the items 13 to book.size.items, which must exceed 12. With 1012 items the
    // first scan gives 13 + 7919 % 1000 = 932, the second 13 + 838 = 851. As 7919 is prime, no
    // item repeats before all have come, unless the divisor is a multiple of it. The counter is
    // static and runs on across sales and books.
    const qint64 item = 13 + ++scans * 7919 % (book.size.items - 12);
    auto* box = child<QWidget>(voucher, "txtBarKareKod");
    QTest::keyClicks(box, QString::number(8'690'000'000'000 + item));
    QTest::keyClick(box, Qt::Key_Return);
}

void payCurrentLine(QWidget* voucher)
{
    trigger(voucher, "barKasaIslem");
    // The front window is looked up only now, after the first command has brought up its own.
    trigger(frontWindow(), "barEkle");
}

/// The steps of a Sale on the same forms, without waiting for them to be painted.
void sellUntimed(Station& station)
{
    station.frmMain->runMenuItem("barYNakitSatisFisKyt");
    QWidget* voucher = frontWindow();
    for (int line = 0; line < 3; ++line) {
        scanAnItem(voucher, station.book);
        payCurrentLine(voucher);
    }
    trigger(voucher, "barKaydet");
    station.close(voucher);
    station.requireNoMessage();
}

/// A new cash sale on the screen; closed when this ends.
class Sale {
public:
    // Stores the opening time instead of recording it, since most callers want only the open form.
    explicit Sale(Station& station) : station_(station)
    {
        opening = timeUntilPainted([&] { station.frmMain->runMenuItem("barYNakitSatisFisKyt"); }, frontWindow);
        form = frontWindow();
        station.user.settle();
    }
    ~Sale() { station_.close(form); }

    /// From the scanner's first digit until the line is painted.
    double scan()
    {
        const int before = lines()->rowCount();
        const double time = timeUntilPainted([this] { scanAnItem(form, station_.book); }, [this] { return lines(); });
        // A rejected barcode may repaint the grid as well, so the row count tells whether the scan
        // worked.
        if (lines()->rowCount() != before + 1)
            throw Error("The scan has added no line");
        return time;
    }

    void payInCash()
    {
        payCurrentLine(form);
        station_.user.settle();
    }

    /// Three lines, each with its payment.
    Sale& fill()
    {
        for (int line = 0; line < 3; ++line) {
            scan();
            payInCash();
        }
        return *this;
    }

    /// From "Kaydet" until the saved lines are painted.
    double save()
    {
        const double time = timeUntilPainted([this] { trigger(form, "barKaydet"); }, [this] { return lines(); });
        station_.requireNoMessage();
        // The current line has an id other than 0 only once it is saved.
        if (lines()->currentId() == 0)
            throw Error("The sale was not saved");
        return time;
    }

    QWidget* form;
    double opening;

private:
    Grid* lines() const { return child<Grid>(form, "grFisHrkt"); }

    Station& station_;
};

/// Of the window that `open` brings up, which is closed again.
void measureOpening(Station& station, const QString& what, const Action& open)
{
    const QWidget* before = frontWindow();
    station.record("opening " + what, limits::opening, timeUntilPainted(open, frontWindow));
    if (frontWindow() == before)
        throw Error("No window came up for " + what);
    station.close(frontWindow());
}

void measurePickers(Station& station)
{
    station.frmMain->runMenuItem("barYSatisFisKyt");
    station.user.settle();
    QWidget* voucher = frontWindow();
    measureOpening(station, "the stock picker", [=] { trigger(voucher, "barStokSec"); });
    measureOpening(station, "the account picker", [=] { trigger(voucher, "barCariSec"); });
    measureOpening(station, "the product-group picker", [=] { pickStokUrun(voucher, UrunFilter::All, {}); });
    station.close(voucher);

    QWidget* list = station.openList("barStokList");
    showPage(list, "tsStokEkstre");
    station.user.settle();
    measureOpening(station, "the stock picker of a statement", [=] { trigger(list, "barStokSec"); });
    station.close(list);
}

/// A sale on account from the middle of the book.
void measureOldVoucher(Station& station)
{
    // Integer division keeps the id one above a multiple of ten: 1005 vouchers give 50 * 10 + 1 =
    // 501.
    const int id = station.book.size.vouchers / 20 * 10 + 1;
    const auto open = [&](Mode mode) { station.frmMain->openVoucher(station.frmMain.get(), id, mode); };
    measureOpening(station, "a saved voucher", [&] { open(Mode::Edit); });

    const struct {
        const char* name;
        Mode mode;
        const char* command;
    } writes[] = {
        {"saving an old voucher again", Mode::Edit, "barKaydet"},
        {"sending an old voucher to the recycle bin", Mode::Delete, "barKayitSil"},
        {"restoring an old voucher", Mode::Restore, "barGeriYukle"},
    };
    // The order of the table matters: restoring needs the voucher that the entry before it has put
    // in the recycle bin.
    for (const auto& write : writes) {
        open(write.mode);
        station.user.settle();
        QWidget* form = frontWindow();
        const double time = timeOf([&] { trigger(form, write.command); });
        station.close(form);
        // Deleting and restoring may each bring up one message; saving must bring none.
        if (station.user.messages().size() > (write.mode == Mode::Edit ? 0 : 1))
            throw Error(QString("Failed: ") + write.name);
        station.record(write.name, limits::firstRows, time);
    }
}

} // namespace

void measureCounter(Station& station)
{
    station.record("login until the main window", limits::opening, station.loginTime);
    // Five sales give 5 samples for opening and saving and 15 for the scans, while the login has
    // one per station.
    for (int i = 0; i < 5; ++i) {
        Sale sale(station);
        station.record("opening a new voucher", limits::opening, sale.opening);
        for (int line = 0; line < 3; ++line) {
            station.record("a scan until its line is shown", limits::scan, sale.scan());
            sale.payInCash();
        }
        station.record("saving a three-line cash sale", limits::sale, sale.save());
    }
    measureOldVoucher(station);
    for (const char* item : {"barKasaTahsilat", "barCariVirman", "barCariAcilisFisi", "barUrunGrupAcilisFisi"}) {
        QAction* command = station.frmMain->action(item);
        measureOpening(station, command->text(), [=] { command->trigger(); });
    }
    measurePickers(station);
}

double longestFreezeOfASale(Station& station)
{
    Sale sale(station);
    double longest = 0;
    for (int line = 0; line < 3; ++line) {
        longest = std::max(longest, sale.scan());
        sale.payInCash();
    }
    // A braced list is evaluated from left to right, so the last scan does come after the save.
    // The payments are not timed.
    return std::max({longest, sale.save(), sale.scan()});
}

void measureEndurance(Station& station)
{
    constexpr int sales = 10'000, compared = 100;
    const auto timeHundred = [&](Results::Role role) {
        // Each Sale is a temporary that lives to the end of the statement, so its form closes
        // after the save has been timed and added.
        for (int i = 0; i < compared; ++i)
            station.results.add("the 10,000th save of one run (the last hundred)", limits::endurance, role,
                                Sale(station).fill().save());
    };
    const auto lastId = [] { return DM->db.scalar({"SELECT MAX(ID) FROM TBLFIS"}).toInt(); };
    const int before = lastId();
    timeHundred(Results::Yardstick);
    // The two timed hundreds are part of the total: 100 + 9,800 + 100 = 10,000.
    for (int i = 2 * compared; i < sales; ++i)
        sellUntimed(station);
    timeHundred(Results::Figure);
    // Compares the highest id, so the check holds only while ids are given without gaps and
    // nothing else adds vouchers.
    if (lastId() != before + sales)
        throw Error("Not every sale was saved");
}

void measureOverhead(Station& station)
{
    const QString name = "saving a three-line cash sale, beside its statements";
    for (int i = 0; i < 50; ++i) {
        Sale sale(station);
        sale.fill();
        std::vector<Query> statements;
        // Set after the lines are filled and removed right after the save, so only the statements
        // of the save are collected. It refers to the local vector and must not outlive this
        // round.
        DM->db.observeWrite = [&](const Query& query) { statements.push_back(query); };
        station.record(name, limits::bareSale, sale.save());
        DM->db.observeWrite = {};
        station.user.settle();

        // Attaching, preparing and encoding happen here, outside the timed run.
        BareClient bare(DM->db.settings().file, statements);
        // The first run of a connection reads what the program's has long had in memory.
        bare.write();
        station.results.add(name, limits::bareSale, Results::Yardstick, timeOf([&] { bare.write(); }));
    }
}
