#pragma once

#include "operations/OperationForm.h"
#include "operations/ProductAccountEdit.h"
#include "operations/virman/Virman.h"

/// The form of every transfer. It builds the one page of its kind.
class TfrmVirmanIslem : public OperationForm {
    Q_OBJECT
public:
    /// The key that it is opened with is that of either row, in `ledger`.
    TfrmVirmanIslem(const VirmanTuru& kind, const Ledger& ledger);

private:
    struct Side {
        GCKod direction;
        TextEdit* txtKod;
        LookupEdit* txtOwner;
        ProductAccountEdit* txtUrun;
        /// Accounts only: the other owners are few enough for a list.
        QPushButton* btnPick = nullptr;
    };

    Side makeSide(GCKod direction);
    QWidget* layOut(const Side& side);
    QLayout* layOutAmounts();
    void loadOperation() override;
    void requireCurrent(Reader& db) const override;
    void showSide(const Side& side);
    void unitChanged();
    Virman readEditors() const;

    void barKaydetClick();
    void btnHesapEkleClick();

    const VirmanTuru& kind_;
    const Ledger& ledger_;
    StoredVirman loaded_;

    Side cikis_ = makeSide(GCKod::Cikis);
    Side giris_ = makeSide(GCKod::Giris);
    QPushButton* btnHesapEkle;
    NumberEdit* txtAdeti = nullptr;
    /// Null on the pages that have no grams.
    NumberEdit* txtGrami = nullptr;
    MemoEdit* txtilgiliNot = new MemoEdit("txtilgiliNot", 200);
};

void showNewVirman(QWidget* owner, const VirmanTuru& kind);
/// Opens the transfer that a movement is one half of.
void showVirman(QWidget* owner, const Ledger& ledger, int movementId, Mode mode);
