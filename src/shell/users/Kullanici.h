#pragma once

#include "data/Login.h"

/// A user as the record form edits it.
struct Kullanici {
    int id = 0;
    QString adi;
    KullaniciTipi tipi = KullaniciTipi::Yonetici;
    bool ekle = false;
    bool duzenle = false;
    bool sil = false;
    bool oku = false;

    bool operator==(const Kullanici&) const = default;
};

/// The built-in administrator, who cannot be deleted, renamed or given other rights.
bool isAdminName(const QString& name);

Kullanici loadKullanici(Reader& db, int id);
/// Returns the user's ID. An empty `passwordHash` keeps the stored password.
int saveKullanici(Transaction& tx, const LoginState& actor, const Kullanici& user, const QString& passwordHash);
void deleteKullanici(Transaction& tx, int id);
/// Managing users takes the right for it and the type "Yönetici".
void requireManager(const LoginState& actor, Right right);
