/*
 * Builds the main window from two tables, mainMenu and mainToolBar, and takes the program from
 * login to its end. Menu items are named actions that start out disabled; bind() enables one and
 * connects its command, and toolbar buttons merely trigger the menu item they stand for. start()
 * runs the login, whose result either shows this window or emits ended(). Closing a logged-in
 * server station goes through the backup form first, and ended() is what tells the outside that
 * the program is over.
 */
#include "shell/uMain.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/Addresses.h"
#include "shell/Localizer.h"
#include "shell/MainMenu.h"
#include "shell/backup/uYedekle.h"
#include "shell/login/uGiris.h"
#include "shell/users/uKullaniciKayit.h"
#include "shell/users/uKullaniciList.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

IniFile toolBarSettings()
{
    return IniFile::named("MainToolAyar.ini");
}

} // namespace

TfrmMain::TfrmMain()
{
    setObjectName("frmMain");
    setWindowTitle("ZIRKANO - KUYUMCULUK YÖNETİM SİSTEMİ");
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1280, 700);
    setCentralWidget(desk_);
    guarded(nullptr, [this] { Localizer::install(this); });
    guarded(nullptr, [this] { desk_->setPicture(QPixmap(IniFile::settings().read("Image", "LastImage"))); });

    // The order matters: the toolbar looks up its menu items by name, and bind() throws for an
    // item that does not exist yet.
    buildMenu();
    buildToolBar();
    buildStatusBar();

    bindShopCommands();
    bindToolCommands();
    bindReportCommands();
    bindOwnerCommands();
    bindWindowCommands();
    bindStokCommands();
    bindVoucherCommands();
    bindCollectionCommands();
    bindTransferCommands();
    bindOpeningCommands();
}

TfrmMain::~TfrmMain()
{
    // The login form is created without a parent, so it is deleted here. The QPointer is null if
    // the form is already gone, and deleting null does nothing.
    delete frmGiris;
}

void TfrmMain::buildMenu()
{
    menuBar()->setObjectName("bmMainMenuBar1");
    for (const Submenu& submenu : mainMenu) {
        QMenu* menu = menuBar()->addMenu(submenu.caption);
        menu->setObjectName(submenu.name);
        // Hiding the submenu's entry does not hide the actions in it, so each item below is hidden
        // along with its submenu as well.
        menu->menuAction()->setVisible(!submenu.hidden);
        for (const MenuItem& item : submenu.items) {
            if (item.flags & MenuItem::BeginsGroup)
                menu->addSeparator();
            auto* action = new QAction(theme::icon(item.icon), item.caption, this);
            action->setObjectName(item.name);
            action->setShortcut(QKeySequence(item.shortcut));
            // Holding the shortcut down runs the command once, not over and over.
            action->setAutoRepeat(false);
            action->setVisible(!submenu.hidden && !(item.flags & MenuItem::Hidden));
            // An item stays grey until bind() gives it a command.
            action->setEnabled(false);
            menu->addAction(action);
        }
    }
}

void TfrmMain::buildToolBar()
{
    bmMainToolBar = addToolBar("Araç Çubuğu");
    bmMainToolBar->setObjectName("bmMainToolBar");
    bmMainToolBar->setMovable(false);
    bmMainToolBar->setIconSize({32, 32});
    bmMainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bmMainToolBar->setStyleSheet("QToolButton { padding: 2px 0; font-size: 9pt; }");
    for (const ToolButton& button : mainToolBar) {
        if (button.flags & ToolButton::BeginsGroup)
            bmMainToolBar->addSeparator();
        if (button.flags & ToolButton::AlignedRight) {
            // The spacer takes up the free width and so pushes this button, and those after it, to
            // the right edge.
            auto* spacer = new QWidget;
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bmMainToolBar->addWidget(spacer);
        }
        QAction* item = action(button.menuItem);
        auto* relay = new QAction(theme::tile(item->icon().name(), button.colour), button.caption, this);
        relay->setObjectName(button.name);
        // An item with the shortcut F5 gets its text followed by " (F5)"; one without a shortcut
        // gets the text alone.
        const auto describe = [relay, item] {
            const QString shortcut = item->shortcut().toString();
            relay->setToolTip(item->text() + (shortcut.isEmpty() ? QString() : " (" + shortcut + ")"));
        };
        describe();
        // Some items change their text while the program runs, such as the one that shows or hides
        // this bar, and the tooltip has to follow.
        connect(item, &QAction::changed, relay, describe);
        connect(relay, &QAction::triggered, item, &QAction::trigger);
        bmMainToolBar->addAction(relay);
    }
    showCaptions(false);
}

void TfrmMain::buildStatusBar()
{
    statusBar()->setObjectName("sbMain");
    for (QLabel*& panel : statusPanels_) {
        panel = new QLabel;
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(220);
        panel->setIndent(8);
        statusBar()->addWidget(panel);
    }
    // A QLabel has no clicked signal, so eventFilter() watches the last panel for mouse presses.
    statusPanels_.back()->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == statusPanels_.back() && event->type() == QEvent::MouseButtonPress)
        guarded(this, [] { openConfiguredAddress("Support"); });
    return QMainWindow::eventFilter(watched, event);
}

QAction* TfrmMain::action(const QString& name) const
{
    // Menu items and toolbar buttons are both created with this window as parent, so one search of
    // its direct children finds either. Their names must therefore differ.
    auto* found = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        throw Error("Menü öğesi bulunamadı: " + name);
    return found;
}

void TfrmMain::bind(const QString& name, std::function<void()> command)
{
    QAction* item = action(name);
    item->setEnabled(true);
    // The guard is applied anew at each trigger, so an exception from the command does not escape
    // into Qt's event loop.
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] { guarded(this, command); });
}

void TfrmMain::runMenuItem(const QString& name)
{
    action(name)->trigger();
}

void TfrmMain::bindWindowCommands()
{
    bindList<TfrmKullaniciList>("barKullaniciList");
    bind("barProgramiKapat", [this] { close(); });
    bind("barMainAracCubuk", [this] {
        // isHidden() tells the bar's own state; isVisible() would also be false whenever the main
        // window is not shown.
        const bool shown = bmMainToolBar->isHidden();
        // AktifDurum holds true while the bar is hidden, and start() negates it again when
        // reading.
        toolBarSettings().set("MainTool", "AktifDurum", !shown).save();
        showToolBar(shown);
    });
    bind("barEtiketGoster", [this] {
        showCaptions(!captionsShown_);
        // Written after showCaptions() has updated captionsShown_. Gizle thus holds true while
        // captions are shown, which is how start() reads it.
        toolBarSettings().set("Etiket", "Gizle", captionsShown_).save();
    });
}

void TfrmMain::showToolBar(bool shown)
{
    bmMainToolBar->setVisible(shown);
    action("barMainAracCubuk")->setText(shown ? "Main Araç Çubuğu Gizle" : "Main Araç Çubuğu Göster");
}

void TfrmMain::showCaptions(bool shown)
{
    captionsShown_ = shown;
    action("barEtiketGoster")->setText(shown ? "Main Araç Etiket Gizle" : "Main Araç Etiket Göster");
    for (const ToolButton& described : mainToolBar) {
        if (described.flags & ToolButton::KeepsCaption)
            continue;
        // For a plain action the toolbar creates a QToolButton, which the cast relies on. The name
        // is that of the toolbar button, not of its menu item.
        auto* button = static_cast<QToolButton*>(bmMainToolBar->widgetForAction(action(described.name)));
        // The room of the missing caption keeps the icon in line with those of the buttons that keep theirs.
        button->setStyleSheet(shown ? "" : "QToolButton { padding-bottom: 19px; }");
        button->setToolButtonStyle(shown ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        button->setFixedWidth(shown ? 90 : 40);
    }
}

void TfrmMain::start()
{
    // Guarded on its own, so that a failure with the settings does not keep the login from
    // starting.
    guarded(nullptr, [this] {
        const IniFile settings = toolBarSettings();
        showToolBar(!settings.readBool("MainTool", "AktifDurum"));
        showCaptions(settings.readBool("Etiket", "Gizle"));
    });
    frmGiris = new TfrmGiris;
    // A login that is given up ends the program without this window ever being shown by it.
    connect(frmGiris, &TfrmGiris::finished, this, [this](bool loggedIn) {
        if (!loggedIn)
            return emit ended();
        showLoggedIn();
        // Until a password is set, whoever stands at the counter is this user.
        if (frmGiris->withoutPassword())
            QTimer::singleShot(0, this,
                               [this] { guarded(this, [this] { TfrmKullaniciKayit::askForPassword(this); }); });
    });
    guarded(frmGiris, [this] { frmGiris->start(); });
}

void TfrmMain::showLoggedIn()
{
    const LoginState& login = DM->login;
    statusPanels_[0]->setText("Kullanıcı :" + login.AktifKullaniciAdi);
    statusPanels_[1]->setText("Veri Tabanı :" + login.AktifDatabaseAdi);
    statusPanels_[2]->setText("Dönem :" + login.DonemBaslama.toString(formats::date) + " - " +
                              login.DonemBitis.toString(formats::date));
    showMaximized();
    activateWindow();
}

void TfrmMain::comeToFront()
{
    // While the login form exists it is the one to bring forward, since this window may not be
    // shown yet.
    QWidget* front = frmGiris ? static_cast<QWidget*>(frmGiris) : this;
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // A user ID of 0 means that nobody is logged in. With a user, an empty AktifPcTipi counts like
    // "Server" and leads to the backup form; any other type ends the program at once.
    const LoginState& login = DM->login;
    // Only a server station holds the books, and nobody may copy them without having logged in.
    if (login.AktifKullaniciID == 0 || !(login.AktifPcTipi.isEmpty() || login.AktifPcTipi == "Server"))
        return endProgram();
    // The window stays open beneath the backup form, and the program ends only when that form
    // emits ended().
    event->ignore();
    // Closing again while the form is up must not open a second one.
    if (const auto* offered = findChild<TfrmYedekle*>(); offered && offered->isVisible())
        return;
    auto* form = new TfrmYedekle;
    connect(form, &TfrmYedekle::ended, this, &TfrmMain::endProgram);
    form->showModal(this);
}

void TfrmMain::endProgram()
{
    // Closing lets the lists store their layouts.
    for (int i = 0; i < desk_->count(); ++i)
        desk_->widget(i)->close();
    emit ended();
}
