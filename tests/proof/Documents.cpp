/*
 * Builds the kinds of documents that a random run can make and change, and the shop they need.
 * Each kind ties the rows of one table, chosen by an SQL condition, to actions. An action takes a
 * row's ID, reads the stored document, rolls the dice for the new input and returns a command; the
 * command's work writes that input later, in the transaction it is given. All dice are rolled
 * while the command is built, so running the work rolls none. Where the state read beforehand
 * foretells a refusal, the command carries its message as the rule. The lookups count on
 * furnishShop having run first.
 */
#include "proof/Documents.h"

#include "data/Queries.h"
#include "operations/MoneyMovement.h"
#include "operations/acilis/BakiyeAcilis.h"
#include "operations/acilis/StokAcilis.h"
#include "operations/giriscikis/GirisCikis.h"
#include "operations/tahodm/TahOdm.h"
#include "operations/virman/Virman.h"
#include "vouchers/Fis.h"

namespace {

using enum Action::View;
using enum IslemTipi;

// Owners 1 to 3 of each ledger are shared by the random documents. An owner with a higher ID comes
// from an opening, and owner() never draws it.
constexpr int owners = 3;
constexpr const Ledger* allLedgers[] = {&ledgers::cari, &ledgers::kasa, &ledgers::bnkHsp};
/// Item 13 shares its product group with item 1.
constexpr int goods[] = {1, 3, 7, 13};
// IDs of stock items, like `goods`. item() takes the value of its lookup unasked, so each ID in
// both lists must exist.
constexpr int currencies[] = {10, 11, 12};

// Returns the result of the insert, which opening() uses as the new owner's ID. A ledger that is
// neither of the first two is treated as the bank accounts.
int addOwner(Transaction& tx, const Ledger& ledger)
{
    // Not with "?:": when a value throws there, the code of GCC 12 destroys a field that is out of scope.
    Record columns;
    if (ledger == ledgers::cari)
        columns = {{"KOD", NextCariCode(tx)}, {"CARITIPIID", 1}};
    else if (ledger == ledgers::kasa)
        columns = {{"KASAKOD", NextKasaCode(tx)}};
    else
        columns = {{"BNKHSPKOD", NextBnkHspCode(tx)}, {"BANKAID", 1}};
    return tx.insert(ledger.ownerTable, columns.set(ledger.ownerName, "ÇARŞI"));
}

// Adds one more item to a product group that may have others already, so that a stock opening can
// have an item nothing has touched.
int addItem(Transaction& tx, int urunId, HesapBirim unit)
{
    return tx.insert("TBLSTOK",
                     {{"KOD", NextStokCode(tx)}, {"URUNID", urunId}, {"STOKYERIID", 1}, {"HESAPBIRIMID", unit}});
}

// The condition names its table `t`, so the query that takes it must use that alias.
QString is(const char* column, IslemTipi type)
{
    return QString("t.%1 = %2").arg(column).arg(int(type));
}

// The note works as a counter: an edit that loaded "3" writes "4". Two edits built from the same
// loaded document therefore write the same number.
QString raised(const Value& note)
{
    return QString::number(note.toInt() + 1);
}

// Keeps copies of the arguments, because the work runs after the caller's variables are gone. The
// writes bound here have no ID to hand back, hence the 0.
template <typename Write, typename... Arguments>
Command call(Write write, Arguments... arguments)
{
    return {[=](Transaction& tx) {
        write(tx, arguments...);
        return 0;
    }};
}

// Keeps the work and replaces the rule, so a rule that the command already had is lost.
Command unless(const char* rule, Command command)
{
    return {std::move(command.work), rule};
}

/// Somebody who fills in forms.
struct Clerk {
    // References, so that the copies of the clerk held by the actions share one reader and one set
    // of dice. Both must outlive the document types. It is also why const methods can roll.
    Reader& db;
    Dice& dice;

    // Gives a multiple of ten units and at least ten: for `most` = 9 the roll is 1 to 9000 and the
    // result 10 to 90,000 units.
    Decimal thousandths(int most) const { return Decimal::fromUnits(10 * dice.between(1, most * 1000)); }
    /// Now and then nothing, or less.
    Decimal amount() const { return dice.oneIn(10) ? thousandths(9) * dice.between(-1, 0) : thousandths(200); }
    // 0 to 364 days reach from 1 January to 31 December, as 2025 has 365 days.
    QDate date() const { return QDate(2025, 1, 1).addDays(dice.between(0, 364)); }
    // One time in ten exactly midnight; otherwise from 00:00:01 to 23:59:59, which is second
    // 86,399.
    QTime time() const { return QTime(0, 0).addSecs(dice.oneIn(10) ? 0 : dice.between(1, 86'399)); }
    int owner() const { return dice.between(1, owners); }
    Record item(int id) const { return db.first(QryStokIdBul(id)).value(); }
    Record anyItem() const { return item(dice.oneIn(3) ? dice.among(currencies) : dice.among(goods)); }

    // Vouchers

    /// `grow` keeps the line at least as large as what may have been paid for it.
    void typeInto(Record& line, const FisTuru& turu, bool grow) const
    {
        // Decides which field holds the quantity: grams go to GRAMI, everything else to ADETI.
        // Currency may have a fraction even though it is counted in ADETI; other pieces are whole,
        // from 1 to 9.
        const bool grams = line["HESAPBIRIMID"] == HesapBirim::Gram;
        const bool currency = line["URUNTIPIID"] == UrunTipi::Doviz;
        const Decimal typed = grams || currency ? thousandths(60) : dice.between(1, 9);
        // With `grow` the old quantity is added to the typed one: 5 pieces and a typed 3 make 8.
        // Without it the typed quantity replaces the old one.
        line.set(grams ? "GRAMI" : "ADETI", typed + (grow ? quantityOf(line) : 0));
        if (grams)
            line.set("ISCILIK", thousandths(1));
        if (dice.oneIn(5))
            line.set("ISKORAN", dice.between(0, 10)).set("KDVORAN", dice.between(0, 20));
        // Both are cleared first, so that exactly one of the two is set however the line was
        // filled before.
        if (currency)
            line.set("KASAID", 0).set("BNKHSPID", 0).set(dice.oneIn(2) ? "KASAID" : "BNKHSPID", owner());
        // Must come after the typing, so that it sees every typed field, and before owing() adds
        // up the lines.
        vtFisHrktBeforePost(db, turu, line);
    }

    // Below zero when the payments exceed the lines: lines of 100 with payments of 120 give -20.
    static Decimal owing(const FisInput& input)
    {
        return totalOf(input.lines, "NETTUTAR") - totalOf(input.payments, "TUTAR");
    }

    // Needs at least one line, since each payment row is made from one of them; saveVoucher() sees
    // to that by adding lines first.
    void pay(FisInput& input, const FisTuru& turu) const
    {
        // Each call rolls anew, so the two payments below can differ in means, owner and line.
        const auto row = [&] {
            const TahOdmTuru& kind = TahOdmTuru::of(turu, TahOdmTuru::Means(dice.between(0, 2)));
            const Record line = dice.among(input.lines);
            return newFisTahOdm(kind, owner(), line);
        };
        // A part payment must be smaller than what is owed, so that something is left for the next
        // step. For lines of 100, a part of 30 leaves 70.
        if (const Record part = row(); dice.oneIn(3) && part["TUTAR"].toDecimal() < owing(input))
            input.payments.push_back(part);
        // Settles the rest in one row, the 70 of that example. Without a customer account this
        // happens whenever something is owed; with one, a voucher may stay partly or wholly
        // unpaid.
        if (owing(input) > 0 && (!turu.hasCari() || dice.oneIn(3)))
            input.payments.push_back(row().set("TUTAR", owing(input)));
    }

    // Serves new and stored vouchers alike: `loaded` is the state the save starts from, and
    // `input` is changed here into what is to be saved. Lines are typed before payments, because
    // the payments depend on their total.
    Command saveVoucher(const StoredFis& loaded, FisInput input) const
    {
        const FisTuru& turu = FisTuru::of(input.tipi);
        input.tarih = date();
        input.saat = time();
        input.ilgiliNot = raised(input.ilgiliNot);
        // About half of the existing lines are typed again. Once there are payments, quantities
        // only grow.
        for (Record& line : input.lines) {
            if (dice.oneIn(2))
                typeInto(line, turu, !input.payments.empty());
        }
        // A voucher without lines gets one to three; one that has some gets a single extra line
        // one time in three. So no voucher is saved empty.
        for (int added = input.lines.empty() ? dice.between(1, 3) : dice.oneIn(3); added > 0; --added)
            typeInto(input.lines.emplace_back(newFisHrkt(db, turu, anyItem())), turu, false);
        // Vouchers on hold and those carried over in lira get no new payments here.
        if (turu.hasPayments() && !input.beklemede && !input.tlAktar)
            pay(input, turu);
        // The rule is judged on the finished input: a retyped line may have a new discount, so
        // payments made earlier can still exceed the total.
        return {[=](Transaction& tx) { return saveFis(tx, loaded, input); },
                owing(input) < 0 ? "Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz..." : ""};
    }

    // Ordinary and lira vouchers of the same type are separate document types; `inLira` goes into
    // the input, the condition and the choice of actions.
    DocumentType voucher(FisTipi tipi, bool inLira) const
    {
        const FisTuru& turu = FisTuru::of(tipi);
        const auto has = [](const char* table, FisRows rows) {
            return QString("EXISTS (SELECT 1 FROM %1 r WHERE r.FISID = t.ID AND r.SILINDIID = %2)")
                .arg(table)
                .arg(int(rows));
        };
        // There is no row to load, so the ID is ignored and an empty stored voucher is passed on.
        const auto create = [=, *this](bool onHold) {
            return [=, *this](int) {
                return saveVoucher({}, {.tipi = tipi, .cariId = owner(), .beklemede = onHold, .tlAktar = inLira});
            };
        };
        const auto edit = [*this](bool release) {
            return [=, *this](int id) {
                const StoredFis loaded = loadFis(db, id);
                FisInput input = FisInput::of(loaded);
                // Only a release clears the mark. A plain edit leaves a voucher on hold as it was,
                // and so without new payments.
                input.beklemede &= !release;
                return saveVoucher(loaded, input);
            };
        };
        // Loads the voucher when the command is built, so the write gets the state as it was then,
        // even if the voucher changes before the work runs.
        const auto whole = [*this](auto write, FisRows rows) {
            return [=, *this](int id) { return call(write, loadFis(db, id, rows)); };
        };
        // Another station may have taken the last row since the voucher was chosen.
        const auto oneOf = [*this](const std::vector<Record>& rows) {
            return rows.empty() ? 0 : dice.among(rows)["ID"].toInt();
        };
        const auto removeLine = [=, *this](int id) {
            const StoredFis loaded = loadFis(db, id);
            return call(binFisHrkt, loaded, oneOf(loaded.lines));
        };
        const auto removePayment = [=, *this](int id) {
            const StoredFis loaded = loadFis(db, id);
            return call(binFisTahOdm, loaded, oneOf(loaded.payments));
        };
        // A cash voucher is paid in full at every moment: a payment row leaves with the save that replaces it.
        const auto replacePayment = [*this](int id) {
            // The row leaves only the input and stays in `loaded`. If payments of 60 and 40 cover
            // 100 and the 40 goes, pay() finds 40 owing and adds it again, in one row or two.
            const StoredFis loaded = loadFis(db, id);
            FisInput input = FisInput::of(loaded);
            if (!input.payments.empty())
                input.payments.erase(input.payments.begin() + dice.between(0, int(input.payments.size()) - 1));
            return saveVoucher(loaded, input);
        };
        // As the recycle bin opens it: a row that went on its own is an entry of its own, and the others are the
        // voucher's. `single` picks such a row also where the voucher has its own entry.
        const auto binEntry = [*this](int id, bool single) {
            // Here `whole` means that the voucher itself is in the bin, not just some of its rows.
            const bool whole = db.row("TBLFIS", id)["SILINDIID"] == FisRows::Binned;
            const std::vector<Record> alone =
                db.select({"SELECT 0 AS PAYMENT, ID FROM TBLFISHRKT WHERE FISID = :FID AND SILINDIID = 1 AND "
                           "AYRISILINDIID = 1 UNION ALL SELECT 1, ID FROM TBLFISTAHODM WHERE FISID = :FID AND "
                           "SILINDIID = 1 AND AYRISILINDIID = 1",
                           {{"FID", id}}})
                    .records();
            // With a binned voucher and one line binned on its own, `single` = false gives the
            // voucher's entry and `single` = true the line's. If the voucher is live, the line is
            // picked either way.
            if (alone.empty() || (whole && !single))
                return BinEntry{BinEntry::WithVoucher};
            const Record row = dice.among(alone);
            return BinEntry{row["PAYMENT"].toBool() ? BinEntry::Payment : BinEntry::Line, row["ID"].toInt()};
        };
        // Foretells the refusal from the entry that was picked: a row cannot return to a voucher
        // that is itself binned, and a payment cannot return if it would exceed the total. Lines
        // returning to a live voucher get no rule.
        const auto restore = [=, *this](bool single) {
            return [=, *this](int id) {
                const StoredFis loaded = loadFis(db, id, FisRows::Binned, binEntry(id, single));
                QString rule;
                if (loaded.isBinned() && loaded.entry.kind != BinEntry::WithVoucher) {
                    rule = "Fiş Geri Dönüşüm Kutusunda. Önce fişin kendisini geri yükleyiniz...";
                } else if (loaded.entry.kind == BinEntry::Payment) {
                    // Reads the voucher again, as the sum needs its present rows together with
                    // those coming back. With lines of 100, payments of 80 and a returning 30,
                    // owing() gives -10 and the rule applies.
                    FisInput live = FisInput::of(loadFis(db, id));
                    live.payments.insert(live.payments.end(), loaded.payments.begin(), loaded.payments.end());
                    if (owing(live) < 0)
                        rule = "Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz...";
                }
                Command command = call(restoreFis, loaded);
                command.rule = rule;
                return command;
            };
        };
        // Picks its entry as restore() does but sets no rule: a row may be erased for good while
        // its voucher is still binned.
        const auto erase = [=, *this](bool single) {
            return
                [=, *this](int id) { return call(eraseFis, loadFis(db, id, FisRows::Binned, binEntry(id, single))); };
        };

        const QString paid = has("TBLFISTAHODM", FisRows::Live);
        const auto hasAlone = [](const char* table) {
            return QString(
                       "EXISTS (SELECT 1 FROM %1 r WHERE r.FISID = t.ID AND r.SILINDIID = 1 AND r.AYRISILINDIID = 1)")
                .arg(table);
        };
        // Asks only for a row binned on its own and says nothing of the voucher, which may be live
        // or binned. The actions on the whole voucher therefore ask for t.SILINDIID = 1
        // themselves.
        const QString alone = hasAlone("TBLFISHRKT") + " OR " + hasAlone("TBLFISTAHODM");
        std::vector<Action> actions{
            {"save", New, 4, create(false)},
            {"edit", Live, 2, edit(false)},
            {"bin", Live, 2, whole(binFis, FisRows::Live)},
            {"restore", Binned, 1, restore(false), "t.SILINDIID = 1"},
            {"final delete", Binned, 1, erase(false), "t.SILINDIID = 1"},
            {"final delete of a row", Binned, 2, erase(true), alone},
        };
        // A cash voucher is always paid in full, so that a row of it never comes back from the bin, and a voucher
        // that is paid keeps its lines.
        if (turu.hasCari()) {
            actions.push_back({"restore a row", Binned, 2, restore(true), alone});
            actions.push_back(
                {"remove line", Live, 3, removeLine, has("TBLFISHRKT", FisRows::Live) + " AND NOT " + paid});
        }
        if (turu.hasPayments() && !inLira && turu.hasCari())
            actions.push_back({"remove payment", Live, 1, removePayment, paid});
        if (!turu.hasCari())
            actions.push_back({"replace payment", Live, 4, replacePayment, paid});
        if (turu.hasCari() && !inLira) {
            actions.push_back({"hold", New, 3, create(true)});
            // Release is the edit that clears the hold, so the same save may also add the first
            // payments.
            actions.push_back({"release", Live, 1, edit(true), "t.SILINDIID = 0 AND t.FISDURUMID = 4"});
        }
        // The lira flag is part of the condition, so that a stored voucher belongs to just one of
        // the two document types of its FISTIPIID.
        return {QString(turu.name).trimmed() + (inLira ? " in lira" : ""), "TBLFIS",
                is("FISTIPIID", tipi) + " AND t.FISTLHESAPLIID = " + QString::number(inLira), actions};
    }

    // Operations

    /// `fill` makes the input from a note, `load` reads the document, and `noteOf` finds its note.
    DocumentType operation(const QString& name, const Ledger& ledger, IslemTipi type, auto fill, auto load, auto noteOf,
                           auto insert, auto update, auto bin, auto restore, auto erase) const
    {
        const auto save = [=](int) {
            // The input is made in the capture, while the command is built; made in the body, it
            // would be rolled anew on each run.
            return Command{[=, input = fill("1")](Transaction& tx) { return insert(tx, input); }};
        };
        // Loads once and uses the same state for the raised note and for the update. The work
        // returns the ID it was given, since an edit keeps its row.
        const auto edit = [=](int id) {
            const auto loaded = load(id);
            return Command{[=, input = fill(raised(noteOf(loaded)))](Transaction& tx) {
                update(tx, loaded, input);
                return id;
            }};
        };
        const auto whole = [=](auto write) { return [=](int id) { return call(write, load(id)); }; };
        return {name,
                ledger.movementTable,
                is("ISLEMTIPIID", type),
                {{"save", New, 3, save},
                 {"edit", Live, 1, edit},
                 {"bin", Live, 3, whole(bin)},
                 {"restore", Binned, 1, whole(restore)},
                 {"final delete", Binned, 1, whole(erase)}}};
    }

    DocumentType collection(IslemTipi type) const
    {
        // A pointer, so that the lambdas copy the pointer and not the ledger.
        const Ledger* money = &TahOdmKind::of(type).money;
        const auto fill = [=, *this](const QString& note) {
            const int cariId = owner();
            // Any owner may meet any product group here, so each pair needs its balance row;
            // furnishShop() goes through all of them.
            const Record balance = db.first({"SELECT * FROM TBLCARIURUN WHERE CARIID = :CID AND URUNID = :UID",
                                             {{"CID", cariId}, {"UID", anyItem()["URUNID"]}}})
                                       .value();
            // Quantity, weight, price and sum are rolled separately, so the sum is not the price
            // times the quantity. Each but the price can be zero or negative.
            return TahOdm{.type = type,
                          .tarih = date(),
                          .saat = time(),
                          .moneyOwnerId = owner(),
                          .cariId = cariId,
                          .cariUrunId = balance["ID"].toInt(),
                          .unit = balance["HESAPBIRIMID"].as<HesapBirim>(),
                          .adeti = amount(),
                          .grami = amount(),
                          .birimFiyat = thousandths(3000),
                          .tutar = amount() * 101,
                          .ilgiliNot = note};
        };
        return operation(
            TahOdmKind::of(type).text, *money, type, fill, [=, *this](int id) { return loadTahOdm(db, *money, id); },
            [](const StoredTahOdm& loaded) { return loaded.money["ILGILINOT"]; }, insertTahOdm, updateTahOdm, binTahOdm,
            restoreTahOdm, eraseTahOdm);
    }

    DocumentType entry(IslemTipi type) const
    {
        const Ledger* ledger = &GirisCikisKind::of(type).ledger;
        const auto fill = [=, *this](const QString& note) {
            const Record stok = item(dice.among(currencies));
            return GirisCikis{.type = type,
                              .tarih = date(),
                              .saat = time(),
                              .ownerId = owner(),
                              .stokId = stok["ID"].toInt(),
                              .urunId = stok["URUNID"].toInt(),
                              .unit = HesapBirim::Adet,
                              .adeti = amount(),
                              .ilgiliNot = note};
        };
        // The movement writes want the ledger as well; this gives them the two-argument form that
        // operation() calls.
        const auto inLedger = [=](auto write) {
            return [=](Transaction& tx, const Record& loaded) { write(tx, *ledger, loaded); };
        };
        return operation(
            GirisCikisKind::of(type).text, *ledger, type, fill,
            [=, *this](int id) { return db.row(ledger->movementTable, id); },
            [](const Record& loaded) { return loaded["ILGILINOT"]; }, insertGirisCikis, updateGirisCikis,
            inLedger(binMoneyMovement), inLedger(restoreMoneyMovement), inLedger(eraseMoneyMovement));
    }

    DocumentType transfer(const VirmanTuru* kind) const
    {
        const auto fill = [=, *this](const QString& note) {
            const int from = owner();
            // Skips the source: from 1 the rolls 0 and 1 give 2 and 3, and from 3 they give 1 and
            // 2. This needs at least two owners.
            const int to = (from + dice.between(0, owners - 2)) % owners + 1;
            const int urunId = anyItem()["URUNID"].toInt();
            return Virman{kind, date(), time(), {from, urunId}, {to, urunId}, amount(), amount(), note};
        };
        // The outgoing movement stands for the whole transfer: its ledger, type and ID find the
        // document, and its note is the one that is raised.
        return operation(
            kind->title, kind->ledger(GCKod::Cikis), kind->cikis.type, fill,
            [=, *this](int id) { return loadVirman(db, kind->ledger(GCKod::Cikis), id); },
            [](const StoredVirman& loaded) { return loaded.cikis["ILGILINOT"]; }, insertVirman, updateVirman, binVirman,
            restoreVirman, eraseVirman);
    }

    // Openings. Only one that nothing has followed can be changed, so most are of a new owner or item.

    /// Halves of a piece are where the counters round.
    AcilisLine counted(AcilisLine line) const
    {
        // Either 0.5 to 20 in steps of a half, or a finer fraction up to 90. The weight is rolled
        // apart from the count.
        line.adeti = dice.oneIn(2) ? Decimal(dice.between(1, 40)) / 2 : thousandths(90);
        line.grami = thousandths(500);
        return line;
    }

    // The item's own row has its number as ID, so STOKID is set before the line is made, as in the
    // stored rows that AcilisLine::of() also reads.
    AcilisLine openingLine(int stokId) const { return counted(AcilisLine::of(item(stokId).set("STOKID", stokId))); }

    DocumentType opening(const Ledger* ledger) const
    {
        const auto fill = [=, *this](int ownerId, const AcilisLine& line) {
            // Only a customer account may open on the outgoing side; cash desks and bank accounts
            // open on the incoming one.
            const GCKod side = *ledger == ledgers::cari && dice.oneIn(2) ? GCKod::Cikis : GCKod::Giris;
            return BakiyeAcilis{ownerId, date(), time(), side, {line}};
        };
        const auto save = [=, *this](int) {
            // 0 stands for an owner that does not exist yet and is added by the work itself. One
            // time in five a shared owner is taken, for whom an opening is to be refused.
            const int ownerId = dice.oneIn(5) ? owner() : 0;
            BakiyeAcilis input = fill(ownerId, openingLine(dice.among(currencies)));
            if (dice.oneIn(2))
                input.lines.push_back(openingLine(dice.among(goods)));
            // Takes the opening by value, because the owner is filled in here while the command's
            // own copy stays as it was.
            const auto write = [=](Transaction& tx, BakiyeAcilis acilis) {
                acilis.ownerId = ownerId != 0 ? ownerId : addOwner(tx, *ledger);
                insertAcilis(tx, *ledger, acilis);
            };
            return unless(ownerId != 0 ? acilisRefusals::onlyOne : "", call(write, input));
        };
        // Owners 1 to 3 appear in other documents, so their openings count as followed. This
        // relies on added owners getting higher IDs.
        const auto ifBusy = [=](const Record& loaded, const char* rule) {
            return loaded[ledger->ownerColumn].toInt() <= owners ? rule : "";
        };
        const auto edit = [=, *this](int id) {
            const Record loaded = loadAcilis(db, *ledger, id);
            const BakiyeAcilis input = fill(loaded[ledger->ownerColumn].toInt(), counted(AcilisLine::of(loaded)));
            // std::cref keeps call() from copying the ledger into the command. The reference stays
            // valid, as the ledgers live as long as the program.
            return unless(ifBusy(loaded, acilisRefusals::tooLateToEdit),
                          call(updateAcilis, std::cref(*ledger), loaded, input));
        };
        const auto remove = [=, *this](auto write, const char* rule) {
            return [=, *this](int id) {
                const Record loaded = loadAcilis(db, *ledger, id);
                return unless(ifBusy(loaded, rule), call(write, std::cref(*ledger), loaded));
            };
        };
        const AcilisTuru& kind = AcilisTuru::of(*ledger);
        return {kind.description,
                ledger->movementTable,
                is("ISLEMTIPIID", kind.type),
                {{"save", New, 4, save},
                 {"edit", Live, 1, edit},
                 {"remove line", Live, 1, remove(removeAcilisLine, "")},
                 {"delete", Live, 1, remove(deleteAcilis, acilisRefusals::tooLateToDelete)}}};
    }

    DocumentType stockOpening() const
    {
        const auto fill = [*this](const AcilisLine& line) {
            // The leading :: is needed, because `using enum IslemTipi` brings in an enumerator of
            // the same name that would hide the type.
            return ::StokAcilis{date(), time(), line, UrunTipi::Altin};
        };
        const auto save = [=, *this](int) {
            const bool busy = dice.oneIn(5);
            const auto write = [=](Transaction& tx, ::StokAcilis acilis) {
                // The new item keeps the product group and unit of the one that was drawn; only
                // the item's ID in the line changes.
                if (!busy)
                    acilis.line.stokId = addItem(tx, acilis.line.urunId, acilis.line.unit);
                insertStokAcilis(tx, acilis);
            };
            return unless(busy ? acilisRefusals::onlyOne : "", call(write, fill(openingLine(dice.among(goods)))));
        };
        const auto ifBusy = [](const StoredStokAcilis& loaded, const char* rule) {
            // The shared items are not numbered in a row as the owners are, so the ID is looked up
            // in the list instead of compared with a limit.
            return std::ranges::count(goods, loaded.line["STOKID"].toInt()) > 0 ? rule : "";
        };
        const auto edit = [=, *this](int id) {
            const StoredStokAcilis loaded = loadStokAcilis(db, id);
            return unless(ifBusy(loaded, acilisRefusals::onlyOne),
                          call(updateStokAcilis, loaded, fill(counted(AcilisLine::of(loaded.line)))));
        };
        const auto remove = [=, *this](int id) {
            const StoredStokAcilis loaded = loadStokAcilis(db, id);
            return unless(ifBusy(loaded, acilisRefusals::tooLateToDelete), call(deleteStokAcilis, loaded));
        };
        return {"Stok Açılış Fişi",
                "TBLFIS",
                is("FISTIPIID", IslemTipi::StokAcilis),
                {{"save", New, 4, save}, {"edit", Live, 1, edit}, {"delete", Live, 1, remove}}};
    }
};

} // namespace

// Must be done before any action is used, since the clerk looks up items and balances without
// asking whether they exist.
void furnishShop(Transaction& tx)
{
    // Gives each product group its own prices, selling above buying: group 2 gets 342.74 and
    // 360.25.
    tx.execute({"UPDATE TBLSTOKURUN SET ALISFIYATI = ID * 171.37, SATISFIYATI = ID * 180.125"});
    addItem(tx, 2, HesapBirim::Gram);
    const std::vector<Record> groups = tx.select({"SELECT ID, HESAPBIRIMID FROM TBLSTOKURUN"}).records();
    for (const Ledger* ledger : allLedgers) {
        for (int owner = 1; owner <= owners; ++owner) {
            // Adds only the owners that are lacking: a ledger that has one gets two more. The
            // count stands for the IDs, so the owners present must be numbered from 1 without
            // gaps.
            if (tx.select(QryOwners(*ledger)).size() < owner)
                addOwner(tx, *ledger);
            for (const Record& group : groups)
                balanceRow(tx, *ledger, owner, group["ID"].toInt(), group["HESAPBIRIMID"].as<HesapBirim>());
        }
    }
}

// Building the list rolls no dice and reads no rows; that happens when an action is called. The
// local clerk may go, as the actions hold copies of it, but `db` and `dice` must live as long as
// the list.
std::vector<DocumentType> documentTypes(Reader& db, Dice& dice)
{
    const Clerk clerk{db, dice};
    std::vector<DocumentType> types;
    for (const FisTipi tipi : {Alis, AlistanIade, Satis, SatistanIade, EmanetGiris, EmanetCikis, EmanetGirisIade,
                               EmanetCikisIade, NakitAlis, NakitSatis}) {
        types.push_back(clerk.voucher(tipi, false));
        if (FisTuru::of(tipi).allowsTlAktar)
            types.push_back(clerk.voucher(tipi, true));
    }
    for (const IslemTipi type : {KasaTahsilat, KasaOdeme, GelenEft, GidenEft, KartTahsilat, KartOdeme})
        types.push_back(clerk.collection(type));
    for (const IslemTipi type : {KasaGiris, KasaCikis, HesapGiris, HesapCikis})
        types.push_back(clerk.entry(type));
    for (const VirmanTuru* kind : virmanTurleri::all)
        types.push_back(clerk.transfer(kind));
    for (const Ledger* ledger : allLedgers)
        types.push_back(clerk.opening(ledger));
    types.push_back(clerk.stockOpening());
    return types;
}
