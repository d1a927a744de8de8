#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/login/uGiris.h"
#include "shell/login/uGirisAyar.h"
#include "shell/uMain.h"
#include "shell/users/uKullaniciKayit.h"
#include "support/User.h"

#include <QSignalSpy>

using testing::StartsWith;

namespace {

const QString noPassword = "Bu kullanıcının şifresi yok: tezgâhtaki herkes bu kullanıcı ile giriş yapabilir.\n"
                           "Şimdi bir şifre belirlemek ister misiniz?";

struct Login : ProgramFolderTest {
    void start()
    {
        frmMain.start();
        user.settle();
    }

    void remember(const QString& stationType, const QString& database, int userId)
    {
        IniFile::named("DatabaseBaglan.ini")
            .set("PcTipi", "Adi", stationType)
            .set("DatabaseAdi", "Adi", database)
            .save();
        IniFile::named("SonKullanici.ini").set("Kullanici", "Adi", userId).save();
    }

    User user;
    TfrmMain frmMain;
    QSignalSpy ended{&frmMain, &TfrmMain::ended};
};

TEST_F(Login, TheFirstStartCreatesSeedsAndRemembersTheBooks)
{
    start();
    EXPECT_THAT(user.message().toStdString(), StartsWith("Henüz bir veritabanı oluşturulmamış."));
    auto* creator = shown<TfrmGirisAyar>();
    user.screenshot(creator, "new-database");
    user.fill(creator, "txtDatabaseAdi", "2025\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Geçersiz veritabanı adı!"));
    user.fill(creator, "txtDatabaseAdi", "çarşı i.2024\n\n");

    EXPECT_EQ(focusedName(), "txtKullanicilar");
    user.type("a\n");
    user.screenshot(shown<TfrmGiris>(), "login");
    user.answerNo();
    user.type("\n\n");
    EXPECT_EQ(user.message(), noPassword);
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(dm.login.AktifKullaniciAdi, "Admin");
    EXPECT_EQ(IniFile::named("DatabaseBaglan.ini").read("DatabaseAdi", "Adi"), "CARSII2024");
    EXPECT_EQ(IniFile::named("SonKullanici.ini").readInt("Kullanici", "Adi"), 1);
}

TEST_F(Login, TheEmptyDatabaseFieldOffersNewBooksUnderItsOwnCaption)
{
    start();
    user.messages();
    EXPECT_EQ(shown<TfrmGirisAyar>()->windowTitle(), "Giriş Ayar");
    shown<TfrmGirisAyar>()->close();
    user.settle();
    EXPECT_EQ(focusedName(), "txtDataBaseler");
    user.press("Tab");
    user.press("Shift+Tab");
    auto* creator = shown<TfrmGirisAyar>();
    EXPECT_EQ(creator->windowTitle(), "GİRİŞ AYARLAMALARI");
    user.screenshot(creator, "new-database-from-field");
    user.fill(creator, "txtDatabaseAdi", "DUKKAN\n\n");
    EXPECT_EQ(focusedName(), "txtKullanicilar");
}

TEST_F(Login, NewBooksNeverReplaceOldOnesAndNeedTheTemplate)
{
    QFile::copy(ProgramYolu() + "ZOVO_SABLON.FDB", dataFolder() + "eski.fdb");
    QFile::remove(ProgramYolu() + "ZOVO_SABLON.FDB");
    auto* creator = new TfrmGirisAyar;
    creator->showModal(nullptr);
    user.fill(creator, "txtDatabaseAdi", "ESKI\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Aynı isimde bir veritabanı zaten mevcut!"));
    user.fill(creator, "txtDatabaseAdi", "YENI\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Database oluşturulamadı:"));
    EXPECT_EQ(DosyaListele(dataFolder(), "*"), QStringList{"eski.fdb"});
}

TEST_F(Login, WithoutAPasswordItAsksForOneAtEveryLoginUntilThereIsOne)
{
    createBooks();
    remember("Server", "TEST", 1);
    const auto logInWith = [&](const QString& password) {
        frmMain.hide();
        start();
        user.type(password + "\n");
        EXPECT_TRUE(frmMain.isVisible());
        return user.message();
    };
    user.answerNo();
    EXPECT_EQ(logInWith(""), noPassword);
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    EXPECT_FALSE(findShown<TfrmKullaniciKayit>());

    EXPECT_EQ(logInWith(""), noPassword);
    auto* form = shown<TfrmKullaniciKayit>();
    EXPECT_EQ(focusedName(), "txtSifre");
    user.screenshot(form, "first-password");
    user.type("gizli\ngizli");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    form->close();
    EXPECT_EQ(logInWith("gizli"), "");

    // The hidden reset empties the users, and the seed brings Admin back without a password.
    child<QPushButton>(&frmMain, "btnDatabaseSifirla")->click();
    user.messages();
    EXPECT_EQ(user.notice(), "Silindi...");
    user.answerNo();
    EXPECT_EQ(logInWith(""), noPassword);
}

TEST_F(Login, AWrongPasswordGrantsNothing)
{
    createBooks();
    remember("Server", "TEST", 1);
    start();
    EXPECT_EQ(focusedName(), "txtSifre");
    user.type("yanlış\n");
    EXPECT_EQ(ended.count(), 0);
    user.answerNo();
    user.type("\n");
    EXPECT_EQ(user.messages(), QStringList(2, "Kullanıcı Adı veya Şifresi hatalı! Tekrar denemek ister misiniz?"));
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frmMain.isVisible());
    EXPECT_FALSE(dm.login.YetkiOku);
}

TEST_F(Login, TheCloseBoxEndsTheProgramEvenWithTheRightPassword)
{
    createBooks();
    remember("", "TEST", 1);
    start();
    shown<TfrmGiris>()->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frmMain.isVisible());
}

TEST_F(Login, DamagedBooksAreReportedAndNobodyGetsIn)
{
    createBooks();
    QFile::resize(dataFolder() + booksFile, 5000);
    remember("", "TEST", 1);
    start();
    EXPECT_THAT(user.message().toStdString(), StartsWith("Bağlantı Hatası !!!"));
    user.click(shown<TfrmGiris>(), "btnGiris");
    EXPECT_EQ(user.message(), "KULLANICI SEÇİMİ, Bir kullanıcı seçiniz.");
}

TEST_F(Login, AStoppedServerIsReportedWithWhatToDo)
{
    createBooks();
    startServer();
    stopServer();
    remember("Server", "TEST", 1);
    start();
    const QStringList lines = user.message().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Bağlantı Hatası !!!");
    EXPECT_EQ(lines[1], "Veritabanı sunucusuna ulaşılamıyor. Veritabanının bulunduğu bilgisayarda sunucuyu "
                        "./server.sh ile başlatınız.");
    // What the database server said follows below, for whoever looks after the machine.
    EXPECT_EQ(lines[2], "");
    EXPECT_THAT(lines[3].toStdString(), testing::HasSubstr("network request"));
    user.screenshot(shown<TfrmGiris>(), "login-without-server");
}

TEST_F(Login, ATerminalLogsInOverTcp)
{
    createBooks();
    startServer();
    remember("Terminal", "", 1);
    start();
    user.answerNo();
    user.type("127.0.0.1\nTEST.FDB\n\n\n");
    EXPECT_EQ(user.message(), noPassword);
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(dm.db.settings().host, "127.0.0.1");

    frmMain.hide();
    start();
    EXPECT_EQ(focusedName(), "txtSifre");
}

} // namespace
