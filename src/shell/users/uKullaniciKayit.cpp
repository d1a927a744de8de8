/*
 * Edits one user record in a form that serves new, edit and delete modes. load() fills the editors
 * from the database, readEditors() turns them back into a Kullanici, and the save and delete
 * commands hand the work to saveKullanici() and deleteKullanici() inside a transaction. The
 * password travels apart from the record, as a hash that is empty when the stored one is to stay.
 * The built-in administrator gets a locked-down form in which the password is what remains to be
 * changed.
 */
#include "shell/users/uKullaniciKayit.h"

#include <QTimer>

TfrmKullaniciKayit::TfrmKullaniciKayit() : RecordForm("frmKullaniciKayit", "Kullanıcı Kayıt")
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barSilClick(); })->setObjectName("barSil");
    barSifreGoster = addCommand("barSifreGoster", "&Göster", "password-show-on", [this] { barSifreGosterClick(); });
    addCloseCommand();

    gbYetkiler = lay::group("Yetkiler", lay::row({chkEkleyebilir, chkDuzenleyebilir, chkSilebilir, chkOkuyabilir}));
    setContent(lay::column({
        lay::fields({
            {"Kullanıcı Tipi", txtKullaniciTipi},
            {"Kullanıcı Adı", txtKullaniciAdi},
            {"Şifre", txtSifre},
            {"Şifre Tekrar", txtSifreTekrar},
        }),
        gbYetkiler,
        lay::space,
    }));
}

void TfrmKullaniciKayit::askForPassword(QWidget* owner)
{
    if (!ask(owner,
             "Bu kullanıcının şifresi yok: tezgâhtaki herkes bu kullanıcı ile giriş yapabilir.\r\n"
             "Şimdi bir şifre belirlemek ister misiniz?",
             "ŞİFRE BELİRLEME", Sign::Warning))
        return;
    // After the box has given the keyboard back, or the form would not get it.
    QTimer::singleShot(0, owner, [owner] {
        // The timer fires after the caller's own guard has returned, so the call needs a new one.
        guarded(owner, [owner] {
            // load() may have put the focus on the user name; here the password is what the user
            // came for.
            showRecord<TfrmKullaniciKayit>(owner, Mode::Edit, DM->login.AktifKullaniciID)->txtSifre->setFocus();
        });
    });
}

void TfrmKullaniciKayit::load()
{
    // A new record starts from the defaults of Kullanici: type Yonetici, and none of the four
    // rights ticked.
    const Kullanici user = isNew() ? Kullanici() : loadKullanici(DM->db, id());
    const bool isAdmin = isAdminName(user.adi);
    if (isAdmin && mode() == Mode::Delete)
        throw Refusal("Admin Kullanıcı SİLİNEMEZ...");

    setWindowTitle(mode() == Mode::New    ? "Yeni Kullanıcı Kaydını Oluştur"
                   : mode() == Mode::Edit ? "Kullanıcı Kaydını Düzenle"
                                          : "Kullanıcı Kaydını Sil");
    txtKullaniciTipi->setCode(int(user.tipi));
    txtKullaniciAdi->setText(user.adi);
    chkEkleyebilir->setChecked(user.ekle);
    chkDuzenleyebilir->setChecked(user.duzenle);
    chkSilebilir->setChecked(user.sil);
    chkOkuyabilir->setChecked(user.oku);
    // saveKullanici() refuses these changes for Admin anyway; disabling the editors shows it
    // beforehand.
    for (QWidget* fixed : std::initializer_list<QWidget*>{txtKullaniciTipi, txtKullaniciAdi, gbYetkiler})
        fixed->setDisabled(isAdmin);
    (isAdmin ? txtSifre : txtKullaniciAdi)->setFocus();
}

Kullanici TfrmKullaniciKayit::readEditors() const
{
    return {.id = id(),
            .adi = txtKullaniciAdi->value(),
            .tipi = KullaniciTipi(txtKullaniciTipi->code()),
            .ekle = chkEkleyebilir->isChecked(),
            .duzenle = chkDuzenleyebilir->isChecked(),
            .sil = chkSilebilir->isChecked(),
            .oku = chkOkuyabilir->isChecked()};
}

/// Empty when the stored password stays.
QString TfrmKullaniciKayit::typedPasswordHash() const
{
    // For an existing user two empty fields mean no change. A new user with both empty, or anyone
    // with just one filled, falls through to the refusal below.
    if (!isNew() && txtSifre->isEmpty() && txtSifreTekrar->isEmpty())
        return {};
    if (txtSifre->isEmpty() || txtSifreTekrar->isEmpty())
        throw Refusal("Bir Şifre belirlemeniz gerekmektedir. Bir Şifre Giriniz...").at("txtSifre");
    if (txtSifre->value() != txtSifreTekrar->value())
        throw Refusal("Şifreler Eşleşmediği için Kayıt Yapılamadı. Lütfen Tekrar Şifreleri Giriniz...").at("txtSifre");
    return hashPassword(txtSifre->value());
}

void TfrmKullaniciKayit::barKaydetClick()
{
    require(txtKullaniciTipi, "KULLANICI TİPİ Bilgisini Belirtiniz...");
    require(txtKullaniciAdi, "KULLANICI ADI Bilgisini Yazınız...");
    // Worked out before the save begins, so a missing or mismatched password is refused before
    // saveKullanici() runs.
    const QString passwordHash = typedPasswordHash();
    save(Changed::Kullanici,
         [&](Transaction& tx) { return saveKullanici(tx, DM->login, readEditors(), passwordHash); });
}

void TfrmKullaniciKayit::barSilClick()
{
    // deleteKullanici() itself only protects Admin; the right to delete and the manager type are
    // checked here.
    requireManager(DM->login, Right::Sil);
    remove(Changed::Kullanici, [&](Transaction& tx) { deleteKullanici(tx, id()); });
}

void TfrmKullaniciKayit::barSifreGosterClick()
{
    // What counts is who is logged in, not whose record is open.
    if (!isAdminName(DM->login.AktifKullaniciAdi))
        throw Refusal("'Admin' Kullanıcı ile oturum açılmalıdır...", "UYARI");
    // The first field decides for both, as they are always switched together.
    const bool reveal = txtSifre->echoMode() == QLineEdit::Password;
    for (TextEdit* editor : {txtSifre, txtSifreTekrar})
        editor->setEchoMode(reveal ? QLineEdit::Normal : QLineEdit::Password);
    barSifreGoster->setText(reveal ? "&Gizle" : "&Göster");
}
