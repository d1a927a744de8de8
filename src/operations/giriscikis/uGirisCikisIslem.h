#pragma once

#include "operations/OperationForm.h"
#include "operations/giriscikis/GirisCikis.h"
#include "ui/LookupEdit.h"

/// The key is the ID of the cash or bank movement.
class TfrmGirisCikisIslem : public OperationForm {
    Q_OBJECT
public:
    explicit TfrmGirisCikisIslem(IslemTipi type);

private:
    /// What the cash page and the bank page differ in.
    struct Page;

    TfrmGirisCikisIslem(const GirisCikisKind& kind, const Page& page);

    void loadOperation() override;
    void requireCurrent(Reader& db) const override;
    GirisCikis readEditors() const;
    void showStok(int stokId, int urunId, HesapBirim unit, Decimal adeti);

    void barKaydetClick();

    const GirisCikisKind& kind_;
    const Page& page_;
    Record loaded_;

    LookupEdit* txtOwner;
    LookupEdit* txtStokAdi;
    LookupEdit* txtUrunGrubu;
    LookupEdit* txtHesapBirim;
    NumberEdit* txtAdeti;
    TextEdit* txtAciklama;
    MemoEdit* txtilgiliNot;
};
