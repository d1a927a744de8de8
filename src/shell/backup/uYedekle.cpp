/*
 * Runs the closing backup: the data folder as a zip, then a full nbackup of the database, both
 * under one folder on the chosen drive. The click handler finishes loading grids, closes the
 * program's connection, locks the buttons, runs the two backups in turn, then reconnects and
 * unlocks. Either backup reports its own failure and returns false, so a failed zip does not stop
 * the full backup, and the program ends by itself only when both succeeded.
 */
#include "shell/backup/uYedekle.h"

#include "data/uDm.h"
#include "shell/backup/Backup.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QRadioButton>

namespace {

constexpr int fullBar = 100;

/// A list that is still taking in its rows would lose them with the connection.
void disconnectFromBooks()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* grid = qobject_cast<Grid*>(widget))
            grid->finishLoading();
    }
    DM->db.close();
}

} // namespace

TfrmYedekle::TfrmYedekle() : Form("frmYedekle", "YEDEKLE")
{
    QLabel* database = lay::heading(QFileInfo(DM->db.settings().file).fileName(), "lblYedeklenecekDatabase");
    // The label would otherwise guess the format, and a file name that looks like markup would be
    // drawn as rich text.
    database->setTextFormat(Qt::PlainText);
    MemoLog->setObjectName("MemoLog");
    MemoLog->setReadOnly(true);
    MemoLog->setFocusPolicy(Qt::ClickFocus);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(12);

    QPushButton* backUp = button("btnYedekleveKapat", "&Yedekle ve Kapat", {}, [this] { btnYedekleveKapatClick(); });
    backUp->setProperty("primary", true);
    buttons_ = lay::panel(lay::row({
        backUp,
        button("btnProgramiKapat", "Programı &Kapat", "application-exit", [this] { endProgram(); }),
        button("btnProgramaDon", "Programa &Dön", "go-previous", [this] { close(); }),
    }));
    setContent(lay::column({
        lay::row({new QLabel("Yedeklenecek veritabanı:"), database, lay::space}),
        makeDriveGroup(),
        lay::grow(MemoLog),
        ProgressBar1,
        buttons_,
    }));
    setClosesOnEscape();
    resize(620, 380);
    backUp->setFocus();
}

QWidget* TfrmYedekle::makeDriveGroup()
{
    constexpr int columns = 6;
    auto* grid = new QGridLayout;
    for (int i = 0; i < int(drives_.size()); ++i) {
        // A single "&" in a button's text marks a shortcut key and is not shown, so it is doubled.
        auto* choice = new QRadioButton(QString(drives_[i].caption).replace(u'&', "&&"));
        choice->setToolTip(drives_[i].path);
        choice->setChecked(i == 0);
        // The button's id is the index into drives_, which btnYedekleveKapatClick() uses to find
        // the path. With six columns, drive 7 lands in row 1, column 1.
        driveButtons_->addButton(choice, i);
        grid->addWidget(choice, i / columns, i % columns);
    }
    grid->setColumnStretch(columns, 1);
    return lay::group("Sürücüler", grid, "RadioGroup1");
}

void TfrmYedekle::btnYedekleveKapatClick()
{
    // checkedId() is -1 when nothing is checked, as with an empty drive list. Refusing here leaves
    // the connection still open.
    if (driveButtons_->checkedId() < 0)
        throw Refusal("Lütfen bir sürücü seçiniz.");
    const QString folder = QDir(drives_[driveButtons_->checkedId()].path).filePath("ZK_ZOVO_Yedek");
    const QString zipFolder = folder + "/zipliYedek";

    disconnectFromBooks();
    buttons_->setEnabled(false);
    if (!makeBackupFolder(folder) || !makeBackupFolder(zipFolder))
        warn(this, "Klasör Oluşturulamadı.");
    const bool archived = makeArchive(zipFolder);
    const bool backedUp = makeFullBackup(folder);
    reconnect();
    // Must come before endProgram(), because closeEvent() refuses to close while the buttons are
    // disabled.
    buttons_->setEnabled(true);
    if (archived && backedUp)
        endProgram();
}

bool TfrmYedekle::makeArchive(const QString& folder)
{
    const QString archive = folder + QDate::currentDate().toString("/yyyy.M.d") + ".zip";
    // An earlier try may have left a higher maximum, set by appendToLog().
    ProgressBar1->setMaximum(fullBar);
    try {
        zipDataFolder(DM->db.settings(), archive, [this](double done) { ProgressBar1->setValue(done * fullBar); });
    } catch (const Error& error) {
        warn(this, "Zip Yedekleme Tamamlanmadı...\r" + dataFolder() + "\r\r" + error.what(), "Uyarı Mesajı");
        return false;
    }
    inform(this, "Zip Yedekleme Yapıldı...\r" + archive);
    return true;
}

bool TfrmYedekle::makeFullBackup(const QString& folder)
{
    const QString file =
        folder + u'/' + DM->login.AktifDatabaseAdi + QDateTime::currentDateTime().toString("_yyyyMMdd_HHmmss") + ".nbk";
    MemoLog->clear();
    ProgressBar1->setValue(0);
    try {
        if (!makeBackupFolder(folder))
            throw Error("Yedek klasörü oluşturulamadı: " + folder);
        NBackupYedekAl(DM->db.settings(), file, [this](const QString& text) { appendToLog(text); });
    } catch (const Error& error) {
        ProgressBar1->setValue(0);
        warn(this, QString("Tam yedek alınamadı.\r") + error.what(), "Uyarı Mesajı");
        return false;
    }
    ProgressBar1->setValue(ProgressBar1->maximum());
    inform(this, "Tam yedek alındı: " + file);
    return true;
}

void TfrmYedekle::appendToLog(const QString& text)
{
    // insertPlainText() writes at the cursor, which a click in the log may have moved.
    MemoLog->moveCursor(QTextCursor::End);
    MemoLog->insertPlainText(text);
    // The tool does not say how far it is, so its lines are the only measure.
    ProgressBar1->setMaximum(std::max(ProgressBar1->maximum(), MemoLog->blockCount()));
    // With a maximum of 100, 30 lines fill 30 parts of the bar; at 140 lines the maximum has grown
    // to 140 and the bar stays full.
    ProgressBar1->setValue(MemoLog->blockCount());
}

// An Error is caught here because one that escaped would skip unlocking the buttons, and the
// window could no longer be closed.
void TfrmYedekle::reconnect()
{
    try {
        DM->db.open(DM->db.settings());
    } catch (const Error& error) {
        warn(this, QString("Bağlantı tekrar açılamadı: ") + error.what());
    }
}

void TfrmYedekle::endProgram()
{
    close();
    emit ended();
}

void TfrmYedekle::closeEvent(QCloseEvent* event)
{
    event->setAccepted(buttons_->isEnabled());
}
