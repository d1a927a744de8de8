#pragma once

#include "data/Codes.h"
#include "data/Refusal.h"
#include "platform/Database.h"

enum class Right { Ekle, Duzenle, Sil, GeriYukle, Oku };

/// What a user without `right` is told.
Refusal refusalOf(Right right);

/// Who is logged in, and to which books. Empty until a password has been verified.
struct LoginState {
    QString AktifPcTipi;
    QString AktifDatabaseAdi;
    QString AktifServerIp;

    int AktifKullaniciID = 0;
    QString AktifKullaniciAdi;
    KullaniciTipi AktifKullaniciTipi{};
    bool YetkiEkle = false;
    bool YetkiDuzenle = false;
    bool YetkiSil = false;
    bool YetkiOku = false;

    int AktifDonemID = 0;
    QDate DonemBaslama;
    QDate DonemBitis;
    int VarsayilanKasaID = 0;
    int VarsayilanBnkHspID = 0;

    bool has(Right right) const;
    /// Throws the right's Refusal.
    void require(Right right) const;
};

/// The stored form of a password: a salted Argon2id hash.
QString hashPassword(const QString& password);

/// The state of a user whose password is right. A password that was stored in clear is hashed on the way.
std::optional<LoginState> logIn(Connection& db, int userId, const QString& password);
