// The daily report, the web pages, the small commands, and the commands that stay hidden.

#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/ProgramFolder.h"
#include "shell/Addresses.h"
#include "shell/Reset.h"
#include "shell/daily/uGunlukRapor.h"
#include "shell/uHakkimizda.h"
#include "shell/uMain.h"
#include "shell/web/uIntSayfalar.h"
#include "ui/WriteFrame.h"

#include <QFileDialog>
#include <QImageReader>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Deletes the saved grid layouts, the .ini files directly in the folder GridAyarYolu(), after a
// confirmation.
void barGridAyarSilClick(QWidget* owner)
{
    if (!ask(owner, "Grid ayarlarınız varsayılan ayarlarına döndürülsün mü?", "Onay"))
        return;
    int removed = 0;
    // The listing is complete before the first removal, so deleting does not disturb the loop.
    // Hidden files count too.
    for (const QFileInfo& file : QDir(GridAyarYolu()).entryInfoList({"*.ini"}, QDir::Files | QDir::Hidden)) {
        // A file that cannot be deleted is reported and the loop goes on. With three files of
        // which one fails, there is one warning and the final message says 2.
        if (QFile::remove(file.filePath()))
            ++removed;
        else
            warn(owner, file.filePath() + " silinemedi!");
    }
    inform(owner, removed == 0 ? "Silinecek .ini dosyası bulunamadı."
                               : QString("%1 adet grid ayar dosyası silindi.").arg(removed));
}

// Checks the picture before anything changes: an unreadable file throws here, and both the setting
// and the desk stay as they were.
void setDeskPicture(Desk* desk, const QString& path)
{
    // A reader of its own, because a null pixmap alone could not say why loading failed.
    QImageReader reader(path);
    const QPixmap picture = QPixmap::fromImageReader(&reader);
    if (picture.isNull())
        throw Error("Resim okunamadı: " + path + "\r" + reader.errorString());
    // The setting keeps the path and not a copy of the picture.
    IniFile::settings().set("Image", "LastImage", path).save();
    desk->setPicture(picture);
}

void barEkranResimEkleClick(Desk* desk)
{
    // The dialog is opened without waiting, so this function returns before a file is chosen. That
    // is why it lives on the heap and frees itself on closing.
    auto* dialog =
        new QFileDialog(desk->window(), "Ekran Resmi", {}, "Resim Dosyaları (*.jpg *.jpeg *.png);;Tüm Dosyalar (*)");
    dialog->setObjectName("OpenDialog1");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The choice arrives in a signal, and setDeskPicture() may throw, so the call is wrapped in
    // guarded().
    QObject::connect(dialog, &QFileDialog::fileSelected, desk,
                     [desk](const QString& path) { guarded(desk, [&] { setDeskPicture(desk, path); }); });
    dialog->open();
}

void btnDatabaseSifirlaClick(QWidget* owner)
{
    // Two writes in this order: the generators restart only after the deletion has ended as Done.
    // With another outcome they keep their values, since the rows may still be there.
    if (runWrite(owner, writes::erase.askedWith(Sign::None), everyChange, emptyBooks) == Outcome::Done)
        DM->db.write(restartGenerators);
}

} // namespace

// The names must match those in the main menu's table. Addresses are looked up at the click, so
// the handlers for "Support" and "Video" follow the current setting.
void TfrmMain::bindShopCommands()
{
    bindList<TfrmGunlukRapor>("barGunlukRapor");
    bind("barIntSayfalar", [this] { showTab<TfrmIntSayfalar>(); });
    bind("barHakkimizda", [this] {
        auto* form = new TfrmHakkimizda;
        form->setWindowTitle("Hakkimizda");
        form->showFloating(this);
    });
    bind("barHesapMakinesi", startCalculator);
    bind("barIPNoGoster", [this] { inform(this, "Bilgisayarın Ip Numarası: " + YerelIpAdresi(), "IP NUMARA"); });
    bind("barGridAyarSil", [this] { barGridAyarSilClick(this); });
    bind("barWeb", [] { openConfiguredAddress("Support"); });
    bind("barEgitimVideo", [] { openConfiguredAddress("Video"); });
    bindHiddenCommands();
}

/// Nothing ever shows these four.
void TfrmMain::bindHiddenCommands()
{
    bind("barEkranResimEkle", [this] { barEkranResimEkleClick(desk_); });
    bind("barEkranResimTemizle", [this] {
        IniFile::settings().remove("Image", "LastImage").save();
        // A null picture leaves the plain background.
        desk_->setPicture({});
    });

    // Makes a button without a parent; the status bar or the menu bar that receives it becomes its
    // owner. The command is moved into the click handler, because it must outlive this call.
    const auto hiddenButton = [this](const QString& name, const QString& caption, std::function<void()> command) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, command = std::move(command)] { guarded(this, command); });
        return button;
    };
    statusBar()->insertWidget(
        0, hiddenButton("btnDatabaseSifirla", "DataBase Sıfırla", [this] { btnDatabaseSifirlaClick(this); }));
    // Unlike the menu commands, this reads a setting at once, for the button's caption, so the
    // guard surrounds the binding as well.
    guarded(nullptr, [&] {
        menuBar()->setCornerWidget(
            hiddenButton("barWebLink", configuredAddress("Support"), [] { openConfiguredAddress("Support"); }));
    });
}
