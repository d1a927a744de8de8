/*
 * Checks the main window around its lists: opening and closing tabs, the tool bar and its stored
 * settings, and the menu with its shortcut letters. The tests walk the same tables, mainMenu and
 * mainToolBar, that describe the commands, so an added entry is checked without a new test. The
 * fixture has already logged in and sized the window, and the rights in dm can be taken away again
 * within a test.
 */
#include "MainWindowTest.h"

#include "shell/MainMenu.h"
#include "shell/users/uKullaniciList.h"
#include "ui/Theme.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, AListIsOneTabAndTakesTheRightToRead)
{
    user.screenshot(&frmMain, "main");
    user.click(&frmMain, "barKullaniciList");
    // The second click must bring the open tab forward instead of adding another.
    user.click(&frmMain, "barKullaniciList");
    EXPECT_EQ(frmMain.findChildren<TfrmKullaniciList*>().size(), 1);
    user.press("Esc");
    EXPECT_FALSE(frmMain.findTab<TfrmKullaniciList>());
    user.click(&frmMain, "barKullaniciList");
    user.press("Ctrl+F4");
    EXPECT_FALSE(frmMain.findTab<TfrmKullaniciList>());

    // The right is looked up when the list is opened, so taking it away after the login is enough.
    dm.login.YetkiOku = false;
    user.click(&frmMain, "barKullaniciList");
    EXPECT_EQ(user.message(), "Kayıt OKUMA Yetkisine Sahip Değilsiniz..,Kayıt Okuma");
    EXPECT_FALSE(frmMain.findTab<TfrmKullaniciList>());
}

TEST_F(MainWindow, TheToolBarSettingsOutliveTheProgram)
{
    user.click(&frmMain, "barEtiketGoster");
    user.screenshot(&frmMain, "main-captions");
    user.click(&frmMain, "barMainAracCubuk");

    // The first window is still alive here, so the settings must have been stored at the click and
    // not when the program ends.
    TfrmMain restarted;
    restarted.start();
    EXPECT_TRUE(child<QToolBar>(&restarted, "bmMainToolBar")->isHidden());
    // The caption names what the next click will do: the bar is hidden, so it offers to show it.
    EXPECT_EQ(restarted.action("barMainAracCubuk")->text(), "Main Araç Çubuğu Göster");
    EXPECT_EQ(restarted.action("barEtiketGoster")->text(), "Main Araç Etiket Gizle");
}

TEST_F(MainWindow, WithCaptionsTheToolBarButtonsAreNinetyWideAndWithoutFourty)
{
    const auto widths = [&] {
        QStringList shown;
        for (const ToolButton& button : mainToolBar) {
            // Buttons that keep their caption have widths of their own and are passed over. The
            // expected lists of 14 thus check the number of the others as well.
            if (!(button.flags & ToolButton::KeepsCaption))
                shown << QString::number(child<QToolBar>(&frmMain, "bmMainToolBar")
                                             ->widgetForAction(child<QAction>(&frmMain, button.name))
                                             ->width());
        }
        return shown.join(u' ');
    };
    EXPECT_EQ(widths(), QStringList(14, "40").join(u' '));
    user.click(&frmMain, "barEtiketGoster");
    // Fourteen buttons of 90 take 1260 pixels, which leaves just 106 of the usual 1366 for the
    // rest of the bar.
    frmMain.resize(1920, 1050);
    user.settle();
    EXPECT_EQ(widths(), QStringList(14, "90").join(u' '));
    user.screenshot(&frmMain, "main-captions-wide");
}

TEST_F(MainWindow, EveryVisibleMenuItemHasACommandAndAnIcon)
{
    for (const Submenu& submenu : mainMenu) {
        for (const MenuItem& item : submenu.items) {
            if (submenu.hidden || item.flags & MenuItem::Hidden)
                continue;
            EXPECT_TRUE(frmMain.action(item.name)->isEnabled()) << item.name;
            // An icon whose picture cannot be found gives a null pixmap rather than an error.
            EXPECT_FALSE(theme::icon(item.icon).pixmap(22).isNull()) << item.name;
        }
    }
}

TEST_F(MainWindow, AListTakesTheLettersThatItSharesWithTheMenu)
{
    QList<QKeySequence> menuKeys;
    QList<QWidget*> menus;
    for (const QAction* submenu : frmMain.menuBar()->actions()) {
        // The mnemonic is the Alt key marked by & in the text, so "&File" would give Alt+F.
        menuKeys << QKeySequence::mnemonic(submenu->text());
        menus << submenu->menu();
    }
    for (const char* list : {"barCariList", "barKasaList", "barBankaHspList", "barStokList", "barUrunGrupList",
                             "barFisList", "barGunlukRapor", "barKullaniciList", "barNotlar", "barSilinenKayitlar"}) {
        user.click(&frmMain, list);
        auto* form = frmMain.findChild<Desk*>()->currentWidget();
        QList<QKeySequence> letters;
        for (const auto* button : form->findChild<QToolBar*>()->findChildren<QToolButton*>()) {
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            // Alt+P closes the tab, as the end of the loop shows, so it is kept until the other
            // letters have been tried.
            if (!button->isVisible() || letter.isEmpty() || letter == QKeySequence("Alt+P"))
                continue;
            EXPECT_FALSE(letters.contains(letter)) << list << ": " << button->text().toStdString();
            letters << letter;
            // Two buttons of a list may not share a letter, but only letters that the menu bar
            // also uses are pressed.
            if (!menuKeys.contains(letter) || !button->isEnabled())
                continue;
            user.press(letter.toString().toLatin1().constData());
            EXPECT_FALSE(menus.contains(QApplication::activePopupWidget()))
                << list << ": " << button->text().toStdString();
            user.messages();
            // Whatever the button opened is cleared away, so that the next letter reaches the
            // list. Menus are skipped here and closed as the active popup below.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window != &frmMain && window->isVisible() && !qobject_cast<QMenu*>(window))
                    window->close();
            }
            if (auto* popup = QApplication::activePopupWidget())
                popup->close();
            user.settle();
        }
        const int tabs = frmMain.findChild<Desk*>()->count();
        user.press("Alt+P");
        EXPECT_EQ(frmMain.findChild<Desk*>()->count(), tabs - 1) << list;
    }
}

} // namespace
