#include "shell/login/uGiris.h"

#include "data/Queries.h"
#include "data/Seed.h"
#include "data/Upgrade.h"
#include "data/uDm.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/Addresses.h"
#include "shell/login/uGirisAyar.h"
#include "ui/Theme.h"
#include "ui/Windows.h"
#include "vouchers/Fis.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace {

const QString connectionFile = "DatabaseBaglan.ini";
const QString lastUserFile = "SonKullanici.ini";

QWidget* banner()
{
    auto* label = new QLabel("<div style='font-size:30pt; letter-spacing:6px; color:#e2b84c'>ZIRKANO</div>"
                             "<div style='font-size:11pt; color:white'>KUYUMCULUK YÖNETİM SİSTEMİ</div>");
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #0d1b45, stop:1 #24439a)");
    return label;
}

/// How far the upgrade of older books has come. The upgrade cannot be broken off, so the window neither closes nor
/// gives way to Escape, and nothing else can be done until it has ended.
class UpgradeWindow : public QProgressDialog {
public:
    explicit UpgradeWindow(QWidget* parent)
        : QProgressDialog("Veritabanı programın bu sürümüne yükseltiliyor, lütfen bekleyiniz...", QString(), 0, 1,
                          parent)
    {
        setObjectName("frmVeritabaniYukselt");
        setWindowTitle("VERİTABANI YÜKSELTME");
        setCancelButton(nullptr);
        setMinimumDuration(0);
        setWindowModality(Qt::ApplicationModal);
        setMinimumWidth(460);
        // It goes when the upgrade has ended, and only then.
        setAutoReset(false);
        setAutoClose(false);
    }

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape)
            QProgressDialog::keyPressEvent(event);
    }
};

} // namespace

TfrmGiris::TfrmGiris()
    : Form("frmGiris", "KUYUMCULUK YÖNETİM SİSTEMİ - GİRİŞ"),
      txtKullanicilar(new LookupEdit("txtKullanicilar", QryKullanicilar(), "KULLANICIADI"))
{
    fields_ = lay::fields({
        {"Database Adı", txtDataBaseler},
        {"Server IP", txtServerIP},
        {"Server Data", txtServerData},
        {"Kullanıcı Adı", txtKullanicilar},
        {"Şifre", txtSifre},
    });
    fields_->setVerticalSpacing(10);
    QPushButton* btnGiris = button("btnGiris", "Giriş", {}, [this] { confirm(true); });
    btnGiris->setProperty("primary", true);
    QPushButton* btnKapat = button("btnKapat", "Çıkış", {}, [this] { finish(false); });
    QBoxLayout* entry =
        lay::column({lay::space, lay::heading("Giriş"), fields_, lay::row({btnGiris, btnKapat}), lay::space});
    entry->setContentsMargins(40, 20, 40, 20);
    entry->setSpacing(18);
    setContent(lay::row({lay::grow(banner()), lay::grow(entry)}));
    gbZemin->layout()->setContentsMargins({});
    layout()->addWidget(makeStatusBar());
    addToolsMenu();
    resize(820, 500);

    txtKullanicilar->setLocked(true);
    txtSifre->onEnter = [this] { confirm(true); };
    for (QWidget* editor : std::initializer_list<QWidget*>{txtDataBaseler, txtServerIP, txtServerData})
        editor->installEventFilter(this);
    on(txtDataBaseler, &QComboBox::currentIndexChanged, [this] {
        if (txtDataBaseler->isEmpty())
            return;
        if (connectToBooks())
            goToUser();
        else
            txtDataBaseler->setCurrentIndex(-1);
    });
}

QWidget* TfrmGiris::makeStatusBar()
{
    auto* link = new QToolButton;
    link->setIcon(theme::icon("globe"));
    link->setToolTip("Web Sayfası");
    link->setAutoRaise(true);
    link->setFocusPolicy(Qt::NoFocus);
    on(link, &QToolButton::clicked, [] { openConfiguredAddress("Support"); });
    return lay::panel(lay::row({link, lay::space}), "dxStatusBar1");
}

void TfrmGiris::addToolsMenu()
{
    const struct {
        const char* name;
        const char* caption;
        const char* mainItem;
    } items[] = {
        {"barGGridAyarSil", "Grid Ayarlarını Sil", "barGridAyarSil"},
        {"barGipNoGoster", "İp No Göster", "barIPNoGoster"},
        {"barGHakkimizda", "Hakkamızda", "barHakkimizda"},
        {"barGWebSayfasi", "Web Sayfası", "barWeb"},
        {"barGProgramiKapat", "Programı Kapat", "barProgramiKapat"},
    };
    auto* bar = new QMenuBar(this);
    bar->hide();
    QMenu* menu = bar->addMenu("Araçlar");
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(item.name);
        on(action, &QAction::triggered, [name = item.mainItem] { Windows::instance().runMenuItem(name); });
    }
}

void TfrmGiris::start()
{
    showFloating(nullptr);
    guarded(this, [this] { readSettings(); });
    const bool isServer = pcTipi_.isEmpty() || pcTipi_ == "Server";
    fields_->setRowVisible(txtDataBaseler, !isTerminal());
    fields_->setRowVisible(txtServerIP, !isServer);
    fields_->setRowVisible(txtServerData, !isServer);

    if (isTerminal()) {
        txtServerData->setText(rememberedDatabase_.isEmpty() ? QString() : rememberedDatabase_ + ".FDB");
        txtServerIP->setFocus();
        if (connectToBooks())
            goToUser();
        return;
    }
    txtDataBaseler->setFocus();
    listDatabases();
    if (txtDataBaseler->count() == 0) {
        inform(this, "Henüz bir veritabanı oluşturulmamış.\r\nŞimdi yeni bir veritabanı oluşturmanız gerekiyor.");
        createDatabase();
    } else if (isServer) {
        txtDataBaseler->setCurrentIndex(txtDataBaseler->findText(rememberedDatabase_ + ".FDB", Qt::MatchFixedString));
    }
}

void TfrmGiris::readSettings()
{
    const IniFile ini = IniFile::named(connectionFile);
    pcTipi_ = ini.read("PcTipi", "Adi");
    rememberedDatabase_ = ini.read("DatabaseAdi", "Adi");
    txtServerIP->setText(ini.read("ServerIp", "Ip"));
    SonKullaniciID = IniFile::named(lastUserFile).readInt("Kullanici", "Adi");
}

void TfrmGiris::writeSettings() const
{
    IniFile::named(connectionFile)
        .set("DatabaseAdi", "Adi", databaseName())
        .set("ServerIp", "Ip", txtServerIP->value())
        .save();
    IniFile::named(lastUserFile).set("Kullanici", "Adi", txtKullanicilar->value()).save();
}

QString TfrmGiris::databaseFile() const
{
    return isTerminal() ? txtServerData->value() : txtDataBaseler->currentText();
}

QString TfrmGiris::databaseName() const
{
    QString name = databaseFile();
    if (const qsizetype at = name.indexOf(".fdb", 0, Qt::CaseInsensitive); at >= 0)
        name.remove(at, 4);
    return name;
}

void TfrmGiris::listDatabases()
{
    const QSignalBlocker noChoiceYet(txtDataBaseler);
    txtDataBaseler->clear();
    txtDataBaseler->addItems(DosyaListele(dataFolder(), "*.fdb"));
    txtDataBaseler->setCurrentIndex(-1);
}

void TfrmGiris::createDatabase(const QString& caption)
{
    if (findChild<TfrmGirisAyar*>())
        return;
    auto* form = new TfrmGirisAyar;
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    connect(form, &TfrmGirisAyar::created, this, [this](const QString& fileName) {
        activateWindow();
        listDatabases();
        txtDataBaseler->setCurrentText(fileName);
    });
    form->showModal(this);
}

/// True when the books are open and ready for a user to be chosen.
bool TfrmGiris::connectToBooks()
{
    // A move out of a field may have asked for a connection before the upgrade of these books began.
    if (upgrading_)
        return false;
    const QString server = isTerminal() ? txtServerIP->value() : QString();
    if (databaseFile().isEmpty() || (isTerminal() && server.isEmpty()))
        return false;
    triedServer_ = server + u':' + databaseFile();
    txtKullanicilar->setValue(0);
    txtKullanicilar->setLocked(true);
    try {
        // On a terminal the name may be typed without its extension.
        DM->connectTo(databaseFile() == databaseName() ? databaseName() + ".FDB" : databaseFile(), server);
        // Fails for a database that is not a set of books.
        DM->db.first(QryDonem());
    } catch (const Error& error) {
        DM->db.close();
        warn(this, QString("Bağlantı Hatası !!!\r") + error.what(), "Uyarı Mesajı");
        return false;
    }
    QStringList undecided;
    try {
        undecided = upgradeWithProgress();
        seedBaseTables(DM->db);
    } catch (const Refusal& refusal) {
        DM->db.close();
        warn(this, refusal.what(), "Uyarı Mesajı");
        return false;
    } catch (const Error& error) {
        DM->db.close();
        showError(this, QString("Hata Mesajı :") + error.what());
        return false;
    }
    if (!undecided.isEmpty())
        showUndecided(undecided);
    txtKullanicilar->setLocked(false);
    txtKullanicilar->setValue(SonKullaniciID);
    if (!txtKullanicilar->record())
        txtKullanicilar->setValue(0);
    return true;
}

/// Books of an older version take a while, ten years of them many seconds. The upgrade runs on a thread and a
/// connection of its own, so that the window that shows how far it has come repaints and moves meanwhile, and it
/// keeps the user from everything else until the upgrade has ended. The login's own connection waits unused.
QStringList TfrmGiris::upgradeWithProgress()
{
    if (isUpToDate(DM->db))
        return {};
    // Written by the upgrade's thread, read by this one: the bar's maximum, 0 until the upgrade has begun, and value.
    constexpr int partsOfStep = 100;
    std::atomic<int> maximum = 0;
    std::atomic<int> value = 0;
    int step = 0;
    std::unique_ptr<UpgradeWindow> window;
    QEventLoop waiting;
    const auto show = [&] {
        if (maximum == 0)
            return;
        if (!window)
            window = std::make_unique<UpgradeWindow>(this);
        window->setMaximum(maximum);
        window->setValue(value);
    };
    const Upgrader upgrader{settleEveryFis,
                            [&](int done, int of) {
                                step = done;
                                value = done * partsOfStep;
                                maximum = of * partsOfStep;
                                // At once, however short the step.
                                QMetaObject::invokeMethod(&waiting, show, Qt::QueuedConnection);
                            },
                            [&](int done, int of) {
                                if (of > 0)
                                    value = step * partsOfStep + int(qint64(done) * partsOfStep / of);
                            }};
    const ConnectionSettings settings = DM->db.settings();
    const std::function<bool()> shouldReconnect = DM->db.shouldReconnect;
    QStringList undecided;
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            Connection db;
            db.shouldReconnect = shouldReconnect;
            db.open(settings);
            undecided = upgradeBooks(db, upgrader);
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    QTimer ticker;
    ticker.setInterval(50);
    connect(&ticker, &QTimer::timeout, &waiting, show);
    const QScopedValueRollback busy(upgrading_, true);
    worker->start();
    ticker.start();
    waiting.exec();
    worker->wait();
    show();
    // The tables may have changed under the statements that it has prepared.
    DM->db.forgetPrepared();
    if (failure)
        std::rethrow_exception(failure);
    return undecided;
}

/// Shown once, after the upgrade that found them; the notes keep them.
void TfrmGiris::showUndecided(const QStringList& vouchers)
{
    constexpr int shown = 15;
    QString text = QString("Veritabanı yükseltildi. Aşağıdaki %1 fişin satırları kayıt kurallarına uymuyor ve ancak "
                           "bir yetkili tarafından düzeltilebilir. Liste, Notlar'da \"%2\" başlığıyla saklandı.\n\n")
                       .arg(vouchers.size())
                       .arg(upgradeNoteTitle);
    text += vouchers.mid(0, shown).join("\n");
    if (vouchers.size() > shown)
        text += QString("\n... ve %1 fiş daha.").arg(vouchers.size() - shown);
    inform(this, text);
}

void TfrmGiris::goToUser()
{
    txtKullanicilar->isEmpty() ? txtKullanicilar->setFocus() : txtSifre->setFocus();
}

bool TfrmGiris::eventFilter(QObject* watched, QEvent* event)
{
    const bool entered = event->type() == QEvent::FocusIn;
    if (!entered && event->type() != QEvent::FocusOut)
        return false;
    // Only the user's own moves count, not the focus that a message box takes and gives back.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
        return false;

    const auto afterwards = [this](Handler handler) {
        QTimer::singleShot(0, this, [this, handler = std::move(handler)] { guarded(this, handler); });
    };
    if (entered && watched == txtDataBaseler && txtDataBaseler->count() == 0)
        afterwards([this] { createDatabase("GİRİŞ AYARLAMALARI"); });
    const bool leftServerIp = watched == txtServerIP && !entered;
    const bool leftServerData = watched == txtServerData && !entered;
    const bool isNew = triedServer_ != txtServerIP->value() + u':' + databaseFile();
    if (isTerminal() && !finished_ && (leftServerIp || leftServerData) &&
        (isNew || (leftServerData && !DM->db.isOpen())))
        afterwards([this] { connectToBooks(); });
    return false;
}

/// The steps of closing, by "Giriş" (`accepted`) or by the close box.
void TfrmGiris::confirm(bool accepted)
{
    // Settings that cannot be stored are reported, but keep nobody from working.
    guarded(this, [this] { writeSettings(); });
    if (txtKullanicilar->isEmpty()) {
        warn(this, "KULLANICI SEÇİMİ, Bir kullanıcı seçiniz.", "VERİTABANI BAĞLANTISI");
        return;
    }
    std::optional<LoginState> state = logIn(DM->db, txtKullanicilar->value(), txtSifre->text());
    if (!state &&
        ask(this, "Kullanıcı Adı veya Şifresi hatalı! Tekrar denemek ister misiniz?", "UYARI", Sign::Warning)) {
        txtSifre->setFocus();
        txtSifre->selectAll();
        return;
    }
    if (state && accepted) {
        state->AktifPcTipi = pcTipi_;
        state->AktifDatabaseAdi = databaseName();
        state->AktifServerIp = txtServerIP->value();
        DM->login = *state;
        withoutPassword_ = txtSifre->text().trimmed().isEmpty();
    }
    finish(state && accepted);
}

void TfrmGiris::finish(bool loggedIn)
{
    finished_ = true;
    close();
    emit finished(loggedIn);
}

void TfrmGiris::closeEvent(QCloseEvent* event)
{
    if (!finished_)
        guarded(this, [this] { confirm(false); });
    event->setAccepted(finished_);
}
