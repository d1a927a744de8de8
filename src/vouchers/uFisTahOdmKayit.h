#pragma once

#include "ui/Form.h"
#include "vouchers/FisRows.h"

class LookupEdit;

/// Adds one collection or payment row to a voucher that is being entered. It writes nothing to the database.
class TfrmFisTahOdmKayit : public Form {
    Q_OBJECT
public:
    using VeriAl = std::function<void(const Record& row)>;

    /// Starts as the payment of the goods line `line` in full.
    TfrmFisTahOdmKayit(const FisTuru& turu, TahOdmTuru::Means means, const Record& line, VeriAl VeriAlTahOdmKayit);

private:
    bool isKasa() const { return kind_.means == TahOdmTuru::Kasa; }
    bool inGrams() const { return row_["HESAPBIRIMID"] == HesapBirim::Gram; }
    QString editorName(const char* name) const { return (isKasa() ? "txtK" : "txtH") + QString(name); }
    LookupEdit* fixedLookup(const char* name, Query source, const char* shownField, const char* column);
    NumberEdit* figure(const char* name, const NumberFormat& format, const char* column);
    void TahOdmHesapla(const NumberEdit* typed);
    QString description() const;
    void barEkleClick();

    const TahOdmTuru& kind_;
    Record row_;
    VeriAl VeriAlTahOdmKayit;

    LookupEdit* txtSecilen;
    LookupEdit* txtStok;
    NumberEdit* txtAdeti;
    NumberEdit* txtGrami;
    NumberEdit* txtBirimFiyat;
    NumberEdit* txtTutar;
};
