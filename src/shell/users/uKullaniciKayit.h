#pragma once

#include "shell/users/Kullanici.h"
#include "ui/RecordForm.h"

class TfrmKullaniciKayit : public RecordForm {
    Q_OBJECT
public:
    TfrmKullaniciKayit();

    /// After a login without a password: asks to set one now, in the user's own form. Declining changes nothing, so
    /// the next such login asks again.
    static void askForPassword(QWidget* owner);

private:
    void load() override;
    Kullanici readEditors() const;
    QString typedPasswordHash() const;

    void barKaydetClick();
    void barSilClick();
    void barSifreGosterClick();

    ComboEdit* txtKullaniciTipi = new ComboEdit("txtKullaniciTipi", codes::kullaniciTipi.texts());
    TextEdit* txtKullaniciAdi = new TextEdit("txtKullaniciAdi", 50, TextEdit::UpperCase);
    TextEdit* txtSifre = new TextEdit("txtSifre", 100, TextEdit::Password);
    TextEdit* txtSifreTekrar = new TextEdit("txtSifreTekrar", 100, TextEdit::Password);
    QCheckBox* chkEkleyebilir = checkBox("chkEkleyebilir", "Ekleyebilir");
    QCheckBox* chkDuzenleyebilir = checkBox("chkDuzenleyebilir", "Düzenleyebilir");
    QCheckBox* chkSilebilir = checkBox("chkSilebilir", "Silebilir");
    QCheckBox* chkOkuyabilir = checkBox("chkOkuyabilir", "Okuyabilir");
    QGroupBox* gbYetkiler;
    QAction* barSifreGoster;
};
