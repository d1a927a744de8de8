/*
 * Checks the stored form of enciphered texts and the definitions window that edits the firm card,
 * the simple lists and the API settings. The window tests share one open form: they turn to a tab,
 * choose a row or type into the editors, then save and compare the text that comes back with the
 * rows in the database. A save without a chosen row adds one, and a save after choose() changes
 * that row. Typing relies on where the focus stands, so a refused save or a change of tab comes
 * before the keys that fill the fields.
 */
#include "MainWindowTest.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/definitions/Sifreleme.h"
#include "shell/definitions/uTanimlar.h"

#include <QFileDialog>

namespace {

const QString question = "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?";

using Cipher = ProgramFolderTest;

TEST_F(Cipher, KeepsItsStoredForm)
{
    // Three letters become three bytes and so four base64 characters; ç takes a single byte.
    EXPECT_EQ(TSifreleme::Sifrele("abç"), "NRjT");
    EXPECT_EQ(TSifreleme::Sifrele(""), "");
    const QString key = "Tz4%Nq8&Wb2^Lx6!Rm9@Vh3*Fk7#Gd5$Q";
    const QString line = QString(76, u'A') + "\r\n";
    // 57 bytes fill a line of 76 characters, which is closed by a line end even when nothing
    // follows. The 58th byte starts a new line and is padded with two equals signs.
    EXPECT_EQ(TSifreleme::Sifrele((key + key).left(57)), line);
    EXPECT_EQ(TSifreleme::Sifrele((key + key).left(58)), line + "AA==");
    EXPECT_EQ(TSifreleme::Coz(line + "AA=="), (key + key).left(58));
    for (const char* damaged : {"", "?!", "not base64!", "A=AA"})
        EXPECT_EQ(TSifreleme::Coz(damaged), "") << damaged;

    // The key is taken from the settings at the time of the call. Only its third character differs
    // from before, so only the third letter comes out changed.
    IniFile::settings().set("Cipher", "Key", "Tz5").save();
    EXPECT_EQ(TSifreleme::Coz("NRjT"), "abæ");
}

struct Definitions : MainWindowTest {
    Definitions()
    {
        user.click(&frmMain, "barTanimKyt");
        form = shown<TfrmTanimlar>();
    }

    void turnTo(const QString& tab) { child<Pages>(form, "pcTanim")->setCurrentWidget(child<QWidget>(form, tab)); }

    // The row is set first and the click is then emitted by hand, as the form would get it from a
    // mouse.
    void choose(const QString& gridName, int row)
    {
        auto* grid = child<Grid>(form, gridName);
        grid->setCurrentRow(row);
        emit grid->clicked();
    }

    // Success comes as a notice and a refusal as a message; joined, they let a caller compare one
    // text for either outcome.
    QString save()
    {
        user.click(form, "barKaydet");
        return user.notice() + user.message();
    }

    void chooseLogo(const QString& path)
    {
        user.click(form, "btnFimgEkle");
        // The pointer is a plain QDialog because accept() is protected in QFileDialog. The name
        // editor exists only in Qt's own file dialog, not in a native one.
        QDialog* dialog = shown<QFileDialog>();
        child<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        dialog->accept();
    }

    // Belongs to the window that is open now; a test that closes it must fetch the new one before
    // going on.
    TfrmTanimlar* form;
};

TEST_F(Definitions, TheFirmCardIsSavedOnceWithItsLogo)
{
    EXPECT_EQ(save(), "FİRMA ADI Bilgisini Yazınız...");
    // The refused save has left the focus in the firm name, so the keys fill the card from there,
    // with Tab and Enter both moving on.
    user.type("ışık ziynet\tKapalıçarşı No: 5\tİstanbul\nFatih");
    QImage picture(200, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    picture.save(ProgramYolu() + "amplem.jpg");
    chooseLogo(ProgramYolu() + "amplem.jpg");
    chooseLogo(ProgramYolu() + "ZOVO_SABLON.FDB");
    EXPECT_TRUE(user.message().startsWith("Dosya resim olarak okunamadı"));
    EXPECT_EQ(save(), "Kaydedildi...");

    form->close();
    user.click(&frmMain, "barTanimKyt");
    form = shown<TfrmTanimlar>();
    user.screenshot(form, "tsFirmaBil");
    EXPECT_EQ(save(), "Kaydedildi...");
    EXPECT_EQ(rows("SELECT FIRMAADI, IL, ILCE FROM TBLFIRMABIL"), QStringList{"IŞIK ZİYNET|İstanbul|Fatih"});
    const QImage logo = QImage::fromData(scalar("SELECT AMPLEM FROM TBLFIRMABIL").toBytes(), "PNG");
    // The logo is stored as a PNG of 24 by 24 with an alpha channel, though the source was an
    // opaque 200 by 90.
    EXPECT_EQ(logo.size(), QSize(24, 24));
    EXPECT_TRUE(logo.hasAlphaChannel());

    user.click(form, "btnFimgSil");
    save();
    EXPECT_EQ(count("TBLFIRMABIL WHERE AMPLEM IS NULL"), 1);
}

TEST_F(Definitions, EveryListIsAddedToEditedAndDeletedFrom)
{
    using namespace tanimlar;
    for (const TanimTuru* kind : {&banka, &cariGrup, &stokGrup, &metin, &api}) {
        SCOPED_TRACE(kind->tab);
        turnTo(kind->tab);
        auto* grid = child<Grid>(form, kind->grid);
        const TanimAlani& name = kind->fields.front();
        const QStringList before = columnTexts(grid, name.column);
        EXPECT_EQ(save(), kind->nameMissing);
        // Outer blanks are trimmed, while the percent sign, quote and semicolon must be stored as
        // they are.
        user.type(" %Şen'; ");
        EXPECT_EQ(save(), "Kaydedildi...");
        EXPECT_EQ(columnTexts(grid, name.column), before + QStringList{"%Şen';"});

        // A new row stands at the end, so the old count is its index: after two rows it is row 2.
        choose(kind->grid, before.size());
        user.screenshot(form, kind->tab);
        user.fill(form, name.editor, "Yeni");
        EXPECT_EQ(save(), "Kaydedildi...");
        EXPECT_EQ(columnTexts(grid, name.column), before + QStringList{"Yeni"});
        // Saving lets go of the chosen row, so there is nothing to delete until one is chosen
        // again.
        EXPECT_FALSE(child<QAction>(form, "barKayitSil")->isEnabled());

        choose(kind->grid, before.size());
        user.click(form, "barKayitSil");
        EXPECT_EQ(user.message() + user.notice(), question + "Silindi...");
        EXPECT_EQ(columnTexts(grid, name.column), before);
    }
}

TEST_F(Definitions, EachTabKeepsItsOwnKeyAndRowsInUseStay)
{
    // A customer is put into the new group, so that its row is in use too.
    execute(QString("UPDATE TBLCARI SET CARIGRUPID = %1 WHERE ID = %2")
                .arg(insert("TBLCARIGRUP", {{"GRUPADI", "Esnaf"}}))
                .arg(addCari("ALİ")));
    for (const TanimTuru* kind : {&tanimlar::banka, &tanimlar::cariGrup, &tanimlar::stokGrup}) {
        turnTo(kind->tab);
        // The row chosen on the previous tab must not count here, or Delete would be enabled with
        // a foreign key.
        EXPECT_FALSE(child<QAction>(form, "barKayitSil")->isEnabled());
        choose(kind->grid, 0);
        user.click(form, "barKayitSil");
        EXPECT_EQ(user.message(), "!!! DİKKAT !!! İşlem Gören Kayıt Silinemez...");
    }

    turnTo("tsBanka");
    user.fill(form, "txtBankaAdi", "AKBANK A.Ş.");
    dm.login.YetkiDuzenle = false;
    // The refusal keeps both the typed name and the chosen row, so the same save succeeds once the
    // right is back.
    EXPECT_EQ(save(), "Kayıt DÜZENLEME Yetkisine Sahip Değilsiniz..,Kayıt Düzenleme");
    dm.login.YetkiDuzenle = true;
    save();
    EXPECT_EQ(row("SELECT BANKAADI FROM TBLBANKA WHERE ID = 1"), "AKBANK A.Ş.");

    choose("grBankalar", 4);
    // The row vanishes behind the form's back. The save must report that and leave the typed text
    // in place.
    execute("DELETE FROM TBLBANKA WHERE ID = 5");
    EXPECT_TRUE(save().startsWith("Dikkat Kaydedilmedi...Hata Mesajı :Kayıt bulunamadı."));
    EXPECT_EQ(child<TextEdit>(form, "txtBankaAdi")->text(), "VAKIFBANK");
}

TEST_F(Definitions, ApiSettingsAreStoredEncipheredOrRefused)
{
    turnTo("tsApiAyar");
    user.type("BenimSitem\nhttps://a.example\nali\nşifre");
    EXPECT_EQ(save(), "Password alanında ş, ğ, ı, İ, Ş, Ğ gibi karakterler kullanılamaz...");
    EXPECT_EQ(focusedName(), "txtPassword");
    EXPECT_EQ(count("TBLAPIAYAR"), 0);

    // As much as each editor takes must fit its column once it is enciphered.
    for (const char* editor : {"txtApiUrl", "txtUserName", "txtPassword"})
        child<TextEdit>(form, editor)->setText(QString(300, u'ö'));
    EXPECT_EQ(save(), "Kaydedildi...");
    // 72 bytes make 96 characters and one line end, 98 in all; the 147 of the address make 196 and
    // two line ends, exactly 200.
    EXPECT_EQ(TSifreleme::Coz(scalar("SELECT SIFRE FROM TBLAPIAYAR").toString()), QString(72, u'ö'));
    choose("grApiAyar", 0);
    EXPECT_EQ(child<TextEdit>(form, "txtApiUrl")->text(), QString(147, u'ö'));
    EXPECT_EQ(child<TextEdit>(form, "txtPassword")->text(), "");
}

TEST_F(Definitions, ACorrectedAddressKeepsTheStoredLoginUnseen)
{
    turnTo("tsApiAyar");
    user.type("BenimSitem\nhttps://a.example\nkuyumcu ali\ngizli");
    EXPECT_EQ(save(), "Kaydedildi...");
    const auto stored = [&] {
        QStringList plain;
        for (const char* column : {"APIURL", "KULLANICIADI", "SIFRE"})
            plain << TSifreleme::Coz(scalar(QString("SELECT %1 FROM TBLAPIAYAR").arg(column)).toString());
        return plain.join(u'|');
    };

    choose("grApiAyar", 0);
    // The stored login is not shown. An editor left empty keeps the old value, and one that is
    // filled replaces only its own column.
    for (const char* editor : {"txtUserName", "txtPassword"})
        EXPECT_EQ(child<TextEdit>(form, editor)->text(), "") << editor;
    user.fill(form, "txtApiUrl", "https://b.example");
    EXPECT_EQ(save(), "Kaydedildi...");
    EXPECT_EQ(stored(), "https://b.example|kuyumcu ali|gizli");

    choose("grApiAyar", 0);
    user.fill(form, "txtPassword", "yeni");
    EXPECT_EQ(save(), "Kaydedildi...");
    EXPECT_EQ(stored(), "https://b.example|kuyumcu ali|yeni");
}

TEST_F(Definitions, ThePickerHandsBackARowThatWasJustAdded)
{
    int picked = 0;
    frmMain.pickDefinition(&frmMain, Definition::CariGrup, [&](int id) { picked = id; });
    // Ctrl+Tab must not lead the picker to another tab; the title below still names the customer
    // groups.
    user.press("Ctrl+Tab");
    const QPointer picker = shown<TfrmTanimlar>();
    EXPECT_EQ(picker->windowTitle(), "Cari Grup Tanımlama");
    for (const char* name : {"Esnaf", "Atölye"}) {
        user.type(name);
        user.press("F2");
    }
    user.screenshot(picker, "definition-picker");
    user.type("\n\n");
    // The table starts empty, so 2 is the key of the second name added. The picker closes itself
    // after handing it over.
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(picker);
}

} // namespace
