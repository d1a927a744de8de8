#pragma once

#include "operations/OperationForm.h"
#include "operations/ProductAccountEdit.h"
#include "operations/tahodm/TahOdm.h"

class TfrmTahOdmIslem : public OperationForm {
    Q_OBJECT
public:
    /// The key is the ID of a movement in `keyLedger`, which may be either side's.
    explicit TfrmTahOdmIslem(IslemTipi type, const Ledger& keyLedger = ledgers::cari);

    /// Chooses the cash register or bank account of a new operation.
    void preselect(int moneyOwnerId);

private:
    /// Which figure follows from the others: decided by the editor that the user last entered.
    enum class Follows { Nothing, Amount, Quantity };

    void buildContent();
    void loadOperation() override;
    void requireCurrent(Reader& db) const override;
    void showValues(const TahOdm& values);
    TahOdm readEditors() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The editor of what is posted to the account; null without a unit.
    NumberEdit* quantityEdit() const;
    void unlockQuantity();
    void takeGroup();
    void TahOdmHesapla();

    void barKaydetClick();
    void barCariSecClick();

    const TahOdmKind& kind_;
    const Ledger& keyLedger_;
    StoredTahOdm loaded_;
    Follows EditHesaplamaAdi = Follows::Nothing;

    LookupEdit* txtMoneyOwner;
    LookupEdit* txtTOSecilenCari;
    ProductAccountEdit* txtTOSecilenCariUrun;
    NumberEdit* txtAdeti = new NumberEdit("txtAdeti");
    NumberEdit* txtGrami = new NumberEdit("txtGrami");
    NumberEdit* txtBirimFiyat = new NumberEdit("txtBirimFiyat", tahOdmPriceFormat);
    NumberEdit* txtTutar = new NumberEdit("txtTutar", formats::money);
    MemoEdit* txtilgiliNot = new MemoEdit("txtilgiliNot", 200);
    TextEdit* txtEvrakNo = new TextEdit("txtEvrakNo", 20);
    QPushButton* btnCariEkle;
};
