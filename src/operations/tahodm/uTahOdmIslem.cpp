/*
 * Runs the window in which one collection or payment is entered, edited, binned, restored or
 * erased. The kind given at construction fixes the money side, the captions and the price column,
 * while the key ledger only tells which of the two movements an ID refers to. Loading fills the
 * editors from the stored pair and keeps that pair in `loaded_`, against which later writes are
 * checked. While the user types, either the amount or the quantity is recalculated from the other
 * figures. Saving tests the required editors, gathers them into one value and hands it to an
 * insert or an update inside a transaction.
 */
#include "operations/tahodm/uTahOdmIslem.h"

#include "data/Queries.h"
#include "masterdata/cari/uCariSec.h"

namespace {

/// How the form asks for the cash register or the bank account.
struct MoneySide {
    const char* editor;
    const char* caption;
    const char* missing;
    Query (*owners)();
};

// Any ledger other than the cash one is taken to be that of the bank accounts. Both descriptions
// are static, so the returned reference stays valid.
const MoneySide& moneySideOf(const TahOdmKind& kind)
{
    static const MoneySide cash{"txtSecilenKasa", "Kasa", "KASA bilgisi yazılmalıdır...", QryKasaLkp2};
    static const MoneySide bank{"txtSecilenBnkHsp", "Hesap", "BANKA HESAP bilgisi yazılmalıdır...", QryBnkHspLkp2};
    return kind.money == ledgers::kasa ? cash : bank;
}

} // namespace

// `kind_` is declared before the editors, so it is already bound when it picks the name and query
// of the money editor. The product editor is handed the account editor, which must therefore stay
// declared ahead of it.
TfrmTahOdmIslem::TfrmTahOdmIslem(IslemTipi type, const Ledger& keyLedger)
    : OperationForm("frmTahOdmIslem", "Tahsilat Ödeme", {"txtFisKod", "txtFisTarih", "txtFisSaat"}),
      kind_(TahOdmKind::of(type)), keyLedger_(keyLedger),
      txtMoneyOwner(new LookupEdit(moneySideOf(kind_).editor, moneySideOf(kind_).owners(), kind_.money.ownerName)),
      // An account that has become passive since is still named on its old movements.
      txtTOSecilenCari(shownLookup("txtTOSecilenCari", QryCariList({}), "UNVANSIRKET")),
      txtTOSecilenCariUrun(
          new ProductAccountEdit("txtTOSecilenCariUrun", ledgers::cari, txtTOSecilenCari, "txtHesapBirim"))
{
    addSaveCommand([this] { barKaydetClick(); });
    // These read `loaded_` when the command runs; at this point it is still empty.
    addBinCommands([this](Transaction& tx) { binTahOdm(tx, loaded_); },
                   [this](Transaction& tx) { restoreTahOdm(tx, loaded_); },
                   [this](Transaction& tx) { eraseTahOdm(tx, loaded_); });
    addCariCommand([this] { barCariSecClick(); });
    addCloseCommand();
    buildContent();

    on(txtTOSecilenCariUrun, &LookupEdit::chosen, [this] { takeGroup(); });
    on(txtTOSecilenCariUrun->unitEdit(), &LookupEdit::valueChanged, [this] { unlockQuantity(); });
    for (NumberEdit* editor : {txtAdeti, txtGrami, txtBirimFiyat, txtTutar}) {
        editor->installEventFilter(this);
        on(editor, &NumberEdit::textEdited, [this] { TahOdmHesapla(); });
        // Not through on(): an amount too large to calculate must stop the command that posts it.
        connect(editor, &NumberEdit::valueChanged, this, &TfrmTahOdmIslem::TahOdmHesapla);
    }
}

void TfrmTahOdmIslem::buildContent()
{
    showKind(kind_.text);
    btnCariEkle = button("btnCariEkle", {}, cariIcon, [this] { barCariSecClick(); });
    btnCariEkle->setToolTip("Cari Seç (F11)");
    txtMoneyOwner->setSwallowsArrows(true);
    txtAdeti->setAlignment(Qt::AlignCenter);
    txtGrami->setAlignment(Qt::AlignCenter);
    txtBirimFiyat->setMaxTypedLength(8);
    txtTutar->setMaxTypedLength(15);
    txtTOSecilenCariUrun->unitEdit()->setFixedWidth(90);
    unlockQuantity();
    setContent(lay::column({
        header(),
        lay::grow(lay::fields({
            {moneySideOf(kind_).caption, txtMoneyOwner},
            {"Cari", lay::row({lay::grow(txtTOSecilenCari), btnCariEkle})},
            {"Cari Ürün",
             lay::row({lay::grow(txtTOSecilenCariUrun), lay::labelled("Birim", txtTOSecilenCariUrun->unitEdit())})},
            {"Adeti", txtAdeti},
            {"Gramı", txtGrami},
            {"Birim Fiyat", txtBirimFiyat},
            {"Tutar", txtTutar},
            {"İlgili Not", txtilgiliNot},
            {"Evrak No", txtEvrakNo},
        })),
    }));
}

void TfrmTahOdmIslem::loadOperation()
{
    setCaptions(kind_.newCaption, kind_.subject);
    btnCariEkle->setHidden(!isNew());
    txtMoneyOwner->setLocked(!isNew());
    txtTOSecilenCariUrun->setLocked(!isNew());
    txtTOSecilenCariUrun->setDropsDownOnEntry(true);
    if (isNew())
        return txtMoneyOwner->setFocus();

    loaded_ = loadTahOdm(DM->db, keyLedger_, id());
    // The header comes from the movement that the window was opened from, which the key ledger
    // tells.
    showHeader(keyLedger_ == ledgers::cari ? loaded_.account : loaded_.money);
    showValues(loaded_.values());
    // A unit other than grams or pieces has no quantity editor, so the focus is then left alone.
    if (NumberEdit* quantity = quantityEdit())
        quantity->setFocus();
}

void TfrmTahOdmIslem::preselect(int moneyOwnerId)
{
    txtMoneyOwner->setValue(moneyOwnerId);
    if (!txtMoneyOwner->isEmpty())
        btnCariEkle->setFocus();
}

// Setting these editors can set off TahOdmHesapla. As long as `EditHesaplamaAdi` is Nothing, that
// calculates nothing and the stored figures appear exactly as saved.
void TfrmTahOdmIslem::showValues(const TahOdm& values)
{
    txtMoneyOwner->setValue(values.moneyOwnerId);
    txtTOSecilenCari->setValue(values.cariId);
    txtTOSecilenCariUrun->setValue(values.cariUrunId);
    txtTOSecilenCariUrun->unitEdit()->setValue(int(values.unit));
    txtAdeti->setValue(values.adeti);
    txtGrami->setValue(values.grami);
    txtBirimFiyat->setValue(values.birimFiyat);
    txtTutar->setValue(values.tutar);
    txtEvrakNo->setText(values.evrakNo);
    txtilgiliNot->setText(values.ilgiliNot);
}

// Both movements must still match, since an edit rewrites the pair. A new operation has nothing
// stored to compare with.
void TfrmTahOdmIslem::requireCurrent(Reader& db) const
{
    if (isNew())
        return;
    requireAsLoaded(db, ledgers::cari, loaded_.account);
    requireAsLoaded(db, loaded_.kind().money, loaded_.money);
}

// Does no checking of its own: barKaydetClick tests the required editors first. Both quantities
// are read, including the one that does not belong to the current unit.
TahOdm TfrmTahOdmIslem::readEditors() const
{
    return {.type = kind_.type,
            .tarih = txtTarih->value(),
            .saat = txtSaat->value(),
            .moneyOwnerId = txtMoneyOwner->value(),
            .cariId = txtTOSecilenCari->value(),
            .cariUrunId = txtTOSecilenCariUrun->value(),
            .unit = txtTOSecilenCariUrun->unit(),
            .adeti = txtAdeti->value(),
            .grami = txtGrami->value(),
            .birimFiyat = txtBirimFiyat->value(),
            .tutar = txtTutar->value(),
            .evrakNo = txtEvrakNo->value(),
            .ilgiliNot = txtilgiliNot->value()};
}

NumberEdit* TfrmTahOdmIslem::quantityEdit() const
{
    const HesapBirim unit = txtTOSecilenCariUrun->unit();
    return unit == HesapBirim::Gram ? txtGrami : unit == HesapBirim::Adet ? txtAdeti : nullptr;
}

void TfrmTahOdmIslem::unlockQuantity()
{
    unlockOnly(quantityEdit(), {txtAdeti, txtGrami});
}

// Replaces the price with that of the chosen row: a collection takes ALISFIYATI, a payment
// SATISFIYATI. Without a chosen row the present price stays.
void TfrmTahOdmIslem::takeGroup()
{
    const std::optional<Record>& row = txtTOSecilenCariUrun->record();
    if (!row)
        return;
    txtBirimFiyat->setValue((*row)[kind_.direction == GCKod::Giris ? "ALISFIYATI" : "SATISFIYATI"].toDecimal());
}

// Entering the amount makes the quantity the calculated figure; entering either quantity makes it
// the amount. Entering the price leaves the choice as it was, so a new price recalculates
// whichever figure followed before.
bool TfrmTahOdmIslem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != txtBirimFiyat)
        EditHesaplamaAdi = watched == txtTutar ? Follows::Quantity : Follows::Amount;
    return OperationForm::eventFilter(watched, event);
}

void TfrmTahOdmIslem::TahOdmHesapla()
{
    NumberEdit* quantity = quantityEdit();
    if (!quantity || txtBirimFiyat->isEmpty())
        return;
    if (EditHesaplamaAdi == Follows::Amount && !quantity->isEmpty())
        txtTutar->setValue(roundedProduct(quantity->value(), txtBirimFiyat->value()));
    else if (EditHesaplamaAdi == Follows::Quantity && !txtTutar->isEmpty())
        quantity->setValue(roundedQuotient(txtTutar->value(), txtBirimFiyat->value()));
}

// The editors are tested and read before a transaction is opened. An edit passes `loaded_` along
// so that the update can fail if the stored pair has changed meanwhile.
void TfrmTahOdmIslem::barKaydetClick()
{
    require(txtMoneyOwner, moneySideOf(kind_).missing);
    require(txtTarih, "FİŞ TARİHİ bilgisi yazılmalıdır...");
    require(txtTOSecilenCari, "CARİ bilgisi yazılmalıdır...");
    require(txtTOSecilenCariUrun, "CARİ ÜRÜN bilgisi yazılmalıdır...");
    require(txtTOSecilenCariUrun->unitEdit(), "BİRİM bilgisi yazılmalıdır...");
    const TahOdm values = readEditors();
    saveAndClose([&](Transaction& tx) {
        if (isNew())
            insertTahOdm(tx, values);
        else
            updateTahOdm(tx, loaded_, values);
    });
}

// The account alone does not say what is posted to, so the product account is prepared to drop
// down its list as the next step.
void TfrmTahOdmIslem::barCariSecClick()
{
    pickCari(this, [this](const Record& cari) {
        txtTOSecilenCari->setValue(cari["ID"].toInt());
        txtTOSecilenCariUrun->dropDownOnFocus();
    });
}
