#pragma once

// The fixed values of the database's code columns, and their texts.

#include <QStringList>

#include <vector>

/// `ISLEMTIPIID` of a movement or payment row. The values 1 to 9, 61 and 62 are also the `FISTIPIID` of a voucher.
enum class IslemTipi {
    Alis = 1,
    AlistanIade = 2,
    Satis = 3,
    SatistanIade = 4,
    EmanetGiris = 5,
    EmanetCikis = 6,
    EmanetGirisIade = 7,
    EmanetCikisIade = 8,
    StokAcilis = 9,
    CariAcilis = 11,
    CariBorc = 12,
    CariAlacak = 13,
    CariVirmanCikis = 14,
    CariVirmanGiris = 15,
    KasaGiris = 21,
    KasaCikis = 22,
    KasaTahsilat = 23,
    KasaOdeme = 24,
    KasaVirmanCikis = 25,
    KasaAcilis = 26,
    KasadanHesaba = 27,
    KasaVirmanGiris = 28,
    HesapGiris = 31,
    HesapCikis = 32,
    GelenEft = 33,
    GidenEft = 34,
    KartTahsilat = 35,
    KartOdeme = 36,
    HesapVirmanCikis = 37,
    HesapAcilis = 38,
    HesaptanKasaya = 39,
    HesapVirmanGiris = 40,
    FisTahsilat = 51,
    FisOdeme = 52,
    FisGelenEft = 53,
    FisGidenEft = 54,
    FisKartTahsilat = 55,
    FisKartOdeme = 56,
    FisAltinAlis = 57,
    FisAltinSatis = 58,
    FisDovizAlis = 59,
    FisDovizSatis = 60,
    NakitAlis = 61,
    NakitSatis = 62,
};
using FisTipi = IslemTipi;

enum class FisDurum { Acik = 1, Kapali = 2, Parcali = 3, Beklemede = 4 };
enum class GCKod { Giris = 1, Cikis = 2 };
enum class HesapBirim { Gram = 1, Adet = 2 };
enum class UrunTipi { Altin = 1, Doviz = 2, Gumus = 3, Elmas = 4 };
enum class KullaniciTipi { Yonetici = 1, Kullanici = 2, Misafir = 3 };

/// The texts of one code column.
struct CodeTable {
    struct Entry {
        int value;
        QString text;
    };
    std::vector<Entry> entries;

    /// Empty for a value that the table lacks.
    QString text(int value) const;
    QStringList texts() const;
    /// An SQL expression that gives the text of `column`, and null for a value that the table lacks.
    QString sql(const QString& column) const;
};

namespace codes {
extern const CodeTable islemTipi;
/// The movement types as the recycle bin shows them.
extern const CodeTable silinenIslemTipi;
/// The types of payment rows as the voucher print shows them.
extern const CodeTable tahOdmTipi;
/// The types of payment rows as the voucher form and the recycle bin show them.
extern const CodeTable fisTahOdmTipi;
extern const CodeTable fisTipi;
extern const CodeTable fisDurum;
extern const CodeTable gcKod;
extern const CodeTable hesapBirim;
extern const CodeTable urunTipi;
extern const CodeTable stokYeri;
extern const CodeTable cariTipi;
extern const CodeTable kullaniciTipi;
extern const CodeTable varsayDurum;
extern const CodeTable durum;
} // namespace codes
