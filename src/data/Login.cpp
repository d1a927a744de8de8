/*
 * Checks a user's password against the stored form and turns the user's row into the LoginState
 * that later answers which rights are held. Stored passwords may be Argon2id hashes or clear text;
 * a successful login with the latter replaces it by a hash. The state also takes the period and
 * the default cash register and bank account from the database.
 */
#include "data/Login.h"

#include "data/Queries.h"

#include <sodium.h>

namespace {

void initSodium()
{
    if (sodium_init() < 0)
        throw Error("Şifreleme kitaplığı başlatılamadı.");
}

bool isHashed(const QString& stored)
{
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& password)
{
    if (!isHashed(stored))
        return stored.trimmed() == password.trimmed();
    initSodium();
    // Trimmed as in hashPassword, or a password typed with a space at its end would not match its
    // hash.
    const QByteArray typed = password.trimmed().toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), typed.constData(), typed.size()) == 0;
}

void rehash(Connection& db, const Record& user, const QString& password)
{
    const Record parameters{{"ID", user["ID"]}, {"OLD", user["SIFRE"].toString()}, {"NEW", hashPassword(password)}};
    db.write([&](Transaction& tx) {
        // The old value in the condition keeps a password that was changed since the login read
        // it: then no row matches. COALESCE is there because null equals nothing in SQL.
        tx.execute({"UPDATE TBLKULLANICI SET SIFRE = :NEW, SIFRETEKRAR = :NEW "
                    "WHERE ID = :ID AND COALESCE(SIFRE, '') = :OLD",
                    parameters});
    });
}

Query QryVarSay(const QString& table)
{
    return {"SELECT ID FROM " + table + " WHERE VARSAYDRMID = 1 ORDER BY ID"};
}

} // namespace

Refusal refusalOf(Right right)
{
    // Indexed by the value of Right, so the texts must stay in the order of the enum.
    static constexpr const char* texts[] = {
        "Kayıt EKLEME Yetkisine Sahip Değilsiniz..,Kayıt Ekleme",
        "Kayıt DÜZENLEME Yetkisine Sahip Değilsiniz..,Kayıt Düzenleme",
        "Kayıt SİLME Yetkisine Sahip Değilsiniz..,Kayıt Silme",
        "Kayıt GERİ YÜKLEME Yetkisine Sahip Değilsiniz..,Kayıt Geri Yükleme",
        "Kayıt OKUMA Yetkisine Sahip Değilsiniz..,Kayıt Okuma",
    };
    return Refusal(texts[int(right)], "");
}

bool LoginState::has(Right right) const
{
    switch (right) {
    case Right::Ekle:
        return YetkiEkle;
    case Right::Duzenle:
        return YetkiDuzenle;
    // Restoring has no column of its own and goes with the right to delete.
    case Right::Sil:
    case Right::GeriYukle:
        return YetkiSil;
    case Right::Oku:
        return YetkiOku;
    }
    return false;
}

void LoginState::require(Right right) const
{
    if (!has(right))
        throw refusalOf(right);
}

QString hashPassword(const QString& password)
{
    initSodium();
    const QByteArray typed = password.trimmed().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The resulting string carries its salt and cost limits, so checking needs nothing else
    // stored, and hashing the same password twice gives different strings.
    if (crypto_pwhash_str_alg(hash, typed.constData(), typed.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("Şifre işlenemedi: bellek yetersiz.");
    return QString::fromLatin1(hash);
}

std::optional<LoginState> logIn(Connection& db, int userId, const QString& password)
{
    const std::optional<Record> found = db.first({"SELECT * FROM TBLKULLANICI WHERE ID = :KID", {{"KID", userId}}});
    // An unknown user and a wrong password give the same answer.
    if (!found || !passwordMatches((*found)["SIFRE"].toString(), password))
        return std::nullopt;
    const Record& user = *found;
    if (!isHashed(user["SIFRE"].toString()))
        rehash(db, user, password);

    LoginState state;
    state.AktifKullaniciID = userId;
    state.AktifKullaniciAdi = user["KULLANICIADI"].toString().trimmed();
    state.AktifKullaniciTipi = user["KULLANICITIPI"].as<KullaniciTipi>();
    state.YetkiEkle = user["EKLE"].toBool();
    state.YetkiDuzenle = user["DUZENLE"].toBool();
    state.YetkiSil = user["SIL"].toBool();
    state.YetkiOku = user["OKU"].toBool();
    // Without a period the ID stays 0 and both dates null.
    if (const std::optional<Record> period = db.first(QryDonem())) {
        state.AktifDonemID = (*period)["ID"].toInt();
        state.DonemBaslama = (*period)["BASLAMA"].toDate();
        state.DonemBitis = (*period)["BITIS"].toDate();
    }
    state.VarsayilanKasaID = db.scalar(QryVarSay("TBLKASA")).toInt();
    state.VarsayilanBnkHspID = db.scalar(QryVarSay("TBLBNKHSP")).toInt();
    return state;
}
