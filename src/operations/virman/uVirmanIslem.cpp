/*
 * Shows a transfer as two groups of editors, out and in, with the amounts and a note that both
 * share. The kind decides which ledgers the sides search and whether grams appear, while the
 * ledger says where a movement ID is looked up. A stored transfer is loaded as a pair, its owners
 * and product accounts are locked, and its shared figures come from the row that was opened.
 * Saving checks the values first and then inserts or updates both rows in one transaction. The
 * functions at the end open the window for a new or a stored transfer.
 */
#include "operations/virman/uVirmanIslem.h"

#include "masterdata/OwnerRecords.h"
#include "masterdata/cari/uCariSec.h"
#include "platform/Text.h"

namespace {

// Text for the user, in Turkish spelling; names of controls use the plain letters of sideName
// instead.
QString sideCaption(GCKod direction)
{
    return direction == GCKod::Cikis ? "Çıkış" : "Giriş";
}

NumberEdit* amountEditor(const QString& name)
{
    auto* editor = new NumberEdit(name);
    editor->setAlignment(Qt::AlignCenter);
    editor->setStyleSheet("font-weight: bold");
    editor->setFixedWidth(170);
    return editor;
}

} // namespace

TfrmVirmanIslem::TfrmVirmanIslem(const VirmanTuru& kind, const Ledger& ledger)
    : OperationForm("frmVirmanIslem", "Virman İşlem", {.date = "txtVirTarih", .time = "txtVirSaat"}), kind_(kind),
      ledger_(ledger), btnHesapEkle(button(kind.recordButton, {}, "list-add", [this] { btnHesapEkleClick(); }))
{
    addSaveCommand([this] { barKaydetClick(); });
    addBinCommands([this](Transaction& tx) { binVirman(tx, loaded_); },
                   [this](Transaction& tx) { restoreVirman(tx, loaded_); },
                   [this](Transaction& tx) { eraseVirman(tx, loaded_); }, AfterFailure::Close);
    addCloseCommand();

    showKind(kind.title);
    btnHesapEkle->setToolTip("Giriş için hesap oluştur");
    QLayout* sides = lay::row({lay::grow(layOut(cikis_)), lay::grow(layOut(giris_))});
    setContent(lay::column({
        header(),
        lay::panel(lay::column({sides, layOutAmounts()}), kind.page),
        new QLabel("İlgili Not"),
        lay::grow(txtilgiliNot),
    }));

    // Enter presses a button, so the way through the form passes each picker before its account, and this one last.
    setTabOrder(txtilgiliNot, btnHesapEkle);
    for (const Side& side : {cikis_, giris_}) {
        if (side.btnPick)
            setTabOrder(side.btnPick, side.txtOwner);
    }
    // These kinds run between accounts, whose owners come from the picker, so the Tab key passes
    // the out owner by. Watching the unit of the out side is enough, because posting refuses two
    // accounts with different units.
    if (kind.takesGrams()) {
        cikis_.txtOwner->setFocusPolicy(Qt::ClickFocus);
        on(cikis_.txtUrun->unitEdit(), &LookupEdit::valueChanged, [this] { unitChanged(); });
    }
}

// The names follow the kind: initials "CV" and the out side give "txtCVCikisKod" and
// "txtCVCikisBirim". The product editor is tied to the owner editor, which must therefore be made
// first.
TfrmVirmanIslem::Side TfrmVirmanIslem::makeSide(GCKod direction)
{
    const Ledger& ledger = kind_.ledger(direction);
    const QString stem = kind_.initials + sideName(direction);
    auto* txtOwner = new LookupEdit(kind_.ownerEditor(direction), QryOwners(ledger), ledger.ownerName);
    Side side{direction, new TextEdit("txt" + stem + "Kod", 20, TextEdit::ReadOnly), txtOwner,
              new ProductAccountEdit(kind_.productEditor(direction), ledger, txtOwner, "txt" + stem + "Birim")};
    side.txtKod->setStyleSheet("font-weight: bold");
    txtOwner->setMinimumWidth(200);
    txtOwner->setDropsDownOnEntry(true);
    // An account is chosen through the picker, so its lookup is locked against direct choice. The
    // callbacks capture the editor pointer itself, because `side` is a local that is gone by the
    // time the button is pressed.
    if (ledger == ledgers::cari) {
        txtOwner->setLocked(true);
        side.btnPick = button("bnt" + stem + "Cari", {}, cariIcon, [this, txtOwner] {
            pickCari(this, [txtOwner](const Record& cari) {
                txtOwner->setValue(cari["ID"].toInt());
                txtOwner->setFocus();
            });
        });
        side.btnPick->setToolTip(direction == GCKod::Cikis ? "Cari Seç" : "Cari Sec");
    }
    return side;
}

QWidget* TfrmVirmanIslem::layOut(const Side& side)
{
    const VirmanTuru::Owner& owner = kind_.side(side.direction).owner;
    const QString way = sideCaption(side.direction);
    // A null button is allowed and leaves the editor alone in its field.
    const auto withButton = [](QWidget* editor, QWidget* button) {
        return button ? lay::Item(lay::row({lay::grow(editor), button})) : lay::Item(editor);
    };
    return lay::group(way + " Yapılan " + owner.title,
                      lay::fields({
                          {way + " Kod", side.txtKod},
                          {way + u' ' + owner.noun, withButton(side.txtOwner, side.btnPick)},
                          {owner.ledger == ledgers::cari ? QString("Cari Ürün") : way + " Ürün",
                           withButton(side.txtUrun, side.direction == GCKod::Giris ? btnHesapEkle : nullptr)},
                          {"Birim", side.txtUrun->unitEdit()},
                      }));
}

QLayout* TfrmVirmanIslem::layOutAmounts()
{
    const QString stem = QString("txt") + kind_.initials;
    txtAdeti = amountEditor(stem + "Adeti");
    std::vector<lay::Field> amounts{{"Adeti", txtAdeti}};
    // `txtGrami` is made only for kinds that take grams, which is why other methods test it before
    // use.
    if (kind_.takesGrams()) {
        txtGrami = amountEditor(stem + "Grami");
        amounts.push_back({"Gramı", txtGrami});
    }
    return lay::row({lay::space, lay::fields(amounts), lay::space});
}

void TfrmVirmanIslem::loadOperation()
{
    const QString subject = turkishUpper(kind_.title);
    setCaptions("YENİ " + subject, subject + " KAYIT");
    // With a picker the owner lookup is locked, so a new transfer starts at the button; otherwise
    // it starts in the lookup itself.
    if (isNew())
        return cikis_.btnPick ? cikis_.btnPick->setFocus() : cikis_.txtOwner->setFocus();

    loaded_ = loadVirman(DM->db, ledger_, id());
    // The two rows of an account transfer are restored or erased from the same kind of list, so
    // the caption adds which side was opened.
    if (ledger_ == ledgers::cari && (mode() == Mode::Restore || mode() == Mode::Erase))
        setCaptions({}, subject + u' ' + turkishUpper(sideCaption(loaded_.openedFrom)));
    // The date, note and amounts are written alike into both rows, so the opened one is enough,
    // and it is present even when its partner is missing.
    const Record& row = loaded_.row(loaded_.openedFrom);
    showHeader(row);
    showSide(cikis_);
    showSide(giris_);
    txtilgiliNot->setText(row["ILGILINOT"].toString());
    txtAdeti->setValue(row["ADETI"].toDecimal());
    if (txtGrami)
        txtGrami->setValue(row["GRAMI"].toDecimal());
    btnHesapEkle->setEnabled(ledger_ != ledgers::cari);
    (txtAdeti->isReadOnly() ? txtGrami : txtAdeti)->setFocus();
}

/// A saved transfer keeps its owners and its product group.
void TfrmVirmanIslem::showSide(const Side& side)
{
    // Locking comes before the test for an empty row, so the side of a missing partner stays blank
    // and cannot be filled in.
    side.txtOwner->setLocked(true);
    side.txtUrun->setLocked(true);
    if (side.btnPick)
        side.btnPick->setEnabled(false);
    const Record& row = loaded_.row(side.direction);
    if (row.isEmpty())
        return;
    const Ledger& ledger = kind_.ledger(side.direction);
    side.txtKod->setText(row["HRKTKOD"].toString().trimmed());
    side.txtOwner->setValue(row[ledger.ownerColumn].toInt());
    // The editor is set by the ID of the balance row, which differs between the sides. readEditors
    // takes the product group from it instead, as that is what both sides share.
    side.txtUrun->setValue(row[ledger.balanceColumn].toInt());
}

// For any unit but grams and pieces the amount editors stay as they are. The signal is connected
// only for kinds that take grams, so `txtGrami` exists here.
void TfrmVirmanIslem::unitChanged()
{
    const HesapBirim unit = cikis_.txtUrun->unit();
    if (unit != HesapBirim::Gram && unit != HesapBirim::Adet)
        return;
    unlockOnly(unit == HesapBirim::Gram ? txtGrami : txtAdeti, {txtAdeti, txtGrami});
}

void TfrmVirmanIslem::requireCurrent(Reader& db) const
{
    if (!isNew())
        requireAsLoaded(db, loaded_);
}

// Kinds without an editor for grams report zero for them.
Virman TfrmVirmanIslem::readEditors() const
{
    return {.kind = &kind_,
            .tarih = txtTarih->value(),
            .saat = txtSaat->value(),
            .cikis = {cikis_.txtOwner->value(), cikis_.txtUrun->urunId()},
            .giris = {giris_.txtOwner->value(), giris_.txtUrun->urunId()},
            .adeti = txtAdeti->value(),
            .grami = txtGrami ? txtGrami->value() : 0,
            .ilgiliNot = txtilgiliNot->value()};
}

void TfrmVirmanIslem::barKaydetClick()
{
    const Virman virman = readEditors();
    // This must come before checkVirman: the blank side of a missing partner would otherwise be
    // reported as an owner that was not chosen.
    if (!isNew())
        loaded_.requireBothRows();
    checkVirman(virman);
    saveAndClose([&](Transaction& tx) {
        if (isNew())
            insertVirman(tx, virman);
        else
            updateVirman(tx, loaded_, virman);
    });
}

/// The in owner's record is where a missing product account is added.
void TfrmVirmanIslem::btnHesapEkleClick()
{
    // Without an in owner there is no record to open, so the button does nothing.
    if (!giris_.txtOwner->isEmpty())
        showOwnerRecord(this, kind_.ledger(GCKod::Giris), Mode::Edit, giris_.txtOwner->value());
}

// The window needs a ledger even though a new transfer looks up no row; the out side's is passed.
void showNewVirman(QWidget* owner, const VirmanTuru& kind)
{
    showRecord<TfrmVirmanIslem>(owner, Mode::New, 0, kind, kind.ledger(GCKod::Cikis));
}

// The constructor needs the kind, so the pair is read here just for that and again when the window
// loads it. A movement that is no transfer throws before any window is made. The kind is a
// constant entry, so the reference outlives the temporary it is taken from.
void showVirman(QWidget* owner, const Ledger& ledger, int movementId, Mode mode)
{
    showRecord<TfrmVirmanIslem>(owner, mode, movementId, *loadVirman(DM->db, ledger, movementId).kind, ledger);
}
