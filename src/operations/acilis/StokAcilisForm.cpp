// The stock page of the opening form.

#include "data/Queries.h"
#include "operations/ProductAccountEdit.h"
#include "operations/acilis/StokAcilis.h"
#include "operations/acilis/uAcilisKayit.h"

namespace {

// Keeps the voucher as loadPage() read it in loaded_ and hands it to the update, the delete and
// the deletability check, so that these work against the state the user was shown. Quantities are
// entered in pieces or in grams, depending on the unit that showItem() puts into txtStokBirim.
class StokAcilisForm : public TfrmAcilisKayit {
public:
    explicit StokAcilisForm(int stokId = 0);

private:
    void showItem(int stokId, const Record& row);
    HesapBirim unit() const { return HesapBirim(txtStokBirim->value()); }
    void focusQuantity() { (unit() == HesapBirim::Gram ? txtStokGrami : txtStokAdeti)->setFocus(); }
    void txtStokAdetiPropertiesChange();

    void loadPage() override;
    void takeStok(const Record& item) override;
    void write(Transaction& tx) const override;
    void requireDeletable(Reader& db) const override { requireStokAcilisDeletable(db, loaded_); }
    // A new voucher has no stored state to compare with. Otherwise the voucher is read again, and
    // its header and line are both compared with loaded_.
    void requireCurrent(Reader& db) const override
    {
        if (!isNew())
            requireUnchanged(loaded_, loadStokAcilis(db, id()));
    }
    void erase(Transaction& tx) const override { deleteStokAcilis(tx, loaded_); }

    StoredStokAcilis loaded_;
    /// The weight of one piece.
    Decimal EditStokGrami;
    // No editor shows this; it is carried from the row last given to showItem() into write().
    UrunTipi EditUrunTipiID{};

    LookupEdit* txtSecilenStokAcilis = shownLookup("txtSecilenStokAcilis", QryStokLkp2({}), "STOKADI");
    LookupEdit* txtStokUrunGrup = shownLookup("txtStokUrunGrup", QryStokUrunLkp2({}), "URUNGRUPADI");
    LookupEdit* txtStokBirim = unitLookup("txtStokBirim");
    NumberEdit* txtStokAdeti = new NumberEdit("txtStokAdeti", quantityFormat);
    NumberEdit* txtStokGrami = new NumberEdit("txtStokGrami", quantityFormat);
};

StokAcilisForm::StokAcilisForm(int stokId)
    : TfrmAcilisKayit({"Stok", UrunFilter::NotDoviz, Changed::Stok | Changed::StokUrun | Changed::Fis})
{
    txtStokAdeti->setMaxTypedLength(adetiLength);
    txtStokGrami->setMaxTypedLength(gramiLength);
    // Qt emits textEdited for typing, not for text set by code, so the stored weight that
    // loadPage() shows is not recalculated.
    on(txtStokAdeti, &QLineEdit::textEdited, [this] { txtStokAdetiPropertiesChange(); });
    setPage("tsStokAcilis", lay::fields({
                                {"Stok", txtSecilenStokAcilis},
                                {"Ürün Grubu", txtStokUrunGrup},
                                {"Birim", txtStokBirim},
                                {"Adeti", txtStokAdeti},
                                {"Gramı", txtStokGrami},
                            }));

    txtSecilenStokAcilis->setValue(stokId);
    // When stokId finds no item, as with the default 0, the fields stay empty until loadPage() or
    // the stock picker fills them.
    if (const std::optional<Record> item = txtSecilenStokAcilis->record()) {
        showItem(stokId, *item);
        EditStokGrami = (*item)["GRAMI"].toDecimal();
    }
}

/// `row` is a stock item or a voucher line.
void StokAcilisForm::showItem(int stokId, const Record& row)
{
    // The item's ID is passed separately because the ID of a voucher line is not that of its item.
    // Both sorts of row must offer URUNID, HESAPBIRIMID and URUNTIPIID.
    txtSecilenStokAcilis->setValue(stokId);
    txtStokUrunGrup->setValue(row["URUNID"].toInt());
    txtStokBirim->setValue(row["HESAPBIRIMID"].toInt());
    EditUrunTipiID = row["URUNTIPIID"].as<UrunTipi>();
}

void StokAcilisForm::loadPage()
{
    if (!isNew()) {
        loaded_ = loadStokAcilis(DM->db, id());
        const AcilisLine line = AcilisLine::of(loaded_.line);
        showHeader(loaded_.fis, "KOD");
        showItem(line.stokId, loaded_.line);
        txtStokAdeti->setValue(line.adeti);
        txtStokGrami->setValue(line.grami);
        // Looked up by item, since the stored line holds the weight of all its pieces together.
        EditStokGrami = pieceWeight(DM->db, line.stokId);
    }
    // Comes last because the choice of editor depends on the unit that showItem() has set.
    focusQuantity();
}

void StokAcilisForm::takeStok(const Record& item)
{
    showItem(item["ID"].toInt(), item);
    // An item kept in grams starts as one piece and its weight is left to be typed. For other
    // units the weight of a piece is known and is filled in.
    if (unit() == HesapBirim::Gram) {
        txtStokAdeti->setValue(1);
    } else {
        EditStokGrami = item["GRAMI"].toDecimal();
        txtStokGrami->setValue(EditStokGrami);
    }
    focusQuantity();
}

void StokAcilisForm::txtStokAdetiPropertiesChange()
{
    // With a piece of 1.75 g, typing 4 gives 7 g. For items kept in grams the weight is entered by
    // itself and must not follow the count.
    if (unit() == HesapBirim::Adet)
        txtStokGrami->setValue(EditStokGrami * txtStokAdeti->value());
}

void StokAcilisForm::write(Transaction& tx) const
{
    const StokAcilis acilis{.tarih = txtTarih->value(),
                            .saat = txtSaat->value(),
                            .line = {.stokId = txtSecilenStokAcilis->value(),
                                     .urunId = txtStokUrunGrup->value(),
                                     .unit = unit(),
                                     .adeti = txtStokAdeti->value(),
                                     .grami = txtStokGrami->value()},
                            .urunTipi = EditUrunTipiID};
    if (isNew())
        insertStokAcilis(tx, acilis);
    else
        updateStokAcilis(tx, loaded_, acilis);
}

} // namespace

void showNewStokAcilis(QWidget* owner, int stokId)
{
    // The 0 is the ID of a voucher that is not stored yet; stokId goes on to the constructor.
    showRecord<StokAcilisForm>(owner, Mode::New, 0, stokId);
}

void showStokAcilis(QWidget* owner, int fisId, Mode mode)
{
    showRecord<StokAcilisForm>(owner, mode, fisId);
}
