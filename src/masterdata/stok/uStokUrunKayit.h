/*
 * Declares the record form of a product group, which works either as a full editor or, after
 * lockAllButPrices(), as an editor of prices.
 */
#pragma once

#include "masterdata/stok/StokUrun.h"
#include "ui/RecordForm.h"

class TfrmStokUrunKayit : public RecordForm {
    Q_OBJECT
public:
    TfrmStokUrunKayit();

    /// The view of the price panel, which saves the prices alone. Call it after open().
    void lockAllButPrices();

private:
    void load() override;
    StokUrun readEditors() const;

    void barKaydetClick();
    void barKayitSilClick();

    TextEdit* txtKod = new TextEdit("txtKod", 10, TextEdit::ReadOnly);
    TextEdit* txtUrunGrupAdi = new TextEdit("txtUrunGrupAdi", 50, TextEdit::UpperCase);
    NumberEdit* txtMilyemDegeri = new NumberEdit("txtMilyemDegeri", {0, 0});
    // The position of a text determines the code that is cast to UrunTipi, so the order has to
    // match that type.
    ComboEdit* txtUrunTipi = new ComboEdit("txtUrunTipi", {"Altin", "Döviz", "Gümüş", "Elmas"});
    ComboEdit* txtHesapBirim = new ComboEdit("txtHesapBirim", codes::hesapBirim.texts());
    // Exchange rates have four decimals.
    NumberEdit* txtAlisFiyati = new NumberEdit("txtAlisFiyati", formats::money, Decimal::decimals);
    NumberEdit* txtSatisFiyati = new NumberEdit("txtSatisFiyati", formats::money, Decimal::decimals);
    QCheckBox* chkAktifPasif = checkBox("chkAktifPasif", "Aktif");
    // Set by lockAllButPrices() and not taken back, so a form restricted to prices stays so until
    // it is closed.
    bool pricesOnly_ = false;
};
