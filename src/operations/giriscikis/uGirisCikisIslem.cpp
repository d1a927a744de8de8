/*
 * Edits one entry into or exit from a cash register or bank account. The movement's type selects a
 * GirisCikisKind, which names the ledger and direction, and a Page, which holds the names, texts
 * and owner list that differ between cash and bank. loadOperation() keeps the stored row in
 * loaded_, and updating, binning, restoring and erasing all start from that row. Saving gathers
 * the editors into a GirisCikis and writes it in a transaction.
 */
#include "operations/giriscikis/uGirisCikisIslem.h"

#include "data/Queries.h"
#include "operations/MoneyMovement.h"
#include "operations/ProductAccountEdit.h"
#include "platform/Text.h"
#include "ui/OkToTab.h"

// There is one instance for cash and one for bank, each shared by the entry and the exit of its
// ledger.
struct TfrmGirisCikisIslem::Page {
    const char* name;
    /// The letter in the names of its controls.
    QString prefix;
    const char* ownerEditor;
    const char* ownerCaption;
    const char* ownerMissing;
    Query (*owners)();
    // A pointer to a member, so that the default is read from the login when a new movement is
    // opened and not when the Page is built.
    int LoginState::*defaultOwner;

    // With the prefix "K", the role "Kod" gives "txtKKod".
    QString editor(const char* role) const { return "txt" + prefix + role; }

    static const Page& of(IslemTipi type)
    {
        // Being static, both outlive the forms, which hold a reference to their page in page_.
        static const Page cash{
            "tsKasaGirisCikis",           "K", "txtKKasaAdi", "Kasa", "KASA bilgisi yazılmalıdır...", QryKasaLkp2,
            &LoginState::VarsayilanKasaID};
        static const Page bank{"tsHesapGirisCikis",
                               "H",
                               "txtHBnkHspAdi",
                               "Hesap",
                               "HESAP ADI bilgisi yazılmalıdır...",
                               QryBnkHspLkp2,
                               &LoginState::VarsayilanBnkHspID};
        // The kinds know two ledgers, so whatever is not cash is a bank account. A type that is
        // neither entry nor exit throws in GirisCikisKind::of() before a page is chosen.
        return GirisCikisKind::of(type).ledger == ledgers::kasa ? cash : bank;
    }
};

// Delegates so that kind and page are resolved before the base class is constructed, which already
// needs the names of the controls.
TfrmGirisCikisIslem::TfrmGirisCikisIslem(IslemTipi type) : TfrmGirisCikisIslem(GirisCikisKind::of(type), Page::of(type))
{
}

TfrmGirisCikisIslem::TfrmGirisCikisIslem(const GirisCikisKind& kind, const Page& page)
    : OperationForm("frmGirisCikisIslem", "Giriş Çıkış İşlem",
                    {page.editor("Kod"), page.editor("Tarih"), page.editor("Saat"), "chk" + page.prefix + "AktifPasif"},
                    kind.ledger.changed | Changed::Stok | Changed::StokUrun),
      kind_(kind), page_(page), txtOwner(new LookupEdit(page.ownerEditor, page.owners(), kind.ledger.ownerName)),
      // An item that has become passive since is still named on its old movements.
      txtStokAdi(shownLookup(page.editor("StokAdi"), QryStokLkp2({}), "STOKADI")),
      txtUrunGrubu(shownLookup(page.editor("UrunGrubu"), QryStokUrunLkp2({}), "URUNGRUPADI")),
      txtHesapBirim(unitLookup(page.editor("HesapBirim"))), txtAdeti(new NumberEdit(page.editor("Adeti"))),
      txtAciklama(new TextEdit(page.editor("Aciklama"), 200)), txtilgiliNot(new MemoEdit(page.editor("ilgiliNot"), 200))
{
    addSaveCommand([this] { barKaydetClick(); });
    // The lambdas capture this and read loaded_ when the command runs, so adding them before
    // anything is loaded is fine.
    addBinCommands([this](Transaction& tx) { binMoneyMovement(tx, kind_.ledger, loaded_); },
                   [this](Transaction& tx) { restoreMoneyMovement(tx, kind_.ledger, loaded_); },
                   [this](Transaction& tx) { eraseMoneyMovement(tx, kind_.ledger, loaded_); });
    // A newly picked item starts with a quantity of 1, which replaces what was typed before.
    addStokCommand(UrunFilter::OnlyDoviz, [this](const Record& stok) {
        showStok(stok["ID"].toInt(), stok["URUNID"].toInt(), stok["HESAPBIRIMID"].as<HesapBirim>(), 1);
    });
    addCloseCommand();
    DosMove1->Options = TDosMove::moEnter;
    txtOwner->setSwallowsArrows(true);
    txtOwner->setHoldsEnter(true);

    showKind(kind.text);
    txtHesapBirim->setFixedWidth(90);
    QFormLayout* fields = lay::fields({
        {page.ownerCaption, txtOwner},
        {"Stok", txtStokAdi},
        {"Ürün Grubu", lay::row({lay::grow(txtUrunGrubu), lay::labelled("Birim", txtHesapBirim)})},
        {"Adeti", txtAdeti},
        {"Açıklama", txtAciklama},
        {"İlgili Not", txtilgiliNot},
    });
    setContent(lay::column({header(), lay::grow(lay::panel(fields, page.name))}));
}

void TfrmGirisCikisIslem::loadOperation()
{
    const QString subject = turkishUpper(kind_.text);
    const bool inBin = mode() == Mode::Restore || mode() == Mode::Erase;
    setCaptions("YENİ " + subject, inBin ? subject + " KAYIT" : subject);
    // A stored movement stays with its cash register or bank account; the owner can be chosen
    // while it is new.
    txtOwner->setLocked(!isNew());
    if (isNew()) {
        txtOwner->setValue(DM->login.*page_.defaultOwner);
        txtOwner->setFocus();
        return;
    }

    // The whole row is kept, including columns that no editor shows, because it later serves as
    // the state to compare with.
    loaded_ = DM->db.row(kind_.ledger.movementTable, id());
    const GirisCikis values = GirisCikis::of(loaded_);
    showHeader(loaded_);
    txtOwner->setValue(values.ownerId);
    showStok(values.stokId, values.urunId, values.unit, values.adeti);
    txtAciklama->setText(values.aciklama);
    txtilgiliNot->setText(values.ilgiliNot);
}

// Used for a picked item as well as for a stored movement. The product group and unit come from
// the caller's row and are not looked up from the item here.
void TfrmGirisCikisIslem::showStok(int stokId, int urunId, HesapBirim unit, Decimal adeti)
{
    txtStokAdi->setValue(stokId);
    txtUrunGrubu->setValue(urunId);
    txtHesapBirim->setValue(int(unit));
    txtAdeti->setValue(adeti);
    txtAdeti->setFocus();
}

void TfrmGirisCikisIslem::requireCurrent(Reader& db) const
{
    // A new movement has no stored row that could have changed.
    if (!isNew())
        requireAsLoaded(db, kind_.ledger, loaded_);
}

GirisCikis TfrmGirisCikisIslem::readEditors() const
{
    return {.type = kind_.type,
            .tarih = txtTarih->value(),
            .saat = txtSaat->value(),
            .ownerId = txtOwner->value(),
            .stokId = txtStokAdi->value(),
            .urunId = txtUrunGrubu->value(),
            .unit = HesapBirim(txtHesapBirim->value()),
            .adeti = txtAdeti->value(),
            .aciklama = txtAciklama->value(),
            .ilgiliNot = txtilgiliNot->value()};
}

void TfrmGirisCikisIslem::barKaydetClick()
{
    require(txtTarih, "TARİH bilgisi yazılmalıdır...");
    const GirisCikis values = readEditors();
    // The work captures values by reference, which requires saveAndClose() to run it before
    // returning.
    saveAndClose([&](Transaction& tx) {
        // Only here, so that a missing right is told first.
        require(txtOwner, page_.ownerMissing);
        if (isNew())
            insertGirisCikis(tx, values);
        else
            updateGirisCikis(tx, loaded_, values);
    });
}
