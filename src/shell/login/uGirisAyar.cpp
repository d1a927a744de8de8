#include "shell/login/uGirisAyar.h"

#include "data/uDm.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>

namespace {

/// What a typed character becomes; empty when it is refused.
QString filteredKey(QChar typed)
{
    if (QStringView(u" .,/*-+_").contains(typed))
        return {};
    const qsizetype turkish = QStringView(u"ıiİüÜöÖşŞğĞçÇ").indexOf(typed);
    return turkish >= 0 ? QStringView(u"IIIUUOOSSGGCC")[turkish] : typed.toUpper();
}

} // namespace

bool DatabaseAdiGecerli(const QString& name)
{
    static const QRegularExpression rule("\\A[A-Za-z_-][A-Za-z0-9_-]{2,14}\\z");
    return rule.match(name).hasMatch();
}

TfrmGirisAyar::TfrmGirisAyar() : Form("frmGirisAyar", "Giriş Ayar")
{
    QPushButton* btnKaydet = button("btnKaydet", "Database Oluştur", {}, [this] { btnKaydetClick(); });
    btnKaydet->setProperty("primary", true);
    btnKaydet->setMinimumHeight(36);
    setContent(lay::column({
        lay::space,
        lay::heading("YENİ DATABASE OLUŞTURMA"),
        lay::space,
        lay::fields({{"Dosya Adı", txtDatabaseAdi}}),
        btnKaydet,
        lay::space,
    }));
    gbZemin->layout()->setContentsMargins(60, 20, 60, 20);
    resize(480, 325);

    txtDatabaseAdi->setText("KYMCDATA" + QString::number(QDate::currentDate().year()));
    txtDatabaseAdi->installEventFilter(this);
    txtDatabaseAdi->setFocus();
    connect(txtDatabaseAdi, &QLineEdit::textEdited, this, [this](const QString& pasted) {
        if (pasted != pasted.toUpper())
            txtDatabaseAdi->setText(pasted.toUpper());
    });
}

bool TfrmGirisAyar::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || !key->text()[0].isPrint() || key->modifiers() & Qt::ControlModifier)
        return false;
    if (const QString letter = filteredKey(key->text()[0]); letter.isEmpty())
        QApplication::beep();
    else
        txtDatabaseAdi->insert(letter);
    return true;
}

void TfrmGirisAyar::btnKaydetClick()
{
    if (txtDatabaseAdi->isEmpty())
        throw Refusal("Veritabanı için dosya adı belirtilmelidir.", "Veritabanı Dosyası").at("txtDatabaseAdi");
    if (!DatabaseAdiGecerli(txtDatabaseAdi->text()))
        throw Refusal("Geçersiz veritabanı adı!\r\n\r\nKurallar:\r- En az 3 karakter olmalı\r"
                      "- Türkçe karakter içeremez (ç, ğ, ı, ö, ş, ü)\r- Boşluk içeremez\r"
                      "- Sadece A-Z, 0-9, _ ve - kullanılabilir\r- .fdb uzantısı yazılamaz")
            .at("txtDatabaseAdi");

    const QDir folder(dataFolder());
    if (!folder.mkpath("."))
        throw Refusal("Klasör oluşturulamadı.");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString fileName = txtDatabaseAdi->text() + ".FDB";
    if (folder.entryList().contains(fileName, Qt::CaseInsensitive))
        throw Refusal("Aynı isimde bir veritabanı zaten mevcut!\r\nLütfen başka bir isim giriniz.");

    QFile original(ProgramYolu() + "ZOVO_SABLON.FDB");
    if (!original.copy(folder.filePath(fileName)))
        throw Error("Database oluşturulamadı:\r\n" + original.errorString());
    QFile::setPermissions(folder.filePath(fileName), QFile::ReadOwner | QFile::WriteOwner);
    close();
    emit created(fileName);
}
