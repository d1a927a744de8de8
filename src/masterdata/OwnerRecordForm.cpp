#include "masterdata/OwnerRecordForm.h"

#include "masterdata/statement/LedgerColumns.h"

namespace {

std::vector<Column> balanceColumns(const Ledger& ledger)
{
    const LedgerColumns c(ledger);
    std::vector columns{c.hesapGrubu, c.plusTotal, c.minusTotal, c.balance, c.durum, c.birim};
    if (ledger == ledgers::cari)
        columns.insert(columns.end() - 2, c.fineGold);
    return columns;
}

} // namespace

OwnerRecordForm::OwnerRecordForm(const Description& description)
    : RecordForm(description.name, description.caption),
      txtName(new TextEdit(OwnerKind::of(description.ledger).nameEditor, description.nameLength, TextEdit::UpperCase)),
      description_(description), kind_(OwnerKind::of(description.ledger)),
      txtKod(new TextEdit(description.codeEditor, 20, TextEdit::ReadOnly)),
      grHesap(new Grid(description.grid, Grid::Plain))
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barKayitSilClick(); });
    addCloseCommand();
    grHesap->setColumns(balanceColumns(kind_.ledger));
}

void OwnerRecordForm::setFields(std::vector<lay::Field> fields)
{
    QPushButton* btnHesapEkle = button("btnHesapEkle", "Hesap Ekle", "list-add", [this] { btnHesapEkleClick(); });
    btnHesapEkle->setEnabled(false);
    connect(chkHesapEkle, &QCheckBox::toggled, btnHesapEkle, &QWidget::setEnabled);

    const lay::Item first = fields.front().item;
    txtKod->setFixedWidth(140);
    fields.insert(fields.begin(), {description_.codeCaption, lay::row({txtKod, lay::space, chkAktifPasif})});
    setContent(lay::column({
        lay::fields(fields),
        lay::row({chkHesapEkle, btnHesapEkle, lay::space}),
        lay::grow(grHesap),
    }));
    (first.widget ? first.widget : first.layout->itemAt(0)->widget())->setFocus();
}

QLayout* OwnerRecordForm::withDefinitions(LookupEdit* editor, const QString& buttonName, Definition kind)
{
    QPushButton* add = sideButton(buttonName, "Tanımlardan Seç", "list-add", [this, editor, kind] {
        Windows::instance().pickDefinition(this, kind, [editor](int id) {
            editor->setValue(id);
            editor->setFocus();
        });
    });
    return lay::row({lay::grow(editor), add});
}

void OwnerRecordForm::load()
{
    setCaptions("YENİ " + kind_.title + " KAYIT", kind_.title + " KAYIT");
    if (isNew())
        return;
    const Record row = DM->db.row(kind_.ledger.ownerTable, id());
    txtName->setText(row[kind_.ledger.ownerName].toString().trimmed());
    chkAktifPasif->setChecked(row["AKTIFPASIFID"] == 1);
    showColumns(row);
    showSaved();
}

void OwnerRecordForm::showSaved()
{
    txtKod->setText(DM->db.row(kind_.ledger.ownerTable, id())[kind_.nextCode.column].toString().trimmed());
    grHesap->setRows(DM->db.select(QryBalanceRows(kind_.ledger, id())));
}

Owner OwnerRecordForm::readEditors() const
{
    Owner owner{id(), readColumns()};
    owner.columns.set(kind_.ledger.ownerName, txtName->value()).set("AKTIFPASIFID", chkAktifPasif->isChecked());
    for (const Record& row : grHesap->records()) {
        if (chkHesapEkle->isChecked() && row["ID"].isNull())
            owner.addedGroups.push_back({row["URUNID"].toInt(), row["HESAPBIRIMID"].as<HesapBirim>()});
    }
    return owner;
}

void OwnerRecordForm::barKaydetClick()
{
    require(txtName, kind_.nameTitle + " Bilgisini Belirtiniz...");
    const Owner owner = readEditors();
    if (save(kind_.ledger.changed, [&](Transaction& tx) { return saveOwner(tx, kind_.ledger, owner); }))
        showSaved();
}

void OwnerRecordForm::barKayitSilClick()
{
    // Nobody is asked about a delete that would be refused.
    requireOwnerDeletable(DM->db, kind_.ledger, id());
    remove(kind_.ledger.changed, [this](Transaction& tx) { deleteOwner(tx, kind_.ledger, id()); });
}

void OwnerRecordForm::btnHesapEkleClick()
{
    if (isNew())
        throw Refusal(kind_.title + " KAYITLI OLMALIDIR...");
    pickStokUrun(this, description_.offeredGroups, [this](const Record& group) { addGroup(group); });
}

void OwnerRecordForm::addGroup(const Record& group)
{
    if (std::ranges::any_of(grHesap->records(), [&](const Record& row) { return row["URUNID"] == group["ID"]; }))
        throw Refusal("Hesap kaydı mevcuttur. Ayn hesap tekrar eklenemez...");
    grHesap->appendRecord({{"URUNID", group["ID"]},
                           {"URUNGRUPADI", group["URUNGRUPADI"]},
                           {"HESAPBIRIMID", group["HESAPBIRIMID"]},
                           {"HESAPBIRIM", codes::hesapBirim.text(group["HESAPBIRIMID"].toInt())}});
}
