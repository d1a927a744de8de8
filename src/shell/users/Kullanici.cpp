#include "shell/users/Kullanici.h"

#include <QHash>

namespace {

Query QryKullaniciBul(const QString& name)
{
    // The column's own collation would take "ali" for "Ali".
    return {"SELECT ID FROM TBLKULLANICI WHERE KULLANICIADI COLLATE UCS_BASIC = :KADI", {{"KADI", name}}};
}

/// A name as a person reads it in the list: compatibility forms as their plain letters ("Ａ", "𝐀"), accents and a
/// separate dot above dropped, invisible characters (zero-width spaces and joiners, U+FEFF, the soft hyphen) left out,
/// Greek and Cyrillic letters that look Latin taken for those, in small letters with ı and i alike.
QString asRead(const QString& name)
{
    static const QHash<char32_t, char32_t> lookalikes = {
        {U'А', U'a'}, {U'а', U'a'}, {U'Α', U'a'}, {U'α', U'a'}, {U'ԁ', U'd'}, {U'М', U'm'}, {U'м', U'm'}, {U'Μ', U'm'},
        {U'І', U'i'}, {U'і', U'i'}, {U'Ӏ', U'i'}, {U'ӏ', U'i'}, {U'Ι', U'i'}, {U'ι', U'i'}, {U'Ν', U'n'},
    };
    std::u32string read;
    for (const char32_t c : name.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format && QChar::category(c) != QChar::Mark_NonSpacing)
            read += lookalikes.value(c, c);
    }
    return QString::fromStdU32String(read).trimmed().toCaseFolded().replace(u'ı', u'i');
}

/// Another Admin could be neither deleted nor edited, and would pass for the built-in one; so could a name that
/// only looks like it.
bool isProtectedName(const QString& name)
{
    return asRead(name) == u"admin";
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
