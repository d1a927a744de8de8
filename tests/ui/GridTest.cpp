/*
 * Exercises the grid against seeded tables and rows made up on the spot: loading in portions,
 * sorting, filtering, totals, editing in cells, saved layouts and its own painting. Loading and
 * filtering go on while the event loop runs, so the tests either look at the state in between or
 * call finishLoading() before they compare. Editing tests type through the user, and read refusals
 * from the message boxes it has collected.
 */
#include "data/Queries.h"
#include "support/User.h"
#include "ui/GridParts.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

namespace {

struct GridTest : FormTest {
    GridTest()
    {
        // Typed keys go to the focused widget of the active window, so the grid needs both before
        // a test starts.
        grid.resize(700, 400);
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        user.settle();
    }

    void addPrices(int count)
    {
        // GEN_ID with a step of 0 reads the generator without moving it, and n has to grow by one
        // with each insert. As 7919 is a prime that divides neither 3000 nor 5000, MOD gives every
        // price from 0 to count - 1 exactly once, in a scattered order.
        execute(QString("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN i = i + 1; "
                        "INSERT INTO TBLAPIFIYAT (NAME, ALISFIYAT) SELECT 'SATIR ' || n, MOD(n * 7919, %1) "
                        "FROM (SELECT GEN_ID(GEN_TBLAPIFIYAT_ID, 0) + 1 AS n FROM RDB$DATABASE); END END")
                    .arg(count));
        grid.setColumns({col::text("Ad", "NAME"), col::amount("Fiyat", "ALISFIYAT").summed()});
        grid.load({"SELECT * FROM TBLAPIFIYAT ORDER BY ID"});
    }

    Grid grid{"grid"};
};

TEST_F(GridTest, FirstRowsComeAtOnceAndFindSortAndSumCoverTheRest)
{
    addPrices(5000);
    // The first portion is there without the event loop having run; the remaining rows are still
    // to come.
    EXPECT_TRUE(grid.isLoading());
    EXPECT_GT(grid.rowCount(), 50);
    EXPECT_EQ(grid.currentId(), 1);

    // Sorting is asked for while rows are still arriving, and has to hold for the late ones too.
    grid.sortBy("ALISFIYAT", Qt::DescendingOrder);
    ASSERT_TRUE(user.waitUntil([&] { return !grid.isLoading(); }));
    // The current row follows its record: ID 1 costs 7919 - 5000 = 2919 and so has moved from row
    // 0 to row 2080.
    EXPECT_EQ(grid.currentId(), 1);
    // The prices 0 to 4999 add up to 12,497,500, which a sum over the first portion alone would
    // miss.
    EXPECT_EQ(grid.total("ALISFIYAT"), 4999 * 5000 / 2);
    for (int row = 0; row < 5000; ++row)
        ASSERT_EQ(grid.record(row)["ALISFIYAT"], 4999 - row);

    // The search ignores case. Row 5000 has the price 5000 * 7919 mod 5000 = 0, and a zero amount
    // shows as an empty text.
    grid.find("satır 5000");
    EXPECT_EQ(columnTexts(&grid, "ALISFIYAT"), QStringList{""});
    // Amounts are found by the text they show, with dot and comma; the total then covers the rows
    // found and not the whole table.
    grid.find("4.999,00");
    EXPECT_EQ(grid.total("ALISFIYAT"), 4999);
}

TEST_F(GridTest, ARefreshStaysOnItsRowOrNextToADeletedOne)
{
    addPrices(3000);
    // The row is asked for before loading has finished, so it may not have arrived yet.
    grid.setCurrentId(2500);
    grid.finishLoading();
    // Nine rows vanish above the current one, so its row number changes from 2499 to 2490; only
    // the ID can find it again.
    execute("DELETE FROM TBLAPIFIYAT WHERE ID < 10");
    grid.refresh();
    grid.finishLoading();
    EXPECT_EQ(grid.currentId(), 2500);

    execute("DELETE FROM TBLAPIFIYAT WHERE ID = 2500");
    grid.refresh();
    grid.finishLoading();
    // With its own row gone, the grid settles on the one that followed it.
    EXPECT_EQ(grid.currentId(), 2501);
}

TEST_F(GridTest, FilterRowColumnFilterAndTurkishOrder)
{
    grid.setColumns({col::text("Ad", "STOKADI"), col::brief("Tip", "URUNTIPI"), col::brief("Kod", "KOD").hidden()});
    grid.load(QryStokLkp2());
    QHeaderView* header = grid.view()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    // The click on the first caption has sorted by name. Turkish order puts Ç between C and D,
    // while plain character codes would put ÇEYREK behind DOLAR.
    EXPECT_EQ(columnTexts(&grid, "STOKADI").mid(4, 3), QStringList({"ATA ALTIN", "ÇEYREK ALTIN", "DOLAR"}));

    // Eight pixels from the right end is the drop-down of the last visible column, as hidden ones
    // add nothing to the header's length.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->length() - 8, 10));
    QMenu* choices = shown<QMenu>();
    ASSERT_EQ(choices->actions().last()->text(), "Döviz");
    choices->actions().last()->trigger();
    choices->close();
    // Typed without the dots, "turk" still finds TÜRK. The row has to pass this filter and the
    // chosen type together.
    user.fill(&grid, "filterSTOKADI", "turk");
    user.screenshot(&grid, "grid");
    EXPECT_EQ(columnTexts(&grid, "STOKADI"), QStringList{"TÜRK LİRASI"});

    grid.clearFilter();
    // Both filters are lifted at once, but the column hidden by its definition stays hidden.
    EXPECT_EQ(grid.rowCount(), 12);
    EXPECT_TRUE(header->isSectionHidden(2));
}

/// Ten years of rows take longer to look through than a key may wait, so a column filter gathers its texts in slices,
/// as the filter itself does; each slice takes a few hundred rows at least, and these rows need many slices.
TEST_F(GridTest, AColumnFilterGathersTheTextsOfEveryRowInSlices)
{
    constexpr int count = 20'000;
    // The symbols run through A, B and C, and the last row alone has SON, so a menu that offers
    // SON has seen all the rows. IIF pads its shorter result to the width of SON, which TRIM
    // undoes.
    execute(QString("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN i = i + 1; "
                    "INSERT INTO TBLAPIFIYAT (NAME, SYMBOL) SELECT 'SATIR ' || n, "
                    "TRIM(IIF(n = %1, 'SON', ASCII_CHAR(65 + MOD(n, 3)))) "
                    "FROM (SELECT GEN_ID(GEN_TBLAPIFIYAT_ID, 0) + 1 AS n FROM RDB$DATABASE); END END")
                .arg(count));
    grid.setColumns({col::text("Ad", "NAME"), col::brief("Simge", "SYMBOL")});
    grid.load({"SELECT * FROM TBLAPIFIYAT ORDER BY ID"});
    QHeaderView* header = grid.view()->horizontalHeader();
    const auto dropDown = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->length() - 8, 10});
    };
    // As a user's next click comes after the window has taken back the focus from the closed menu.
    const auto close = [this](QMenu* menu) {
        menu->close();
        user.settle();
    };
    const auto choices = [&](QMenu* menu) {
        QStringList texts;
        // A star marks the choice that is in force.
        for (const QAction* action : menu->actions())
            texts << action->text() + (action->isChecked() ? "*" : "");
        close(menu);
        return texts;
    };

    // Among the rows taken in so far, as the first ones are.
    dropDown();
    // SON is missing because the last row has not been loaded.
    EXPECT_EQ(choices(shown<QMenu>()), QStringList({"(Tümü)", "", "A", "B", "C"}));

    grid.finishLoading();
    dropDown();
    // All rows are loaded now, so the menu has to wait for the texts to be gathered; isLoading()
    // covers that work as well.
    EXPECT_EQ(findShown<QMenu>(), nullptr);
    EXPECT_TRUE(grid.isLoading());
    ASSERT_TRUE(user.waitUntil([] { return findShown<QMenu>(); }));
    QMenu* menu = shown<QMenu>();
    ASSERT_EQ(menu->actions().last()->text(), "SON");
    menu->actions().last()->trigger();
    // Filtering by the choice runs in slices too, and columnTexts() below waits for it to end.
    EXPECT_TRUE(grid.isLoading());
    close(menu);
    EXPECT_EQ(columnTexts(&grid, "NAME"), QStringList{"SATIR 20000"});

    // Known from before, as long as the rows stay.
    dropDown();
    // The menu opens at once and offers all the texts, though the filter leaves a single row in
    // view.
    EXPECT_EQ(choices(shown<QMenu>()), QStringList({"(Tümü)", "", "A", "B", "C", "SON*"}));
    Record last = grid.record(0);
    last.set("SYMBOL", "YENİ");
    // Changing a record makes the gathered texts outdated, so the next menu has to gather again:
    // SON is gone, and YENİ takes its place without a star.
    grid.setRecord(0, last);
    dropDown();
    EXPECT_EQ(findShown<QMenu>(), nullptr);
    ASSERT_TRUE(user.waitUntil([] { return findShown<QMenu>(); }));
    EXPECT_EQ(choices(shown<QMenu>()), QStringList({"(Tümü)", "", "A", "B", "C", "YENİ"}));
}

TEST_F(GridTest, CellsAreEditedInPlaceAndARefusedValueIsNotTaken)
{
    grid.setColumns({
        col::quantity("Gram", "GRAMI").editable(),
        col::money("Tutar", "TUTAR").summed(),
        col::lookup("Kasa", "KASAID", QryKasaLkp2(), "KASAADI").editable(),
        col::button({}, "Sil", "edit-delete", "Kaydı Sil", [&] { grid.removeRecord(grid.currentRow()); }),
    });
    // Works out the amount before the row is taken: 1.5 times 2,000,000 gives the 3,000,000
    // expected below.
    grid.beforePost = [](Record& row, const std::string&) { row.set("TUTAR", row["GRAMI"].toDecimal() * 2000000); };
    grid.appendRecord({{"GRAMI", 0}, {"TUTAR", 0}, {"KASAID", Value()}});
    // Enter takes the weight and goes on to the next editable cell, passing over the amount; "M"
    // then picks MERKEZ in the look-up.
    user.type("1.5\nM");
    EXPECT_TRUE(grid.post());
    EXPECT_EQ(grid.text(0, "KASAID"), "MERKEZ");
    EXPECT_EQ(grid.total("TUTAR"), 3000000);

    grid.setCurrentField("GRAMI");
    user.type("99999999999");
    // A refused post returns false and tells the reason in a box; the row keeps its former weight.
    EXPECT_FALSE(grid.post());
    EXPECT_EQ(user.message(), "Sayı hesaplanamayacak kadar büyük.");
    EXPECT_EQ(grid.text(0, "GRAMI"), "1,5");

    grid.setCurrentField("Sil");
    // Space pushes the button in the cell, which removes the very row it stands in; the total has
    // to follow.
    user.press("Space");
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.total("TUTAR"), 0);
}

TEST_F(GridTest, ATypedSeparatorIsTakenOrTheNumberRefusedButNeverDropped)
{
    grid.setColumns({
        col::number("Adet", "ADETI", formats::pieces).editable(),
        col::quantity("Gram", "GRAMI").editable(),
    });
    // Both cells start with known values, so that a refused entry can be seen to have changed
    // neither.
    grid.appendRecord({{"ADETI", 2}, {"GRAMI", 1}});
    const struct {
        const char* field;
        const char* typed;
        const char* told;
    } refused[] = {
        {"ADETI", "1,5", "Bu alana tam sayı yazınız..."},
        {"ADETI", "1.5", "Bu alana tam sayı yazınız..."},
        {"GRAMI", "1.250,5", "Geçerli bir sayı yazınız..."},
    };
    // Dropping the separator would turn 1,5 pieces into 15 without a word. A dot and a comma in
    // one number are refused as well, even where they could be read as grouping and decimals.
    for (const auto& [field, typed, told] : refused) {
        SCOPED_TRACE(typed);
        grid.setCurrentField(field);
        user.type(typed);
        EXPECT_FALSE(grid.post());
        EXPECT_EQ(user.message(), told);
        EXPECT_EQ(grid.text(0, "ADETI") + "|" + grid.text(0, "GRAMI"), "2 ad|1");
    }

    grid.setCurrentField("ADETI");
    // A trailing comma with no digits after it loses nothing, so 3 is taken.
    user.type("3,");
    EXPECT_TRUE(grid.post());
    grid.setCurrentField("GRAMI");
    // A single dot counts as the decimal separator, and the cell shows it as a comma.
    user.type("0.125");
    EXPECT_TRUE(grid.post());
    EXPECT_EQ(grid.text(0, "ADETI") + "|" + grid.text(0, "GRAMI"), "3 ad|0,125");
}

TEST_F(GridTest, TheLayoutOutlivesTheGrid)
{
    const std::vector columns{col::text("A", "A"), col::text("B", "B"), col::text("C", "C")};
    grid.setColumns(columns);
    grid.setColumnVisible("B", false);
    // moveSection() counts by position on the screen, hidden columns included, so this puts C in
    // front; setColumnWidth() counts by definition and so means A.
    grid.view()->horizontalHeader()->moveSection(2, 0);
    grid.view()->setColumnWidth(0, 77);
    grid.saveLayout("a.ini");

    Grid next("next");
    next.setColumns(columns);
    next.restoreLayout("a.ini");
    // Rows are set after the layout is restored, so the test also fails if filling the grid resets
    // the columns.
    next.setRows({});
    EXPECT_FALSE(next.isColumnVisible("B"));
    // Column 2 by definition, C, is the first on the screen.
    EXPECT_EQ(next.view()->horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(next.view()->columnWidth(0), 77);
}

TEST_F(GridTest, RowsStayAsShownWhenALookUpCannotBeRead)
{
    grid.setColumns({col::lookup("Banka", "BANKAID", QryBankalar(), "BANKAADI")});
    // The names of banks 1 and 3 are read while the database is still open.
    grid.setRows(RowSet::of({Record{{"BANKAID", 1}}, Record{{"BANKAID", 3}}}));
    dm.db.close();
    // Bank 2 cannot be looked up any more. The grid must find that out before it gives up the rows
    // it has, or it would be left with neither the old nor the new ones.
    EXPECT_THROW(grid.setRows(RowSet::of({Record{{"BANKAID", 2}}})), DatabaseError);
    EXPECT_EQ(columnTexts(&grid, "BANKAID"), QStringList({"AKBANK", "ZİRAAT"}));
}

/// The grid paints its texts itself, and must paint them as the style would: aligned, cut short and coloured alike.
TEST_F(GridTest, CellsShowTheirTextsAsTheStyleDraws)
{
    // The name column is narrow so that the long text has to be cut short.
    grid.setColumns(
        {col::text("Ad", "AD", 90), col::mark("İ", "ISARET"), col::money("Tutar", "TUTAR"), col::check("Seç", "SEC")});
    // The first row is the current one, which the grid marks.
    const auto row = [](const QString& ad, const QString& isaret, const Value& tutar) {
        return Record{{"AD", ad}, {"ISARET", isaret}, {"TUTAR", tutar}, {"SEC", 1}};
    };
    // Covers texts that fit, one that does not, a negative amount, Turkish capitals with marks
    // above and below, and empty cells.
    grid.setRows(RowSet::of({row("-", {}, 0), row("ÇEYREK ALTIN", "(B)", 1234567),
                             row("Gümüş bilezik, işçiliği ile birlikte", "İşçilik dahil", Decimal::fromDouble(-0.5)),
                             row({}, "İĞ", {}), row({}, {}, {})}));
    QTableView* view = grid.view();
    auto* delegate = static_cast<QStyledItemDelegate*>(view->itemDelegate());
    const auto paint = [&](const QStyleOptionViewItem& option, const QModelIndex& index, bool asTheStyle) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The qualified call goes past the grid's own paint() to the base class, which has the
        // style draw the cell; that picture is the standard.
        if (asTheStyle)
            delegate->QStyledItemDelegate::paint(&painter, option, index);
        else
            delegate->paint(&painter, option, index);
        return image;
    };
    // A disabled view draws its texts in other colours, which the grid has to match too.
    for (const bool enabled : {true, false}) {
        view->setEnabled(enabled);
        for (int row = 1; row < grid.rowCount(); ++row) {
            // Leaves out the check box column, which shows no text.
            for (int column = 0; column < 3; ++column) {
                const QModelIndex index = view->model()->index(row, column);
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                // The grid marks the current cell in its own way.
                option.state &= ~QStyle::State_HasFocus;
                option.widget = view;
                option.font = view->font();
                option.textElideMode = view->textElideMode();
                // The cell keeps its size but moves to the origin, where the image begins.
                option.rect = QRect(QPoint(), view->visualRect(index).size());
                const QImage style = paint(option, index, true);
                EXPECT_EQ(paint(option, index, false), style) << row << "," << column << (enabled ? "" : " disabled");
                // Painted a second time, because anything kept from the first painting must not
                // alter the picture.
                EXPECT_EQ(paint(option, index, false), style) << "again: " << row << "," << column;
            }
        }
    }
}

TEST_F(GridTest, CaptionsShowAsPainterDrawsThem)
{
    QFont bold = grid.font();
    bold.setBold(true);
    // Shared by all rounds, so that a text kept for one alignment or caption would show up if it
    // were used for another.
    CaptionTexts captions;
    for (const Qt::Alignment side : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        for (const QString caption : {"Tutar", "İşçilik.", "Kar Tutarı", "Banka Hesap Adı ve Şubesi"}) {
            const auto paint = [&](bool kept) {
                // The place spans 77 of the 101 pixels and leaves a margin on both sides, so text
                // that spills over shows in the comparison.
                QImage image(101, 26, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.setFont(bold);
                const QRect place(4, 0, 77, 26);
                const Qt::Alignment alignment = side | Qt::AlignVCenter;
                if (kept)
                    captions.draw(&painter, place, alignment, caption);
                else
                    painter.drawText(place, alignment,
                                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, place.width()));
                return image;
            };
            // The standard is the caption cut short by the font's metrics and drawn by the painter
            // directly.
            const QImage drawn = paint(false);
            EXPECT_EQ(paint(true), drawn) << qPrintable(caption) << " " << side;
            EXPECT_EQ(paint(true), drawn) << "again: " << qPrintable(caption) << " " << side;
        }
    }
}

} // namespace
