#include "shell/definitions/Tanim.h"

#include "data/Queries.h"
#include "data/Refusal.h"
#include "shell/definitions/Sifreleme.h"

namespace {

Query QryMetinTnm()
{
    return {"SELECT ID, METINTANIM FROM TBLMETINTANIM ORDER BY ID"};
}

Query QryApiAyar()
{
    return {"SELECT ID, APIADI, APIURL FROM TBLAPIAYAR ORDER BY ID"};
}

Query QryKaySay(const TanimTuru& kind, int id)
{
    return {QString("SELECT SUM(KAYITSAYISI) FROM %1 WHERE %2 = :ID").arg(kind.usedBy, kind.usedAs), {{"ID", id}}};
}

} // namespace

namespace tanimlar {

using enum TanimAlani::Flag;

const TanimTuru firma{
    .tab = "tsFirmaBil",
    .tabCaption = "Firma Bilgileri",
    .formCaption = "Firma Bilgileri Girişi",
    .table = "TBLFIRMABIL",
    .query = QryFirmaBil,
    .changes = Changed::Tanimlar,
    .fields = {{"txtFirmaAdi", "Firma Adı", "FIRMAADI", 150, Memo | UpperCase},
               {"txtAdres", "Adres", "ADRES", 150, Memo},
               {"txtil", "İl", "IL", 20},
               {"txtilce", "İlçe", "ILCE", 20},
               {"txtWebAdres", "Web Adres", "WEBADRES", 50},
               {"txtEmail", "E-Mail", "MAILADRES", 50},
               {"txtTelefon", "Telefon", "TELEFON", 15},
               {"txtFaks", "Faks", "FAKS", 15},
               {"txtCep1", "Cep 1", "CEPTEL1", 15},
               {"txtCep2", "Cep 2", "CEPTEL2", 15}},
    .nameMissing = "FİRMA ADI Bilgisini Yazınız...",
};

const TanimTuru banka{
    .tab = "tsBanka",
    .tabCaption = "Banka Ekle",
    .formCaption = "Banka Tanımlama",
    .table = "TBLBANKA",
    .query = QryBankalar,
    .changes = Changed::Tanimlar | Changed::BnkHsp,
    .fields = {{"txtBankaAdi", "Banka Adı", "BANKAADI", 50}},
    .nameMissing = "BANKA ADI Bilgisini Yazınız...",
    .grid = "grBankalar",
    .usedBy = "TBLBNKHSP",
    .usedAs = "BANKAID",
};

const TanimTuru cariGrup{
    .tab = "tsCariGrup",
    .tabCaption = "Cari Grup Ekle",
    .formCaption = "Cari Grup Tanımlama",
    .table = "TBLCARIGRUP",
    .query = QryCariGrup,
    .changes = Changed::Tanimlar | Changed::Cari,
    .fields = {{"txtCariGrupAdi", "Cari Grup Adı", "GRUPADI", 50}},
    .nameMissing = "CARİ GRUP ADI Bilgisini Yazınız...",
    .grid = "grCariGrupAdi",
    .usedBy = "TBLCARI",
    .usedAs = "CARIGRUPID",
};

const TanimTuru stokGrup{
    .tab = "tsStokGrup",
    .tabCaption = "Stok Grup Ekle",
    .formCaption = "Stok Grup Tanımlama",
    .table = "TBLSTOKGRUP",
    .query = QryStokGrup,
    .changes = Changed::Tanimlar | Changed::Stok,
    .fields = {{"txtStokGrupAdi", "Stok Grup Adı", "GRUPADI", 50}},
    .nameMissing = "STOK GRUP ADI Bilgisini Yazınız...",
    .grid = "grStokGrupAdi",
    .usedBy = "TBLSTOK",
    .usedAs = "STOKGRUPID",
};

const TanimTuru metin{
    .tab = "tsMetinTanim",
    .tabCaption = "Metin Tanim",
    .formCaption = "Metin Tanımlama",
    .table = "TBLMETINTANIM",
    .query = QryMetinTnm,
    .changes = Changed::Tanimlar,
    .fields = {{"txtMetinTanim", "Metin Tanım", "METINTANIM", 300, Memo}},
    .nameMissing = "METİN TANIM Bilgisini Yazınız...",
    .grid = "grMetinTanim",
};

const TanimTuru api{
    .tab = "tsApiAyar",
    .tabCaption = "API Ayarlama",
    .formCaption = "API Tanımlama",
    .table = "TBLAPIAYAR",
    .query = QryApiAyar,
    .changes = Changed::Tanimlar,
    // The longest texts whose enciphered forms fit the columns' 200, 50 and 100 characters.
    .fields = {{"txtApiAdi", "Api Adı", "APIADI", 20},
               {"txtApiUrl", "Api Url", "APIURL", 147, Enciphered},
               {"txtUserName", "User Name", "KULLANICIADI", 36, Enciphered | NotShownAgain},
               {"txtPassword", "Password", "SIFRE", 72, Enciphered | NotShownAgain | Masked}},
    .nameMissing = "API ADI Bilgisini Yazınız...",
    .grid = "grApiAyar",
};

} // namespace tanimlar

int saveTanim(Transaction& tx, const TanimTuru& kind, int id, Record columns)
{
    std::vector<std::string_view> kept;
    for (const TanimAlani& field : kind.fields) {
        const QString text = columns[field.column].toString();
        // A secret is never shown, so an editor left empty stands for what is stored.
        if (id != 0 && field.flags & TanimAlani::NotShownAgain && text.isEmpty())
            kept.push_back(field.column);
        if (!(field.flags & TanimAlani::Enciphered))
            continue;
        if (!TSifreleme::canKeep(text))
            throw Refusal(QString(field.caption) + " alanında ş, ğ, ı, İ, Ş, Ğ gibi karakterler kullanılamaz...")
                .at(field.editor);
        columns.set(field.column, TSifreleme::Sifrele(text));
    }
    Record written;
    for (const auto& [column, value] : columns) {
        if (std::ranges::find(kept, column) == kept.end())
            written.set(column, value);
    }
    return tx.save(kind.table, id, written);
}

void requireTanimUnused(Reader& db, const TanimTuru& kind, int id)
{
    if (kind.usedBy && db.scalar(QryKaySay(kind, id)).toBool())
        throw Refusal("!!! DİKKAT !!! İşlem Gören Kayıt Silinemez...", "UYARI");
}

void deleteTanim(Transaction& tx, const TanimTuru& kind, int id)
{
    requireTanimUnused(tx, kind, id);
    tx.remove(kind.table, id);
}
