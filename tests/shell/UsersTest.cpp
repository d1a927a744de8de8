#include "MainWindowTest.h"
#include "shell/users/uKullaniciKayit.h"
#include "shell/users/uKullaniciList.h"

#include <QClipboard>

namespace {

const QString noEditRight = "Kayıt DÜZENLEME Yetkisine Sahip Değilsiniz..,Kayıt Düzenleme";

struct Users : MainWindowTest {
    int addUser(const QString& name, KullaniciTipi type)
    {
        return insert("TBLKULLANICI", {{"KULLANICIADI", name}, {"KULLANICITIPI", type}});
    }

    /// What the user is told after setting the password of `id`.
    QString changePassword(int id, const QString& alsoClick = {})
    {
        auto* form = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Edit, id);
        user.fill(form, "txtSifre", "yeni\nyeni");
        if (!alsoClick.isEmpty())
            user.click(form, alsoClick);
        user.press("F2");
        form->close();
        return user.message() + user.notice();
    }
};

TEST_F(Users, AreAddedEditedAndDeletedByKeyboard)
{
    user.click(&frmMain, "barKullaniciList");
    auto* grid = child<Grid>(&frmMain, "grKullanicilar");
    user.press("F2");
    user.type("ali\ngizli\n");
    user.press("F2");
    EXPECT_EQ(user.message(), "Bir Şifre belirlemeniz gerekmektedir. Bir Şifre Giriniz...");
    EXPECT_EQ(focusedName(), "txtSifre");
    user.type("\ngizli\n ");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(columnTexts(grid, "KULLANICIADI"), QStringList({"Admin", "ALİ"}));
    user.screenshot(shown<TfrmKullaniciKayit>(), "user");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    EXPECT_EQ(row("SELECT EKLE, DUZENLE, SIL, OKU FROM TBLKULLANICI WHERE ID = 2"), "1|0|0|0");
    EXPECT_TRUE(logIn(dm.db, 2, "gizli"));
    user.click(shown<TfrmKullaniciKayit>(), "barKapat");
    user.screenshot(&frmMain, "users");

    user.press("Del");
    EXPECT_EQ(user.message(), "Admin Kullanıcı SİLİNEMEZ...");
    user.press("Down");
    user.press("Del");
    user.press("Alt+S");
    user.waitUntil([] { return !findShown<TfrmKullaniciKayit>(); });
    EXPECT_EQ(user.message(), "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_FALSE(findShown<TfrmKullaniciKayit>());
}

TEST_F(Users, NamesAreComparedExactly)
{
    addUser("Veli", KullaniciTipi::Kullanici);
    for (const char* outcome : {"Kaydedildi...", "Kullanıcı tanımlıdır. farklı bir kullanıcı adı yazılmalıdır."}) {
        showRecord<TfrmKullaniciKayit>(&frmMain, Mode::New);
        user.type("veli\nx\nx");
        user.press("F2");
        EXPECT_EQ(user.message() + user.notice(), outcome);
    }
}

TEST_F(Users, NobodyElseTakesTheNameOfAdmin)
{
    const QString refused =
        "KULLANICI ADI: \"Admin\" programın kendi kullanıcısıdır. Farklı bir kullanıcı adı yazılmalıdır.";
    const auto refusesNew = [&](const QString& name, bool pasted) {
        auto* form = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::New);
        if (pasted) {
            QGuiApplication::clipboard()->setText(name);
            user.press("Ctrl+V");
        }
        user.type((pasted ? "" : name) + "\nx\nx");
        user.press("F2");
        EXPECT_EQ(user.message() + user.notice(), refused) << name.toStdString();
        EXPECT_EQ(focusedName(), "txtKullaniciAdi");
        form->close();
    };
    // Typed in capitals by Turkish rules, "admin" becomes "ADMİN", and "admın" becomes "ADMIN".
    for (const char* typed : {"admin", "ADMIN", "admın"})
        refusesNew(typed, false);
    // What no key types arrives pasted: spaces, invisible characters, a separate dot above, full-width and
    // mathematical letters, and Cyrillic and Greek ones that look the same.
    for (const char16_t* pasted :
         {u" ADMİN\u00a0\u3000", u"\u200bADMİN", u"ADMİN\u200b", u"AD\u200dMİN", u"A\ufeffDMİN", u"AD\u00adMİN",
          u"ADMI\u0307N", u"ＡＤＭＩＮ", u"\U0001d400\U0001d403\U0001d40c\U0001d408\U0001d40d", u"\u0410DM\u0406N",
          u"\u0391D\u039c\u0399\u039d"})
        refusesNew(QString::fromUtf16(pasted), true);
    EXPECT_EQ(count("TBLKULLANICI"), 1);
    auto* form = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Edit, addUser("VELİ", KullaniciTipi::Yonetici));
    user.fill(form, "txtKullaniciAdi", "Admin");
    user.press("F2");
    EXPECT_EQ(user.message(), refused);
    user.screenshot(form, "user-protected-name");
    EXPECT_EQ(rows("SELECT KULLANICIADI FROM TBLKULLANICI ORDER BY ID"), QStringList({"Admin", "VELİ"}));

    user.fill(form, "txtKullaniciAdi", "admine");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");

    // A name saved before the check keeps its row, which can still be edited.
    auto* older = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Edit, addUser("\u200bADMİN", KullaniciTipi::Misafir));
    user.click(older, "chkOkuyabilir");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
}

TEST_F(Users, NamesThatOnlyLookLikeAdminAreRefusedAndOthersSave)
{
    const QString admin =
        "KULLANICI ADI: \"Admin\" programın kendi kullanıcısıdır. Farklı bir kullanıcı adı yazılmalıdır.";
    const QString hidden = "KULLANICI ADI görünmeyen ya da yazının yönünü değiştiren karakterler içeremez. Farklı "
                           "bir kullanıcı adı yazılmalıdır.";
    const QString uncommon =
        "KULLANICI ADI teknik, eski ya da az kullanılan harfler içeremez. Farklı bir kullanıcı adı yazılmalıdır.";
    const QString saved = "Kaydedildi...";
    const struct {
        const char16_t* pasted;
        const QString& outcome;
    } cases[] = {
        // Letters of other scripts; the editor turns them into capitals where their script has any.
        {u"\u13aadmin", admin},                     // Cherokee A
        {u"\ua4ee\ua4d3\ua4df\ua4f2\ua4e0", admin}, // Lisu, which has no small letters
        {u"Admi\u0578", admin},                     // Armenian n
        // Blanks that are neither spaces nor format characters.
        {u"Admin\u2800", admin}, // Braille
        {u"ADMİN\u3164", admin}, // Hangul fillers
        {u"ADMİN\uffa0", admin},
        {u"ADMİN\u115f", admin},
        {u"\u202enimdA", hidden}, // shown backwards, as "ADMİN"
        {u"VEL\u200bİ", hidden},  // not Admin, yet not as it reads either
        // Technical, obsolete and phonetic letters, which no shop writes; the first three show as ADMIN in the list.
        {u"ADM\u01c0N", uncommon},                     // a click of phonetics, whose skeleton is "l"
        {u"ADM\ua7feN", uncommon},                     // an I longa of inscriptions
        {u"\u1d00\u1d05\u1d0d\u026a\u0274", uncommon}, // small capitals
        {u"VEL\u026a", uncommon},                      // not Admin either
        // Names that read otherwise, the same in capitals (the editor types them so).
        {u"Adm1n", saved},
        {u"Administrator", saved},
        {u"Admin2", saved},
        {u"Ahmet Admin", saved},
        {u"Ali", saved},
        {u"ÇAĞLAR", saved},
        {u"Işıl Çiğdem", saved},
        {u"Ayşe-Nur Öztürk", saved},
        {u"مُحَمَّد علي", saved},
        {u"Νίκος", saved},
        {u"Иван Петров", saved},
    };
    for (const auto& [pasted, outcome] : cases) {
        const QString name = QString::fromUtf16(pasted);
        auto* form = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::New);
        QGuiApplication::clipboard()->setText(name);
        user.press("Ctrl+V");
        user.type("\nx\nx");
        user.press("F2");
        EXPECT_EQ(user.message() + user.notice(), outcome) << name.toStdString();
        form->close();
    }
    EXPECT_EQ(rows("SELECT KULLANICIADI FROM TBLKULLANICI ORDER BY ID"),
              QStringList({"Admin", "ADM1N", "ADMİNİSTRATOR", "ADMİN2", "AHMET ADMİN", "ALİ", "ÇAĞLAR", "IŞIL ÇİĞDEM",
                           "AYŞE-NUR ÖZTÜRK", "مُحَمَّد علي", "ΝΊΚΟΣ", "ИВАН ПЕТРОВ"}));

    // A name that an older version saved keeps its row, which can be edited and logs in.
    const QString older = QString::fromUtf16(u"\u1d00\u1d05\u1d0d\ua7ae\u0274");
    const int id = addUser(older, KullaniciTipi::Kullanici);
    auto* form = showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Edit, id);
    user.fill(form, "txtSifre", "yeni\nyeni");
    user.click(form, "chkOkuyabilir"); // takes the right away
    user.press("F2");
    EXPECT_EQ(user.message() + user.notice(), "Güncellendi...");
    EXPECT_EQ(row("SELECT KULLANICIADI, OKU FROM TBLKULLANICI WHERE ID = " + QString::number(id)), older + "|0");
    const std::optional<LoginState> login = logIn(dm.db, id, "yeni");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->AktifKullaniciAdi, older);
}

TEST_F(Users, OnlyManagersChangeOthersAndOnlyAdminChangesAdmin)
{
    const int clerk = addUser("TEZGAHTAR", KullaniciTipi::Kullanici);
    const int manager = addUser("ADMIN", KullaniciTipi::Yonetici);

    dm.login = logIn(dm.db, clerk, "").value();
    EXPECT_EQ(changePassword(clerk), "Güncellendi...");
    EXPECT_EQ(changePassword(clerk, "chkSilebilir"), noEditRight);
    EXPECT_EQ(changePassword(addUser("ÇIRAK", KullaniciTipi::Misafir)), noEditRight);
    user.click(showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Delete, clerk), "barSil");
    EXPECT_EQ(user.message(), "Kayıt SİLME Yetkisine Sahip Değilsiniz..,Kayıt Silme");

    dm.login = logIn(dm.db, manager, "").value();
    EXPECT_EQ(changePassword(clerk, "chkSilebilir"), "Güncellendi...");
    EXPECT_EQ(changePassword(1), noEditRight);

    dm.login = logIn(dm.db, 1, "").value();
    EXPECT_EQ(changePassword(1), "Güncellendi...");
}

TEST_F(Users, SavingOneThatWasDeletedMeanwhileFails)
{
    showRecord<TfrmKullaniciKayit>(&frmMain, Mode::Edit, addUser("GİDEN", KullaniciTipi::Misafir));
    execute("DELETE FROM TBLKULLANICI WHERE ID = 2");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Dikkat Kaydedilmedi...");
    EXPECT_THAT(user.message().toStdString(), testing::StartsWith("Hata Mesajı :Kayıt bulunamadı."));
}

} // namespace
