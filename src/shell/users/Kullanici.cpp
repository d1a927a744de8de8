#include "shell/users/Kullanici.h"

namespace {

Query QryKullaniciBul(const QString& name)
{
    // The column's own collation would take "ali" for "Ali".
    return {"SELECT ID FROM TBLKULLANICI WHERE KULLANICIADI COLLATE UCS_BASIC = :KADI", {{"KADI", name}}};
}

/// Admin however written: in any case, and with either i, since the name editor writes capitals by Turkish rules
/// ("admin" becomes "ADMİN").
bool isProtectedName(const QString& name)
{
    QString folded = name.trimmed();
    folded.replace(u'İ', u'I').replace(u'ı', u'i');
    return folded.compare(u"admin", Qt::CaseInsensitive) == 0;
}

void requireMayEdit(const LoginState& actor, const Kullanici& stored, const Kullanici& edited, bool setsPassword)
{
    const bool isSelf = stored.id == actor.AktifKullaniciID;
    if (!isSelf || edited != stored)
        requireManager(actor, Right::Duzenle);
    if (isAdminName(stored.adi) && (edited != stored || (setsPassword && !isSelf)))
        throw refusalOf(Right::Duzenle);
}

} // namespace

bool isAdminName(const QString& name)
{
    return name.trimmed() == "Admin" || name.trimmed() == "ADMIN";
}

void requireManager(const LoginState& actor, Right right)
{
    actor.require(right);
    if (actor.AktifKullaniciTipi != KullaniciTipi::Yonetici)
        throw refusalOf(right);
}

Kullanici loadKullanici(Reader& db, int id)
{
    const Record row = db.row("TBLKULLANICI", id);
    return {.id = id,
            .adi = row["KULLANICIADI"].toString().trimmed(),
            .tipi = row["KULLANICITIPI"].as<KullaniciTipi>(),
            .ekle = row["EKLE"].toBool(),
            .duzenle = row["DUZENLE"].toBool(),
            .sil = row["SIL"].toBool(),
            .oku = row["OKU"].toBool()};
}

int saveKullanici(Transaction& tx, const LoginState& actor, const Kullanici& user, const QString& passwordHash)
{
    const std::optional<Kullanici> stored = user.id == 0 ? std::nullopt : std::optional(loadKullanici(tx, user.id));
    if (stored)
        requireMayEdit(actor, *stored, user, !passwordHash.isEmpty());
    else
        requireManager(actor, Right::Ekle);
    // Another Admin could be neither deleted nor edited, and would pass for the built-in one.
    if ((!stored || stored->adi != user.adi) && isProtectedName(user.adi))
        throw Refusal("KULLANICI ADI: \"Admin\" programın kendi kullanıcısıdır. Farklı bir kullanıcı adı yazılmalıdır.")
            .at("txtKullaniciAdi");

    const int namesake = tx.scalar(QryKullaniciBul(user.adi)).toInt();
    if (namesake != 0 && user.id == 0)
        throw Refusal("Kullanıcı tanımlıdır. farklı bir kullanıcı adı yazılmalıdır.").at("txtKullaniciAdi");
    if (namesake != 0 && namesake != user.id)
        throw Refusal("Kullanıcı tanımlıdır. Farklı bir kullanıcı adı yazılmalıdır.");

    Record columns{{"KULLANICIADI", user.adi}, {"KULLANICITIPI", user.tipi},
                   {"EKLE", user.ekle},        {"DUZENLE", user.duzenle},
                   {"SIL", user.sil},          {"OKU", user.oku}};
    if (!passwordHash.isEmpty())
        columns.set("SIFRE", passwordHash).set("SIFRETEKRAR", passwordHash);
    return tx.save("TBLKULLANICI", user.id, columns);
}

void deleteKullanici(Transaction& tx, int id)
{
    if (isAdminName(loadKullanici(tx, id).adi))
        throw Refusal("'Admin' Kullanıcı silinemez...", "UYARI");
    tx.remove("TBLKULLANICI", id);
}
