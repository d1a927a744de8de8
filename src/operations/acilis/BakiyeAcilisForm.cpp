// The account, cash and bank pages of the opening form.

#include "data/Queries.h"
#include "masterdata/cari/uCariSec.h"
#include "operations/acilis/BakiyeAcilis.h"
#include "operations/acilis/uAcilisKayit.h"
#include "ui/Grid.h"
#include "ui/LookupEdit.h"

namespace {

Query QryStokAdi(int stokId)
{
    return {"SELECT STOKADI FROM TBLSTOK WHERE ID = :SID", {{"SID", stokId}}};
}

/// The grams of a line that is counted in pieces follow from them.
void applyLineRule(Record& row)
{
    const AcilisLine line = AcilisLine::of(row);
    // With 7.5 grams apiece, 3 pieces give 22.5 grams; 2.5 pieces are rounded to 2 and give 15.
    // Lines in other units keep the grams they have.
    if (line.unit == HesapBirim::Adet)
        row.set("GRAMI", line.wholePieces() * pieceWeight(DM->db, line.stokId));
}

// One class serves all three ledgers, with kind_ deciding the differences. A new opening collects
// any number of lines in the grid, while a saved one shows its single movement. Nothing is stored
// until write() gathers the controls into a BakiyeAcilis; loaded_ keeps the row as it was read,
// for comparison and for taking back its stock.
class BakiyeAcilisForm : public TfrmAcilisKayit {
public:
    explicit BakiyeAcilisForm(const AcilisTuru& kind, int ownerId = 0);

private:
    // Static because the constructor needs the result for the base class, before this object's own
    // members exist.
    static Page pageOf(const AcilisTuru& kind);
    void addAccountControls(QBoxLayout* ownerRow);
    std::vector<Column> columns();
    std::optional<GCKod> direction() const;
    void append(const Record& row);
    void removeLine();

    void loadPage() override;
    void takeStok(const Record& item) override;
    void write(Transaction& tx) const override;
    void requireDeletable(Reader& db) const override { requireAcilisDeletable(db, kind_.ledger, loaded_); }
    void requireCurrent(Reader& db) const override
    {
        // A new opening has no loaded row to compare.
        if (!isNew())
            requireAsLoaded(db, kind_.ledger, loaded_);
    }
    void erase(Transaction& tx) const override { deleteAcilis(tx, kind_.ledger, loaded_); }

    // Has to stay declared above the editors: members are initialised in this order, and the
    // initialisers of txtSecilen and grAcilis read kind_.
    const AcilisTuru& kind_;
    Record loaded_;

    LookupEdit* txtSecilen = new LookupEdit(kind_.ownerEditor(), QryOwners(kind_.ledger), kind_.ledger.ownerName);
    Grid* grAcilis = new Grid(QString("gr%1Acilis").arg(kind_.stem), Grid::Navigator);
    /// Null unless the owner is an account.
    QCheckBox* chkBorc = nullptr;
    QCheckBox* chkAlacak = nullptr;
};

BakiyeAcilisForm::BakiyeAcilisForm(const AcilisTuru& kind, int ownerId) : TfrmAcilisKayit(pageOf(kind)), kind_(kind)
{
    // With 0 no owner is chosen yet, and insertAcilis() refuses the save until there is one.
    txtSecilen->setValue(ownerId);
    QBoxLayout* ownerRow = lay::row({lay::grow(lay::labelled(kind.ownerCaption, txtSecilen))});
    if (kind.ledger == ledgers::cari)
        addAccountControls(ownerRow);
    grAcilis->setColumns(columns());
    // Recalculates the grams when a row is posted, so they follow a changed number of pieces.
    grAcilis->beforePost = [](Record& row, const std::string&) { applyLineRule(row); };
    setPage(QString("ts%1Acilis").arg(kind.stem), lay::column({ownerRow, lay::grow(grAcilis)}));
    resize(560, 480);
}

TfrmAcilisKayit::Page BakiyeAcilisForm::pageOf(const AcilisTuru& kind)
{
    // Openings of money also move stock counters, so windows on stock are affected besides those
    // of the ledger.
    if (kind.holdsStock())
        return {kind.title, UrunFilter::OnlyDoviz, kind.ledger.changed | Changed::Stok | Changed::StokUrun};
    return {kind.title, UrunFilter::All, kind.ledger.changed};
}

void BakiyeAcilisForm::addAccountControls(QBoxLayout* ownerRow)
{
    // The account is set only through the pick command, unlike a register or bank account, which
    // is chosen in the editor.
    txtSecilen->setLocked(true);
    addCariCommand(
        [this] { pickCari(this, [this](const Record& cari) { txtSecilen->setValue(cari["ID"].toInt()); }); });

    chkBorc = checkBox("chkBorc", "Borç", true);
    chkAlacak = checkBox("chkAlacak", "Alacak");
    // Ticking one box clears the other, but clearing one does not tick the other. Both can thus be
    // empty, which direction() reports as no side.
    for (const auto& [box, other] : {std::pair(chkBorc, chkAlacak), std::pair(chkAlacak, chkBorc)}) {
        ownerRow->addWidget(box);
        connect(box, &QCheckBox::toggled, other, [other = other](bool checked) {
            if (checked)
                other->setChecked(false);
        });
    }
}

std::vector<Column> BakiyeAcilisForm::columns()
{
    // append() looks at this column's visibility before it places the cursor.
    const Column grams = col::number("Gramı.", "GRAMI", quantityFormat, 70).editable(gramiLength);
    return {
        col::text("Stok Adı", "STOKADI", 150),
        col::number("Adeti.", "ADETI", quantityFormat, 80).editable(adetiLength),
        // Currency has no weight.
        kind_.holdsStock() ? grams.hidden() : grams,
        col::brief("Birim", "HESAPBIRIMID", 50).shownAs([](const Value& unit) {
            // Only the display is translated; the row keeps the ID that AcilisLine::of() reads.
            return codes::hesapBirim.text(unit.toInt());
        }),
        col::lookup("Ürün Grubu", "URUNID", QryStokUrunLkp2({}), "URUNGRUPADI", 90),
        col::button("S", "Sil", "edit-delete", "Kaydı Sil", [this] { removeLine(); }),
    };
}

void BakiyeAcilisForm::loadPage()
{
    // The rest reads a stored movement, which a new opening does not have.
    if (isNew())
        return txtSecilen->setFocus();

    loaded_ = loadAcilis(DM->db, kind_.ledger, id());
    showHeader(loaded_);
    txtSecilen->setValue(loaded_[kind_.ledger.ownerColumn].toInt());
    // The owner of a saved opening is fixed, in each of the ledgers.
    txtSecilen->setLocked(true);
    // Giris ticks "Alacak", whose handler clears "Borç". Both boxes are then disabled, so a saved
    // opening keeps its side.
    if (chkBorc) {
        (loaded_["GCKODID"] == GCKod::Giris ? chkAlacak : chkBorc)->setChecked(true);
        chkBorc->setEnabled(false);
        chkAlacak->setEnabled(false);
    }
    const AcilisLine line = AcilisLine::of(loaded_);
    grAcilis->setColumnVisible("Sil", mode() == Mode::Edit);
    // The movement has no item name, so it is fetched separately for the grid.
    append(line.columns().set("STOKADI", DM->db.scalar(QryStokAdi(line.stokId))));
}

void BakiyeAcilisForm::takeStok(const Record& item)
{
    // The picked item carries its ID as ID, while AcilisLine::of() expects STOKID. columns() then
    // keeps only the line's own columns, so the name has to be added again.
    Record row = AcilisLine::of(item.with({{"STOKID", item["ID"]}})).columns().set("STOKADI", item["STOKADI"]);
    // Gives the new row its grams before it reaches the grid.
    applyLineRule(row);
    append(row);
}

/// Leaves the cursor on the quantity that counts.
void BakiyeAcilisForm::append(const Record& row)
{
    grAcilis->appendRecord(row);
    // On the money pages the grams are hidden, so the cursor goes to the pieces even when the unit
    // is Gram.
    const bool inGrams = row["HESAPBIRIMID"] == HesapBirim::Gram && grAcilis->isColumnVisible("GRAMI");
    grAcilis->setCurrentField(inGrams ? "GRAMI" : "ADETI");
    grAcilis->setFocus();
}

/// A saved opening is loaded as a single line, so removing that line ends the form as well.
void BakiyeAcilisForm::removeLine()
{
    // Uses removeAcilisLine(), so this button works even when the owner has other movements, where
    // erase() would be refused. After a failure the form stays open.
    if (!isNew())
        return eraseAndClose([this](Transaction& tx) { removeAcilisLine(tx, kind_.ledger, loaded_); },
                             AfterFailure::Stay);
    // The lines of a new opening exist only in the grid. Taking out the last one closes the form
    // without a write.
    grAcilis->removeRecord(grAcilis->currentRow());
    if (grAcilis->rowCount() == 0)
        close();
}

std::optional<GCKod> BakiyeAcilisForm::direction() const
{
    // Registers and bank accounts have neither box, and the null test comes first so that
    // chkAlacak is not touched there.
    if (!chkBorc || chkAlacak->isChecked())
        return GCKod::Giris;
    return chkBorc->isChecked() ? std::optional(GCKod::Cikis) : std::nullopt;
}

void BakiyeAcilisForm::write(Transaction& tx) const
{
    BakiyeAcilis acilis{txtSecilen->value(), txtTarih->value(), txtSaat->value(), direction()};
    // insertAcilis() writes each of these lines, whereas updateAcilis() takes the first, the only
    // one a saved opening is loaded with.
    for (const Record& row : grAcilis->records())
        acilis.lines.push_back(AcilisLine::of(row));
    if (isNew())
        insertAcilis(tx, kind_.ledger, acilis);
    else
        updateAcilis(tx, kind_.ledger, loaded_, acilis);
}

} // namespace

void showNewAcilis(QWidget* owner, const Ledger& ledger, int ownerId)
{
    // Record 0 stands for none yet; the owner passed here is preselected.
    showRecord<BakiyeAcilisForm>(owner, Mode::New, 0, AcilisTuru::of(ledger), ownerId);
}

void showAcilis(QWidget* owner, const Ledger& ledger, int movementId, Mode mode)
{
    showRecord<BakiyeAcilisForm>(owner, mode, movementId, AcilisTuru::of(ledger));
}
