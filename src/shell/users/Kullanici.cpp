#include "shell/users/Kullanici.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <functional>
#include <memory>

namespace {

Query QryKullaniciBul(const QString& name)
{
    // The column's own collation would take "ali" for "Ali".
    return {"SELECT ID FROM TBLKULLANICI WHERE KULLANICIADI COLLATE UCS_BASIC = :KADI", {{"KADI", name}}};
}

/// An ICU call that failed becomes an error of the program.
void check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw Error(QString("ICU: ") + u_errorName(status));
}

icu::UnicodeString unicode(const QString& text)
{
    return {reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size())};
}

/// The code points of `text` that `wanted` takes, in their order.
icu::UnicodeString only(const icu::UnicodeString& text, const std::function<bool(UChar32)>& wanted)
{
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        if (wanted(text.char32At(i)))
            kept.append(text.char32At(i));
    }
    return kept;
}

/// Without the characters that draw nothing or turn the text around (zero-width spaces and joiners, U+FEFF, the soft
/// hyphen, Hangul fillers, the marks of writing direction), with which a name need not read as what it holds.
icu::UnicodeString withoutHidden(const icu::UnicodeString& text)
{
    return only(text, [](UChar32 c) {
        return !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
               !u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
    });
}

bool holdsHidden(const QString& name)
{
    return withoutHidden(unicode(name)) != unicode(name);
}

/// Whether a letter, mark or digit of `name` is outside Unicode's General Security Profile for identifiers, which
/// takes those of the scripts in use today in their plain forms. It leaves out technical, obsolete and phonetic
/// letters, which no shop writes and among which Latin has some that pass for others and that the skeleton does not
/// read as them: the click "ǀ" and the I longa "ꟾ" for I, the small capitals "ᴀᴅᴍɪɴ" for ADMIN. Spaces,
/// punctuation and symbols are not letters, and stay as the form takes them.
bool holdsUncommonLetters(const QString& name)
{
    static const icu::UnicodeSet uncommon = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet letters(icu::UnicodeString(u"[[:L:][:M:][:N:]]"), status);
        check(status);
        letters.removeAll(*uspoof_getRecommendedUnicodeSet(&status));
        check(status);
        letters.freeze();
        return letters;
    }();
    return uncommon.containsSome(unicode(name));
}

/// The letters and digits that the eye takes a text for: the skeleton of Unicode's confusables, which gives each
/// character the one it is mistaken for ("А" of Cyrillic, "Ꭺ" of Cherokee: "A"; "m": "rn"), without the marks,
/// spaces, punctuation and symbols that it keeps (a dot above, a Braille blank), in small letters.
icu::UnicodeString lettersAsSeen(const icu::UnicodeString& text)
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), &uspoof_close);
        check(status);
        return opened;
    }();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker.get(), 0, text, skeleton, &status);
    check(status);
    return only(skeleton, [](UChar32 c) { return u_isalnum(c); }).foldCase();
}

/// Another Admin could be neither deleted nor edited, and would pass for the built-in one; so could a name that
/// only looks like it. A name is read as a person reads it in the list: compatibility forms as their plain letters
/// ("Ａ", "𝐀"), hidden characters left out, and then as the skeleton sees it, in small letters, where "ı", "i" and
/// "İ" are alike and the Armenian "ո" is "n". The skeleton also compares capitals, for letters of scripts without
/// small ones (Lisu "ꓲ" is "I") and of those whose small ones it reads otherwise (Greek "Ν" is "N", "ν" is "v"); but
/// there it takes "I", "l" and "1" for one another, so within Latin "ADM1N" would be Admin: in capitals only letters
/// of another script make a name Admin. The Latin letters that pass for capitals all the same ("ǀ", "ᴀᴅᴍɪɴ") are
/// outside the profile that `holdsUncommonLetters` holds names to.
bool readsAsAdmin(const QString& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString shown =
        withoutHidden(icu::Normalizer2::getNFKDInstance(status)->normalize(unicode(name), status));
    check(status);
    const bool otherScript =
        !only(shown, [](UChar32 c) {
             UErrorCode ignored = U_ZERO_ERROR;
             const UScriptCode script = uscript_getScript(c, &ignored);
             return script != USCRIPT_LATIN && script != USCRIPT_COMMON && script != USCRIPT_INHERITED;
         }).isEmpty();
    static const icu::UnicodeString admin = lettersAsSeen(icu::UnicodeString(u"admin")),
                                    ADMIN = lettersAsSeen(icu::UnicodeString(u"ADMIN"));
    icu::UnicodeString small = shown, capitals = shown;
    return lettersAsSeen(small.foldCase()) == admin ||
           (otherScript && lettersAsSeen(capitals.toUpper(icu::Locale::getRoot())) == ADMIN);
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
    // Rows saved before these checks keep their names.
    if (!stored || stored->adi != user.adi) {
        if (readsAsAdmin(user.adi))
            throw Refusal(
                "KULLANICI ADI: \"Admin\" programın kendi kullanıcısıdır. Farklı bir kullanıcı adı yazılmalıdır.")
                .at("txtKullaniciAdi");
        if (holdsHidden(user.adi))
            throw Refusal("KULLANICI ADI görünmeyen ya da yazının yönünü değiştiren karakterler içeremez. Farklı bir "
                          "kullanıcı adı yazılmalıdır.")
                .at("txtKullaniciAdi");
        if (holdsUncommonLetters(user.adi))
            throw Refusal("KULLANICI ADI teknik, eski ya da az kullanılan harfler içeremez. Farklı bir kullanıcı adı "
                          "yazılmalıdır.")
                .at("txtKullaniciAdi");
    }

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
