// The keys that the README promises at the counter, pressed on the real windows.

#include "VoucherRowsTest.h"
#include "masterdata/stok/uStokKayit.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "report/Preview.h"
#include "shell/definitions/uTanimlar.h"
#include "support/Reports.h"
#include "vouchers/uFisKayit.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

/// The letters of a window's toolbar commands, in their order; a command without one counts as a blank.
QString letters(const QWidget* window)
{
    QString result;
    // On the main window the page in front of the desk takes the window's place, so the letters
    // compared are those of the open list.
    if (const auto* desk = window->findChild<QTabWidget*>("dxTabbedMDIManager1"))
        window = desk->currentWidget();
    // Only the window's own toolbars count; one that sits deeper, inside a nested page or form,
    // would mix in foreign letters.
    for (const QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction* action : bar->actions()) {
            const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button || action->isSeparator() || action->priority() == QAction::LowPriority)
                continue;
            // The letter is read from the button's text, not the action's, since that is the one
            // shown. key() drops the Alt of the sequence, so Alt+D adds a plain D.
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            result += letter.isEmpty() ? QChar(u' ') : QChar(letter[0].key());
        }
    }
    return result;
}

/// "Alt+X" for the command's letter X; empty without one.
QString letterOf(const QWidget* window, const QString& command)
{
    // The command must sit as a tool button on the first toolbar that findChild meets in the
    // window.
    auto* bar = window->findChild<QToolBar*>();
    const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(child<QAction>(window, command)));
    return QKeySequence::mnemonic(button->text()).toString(QKeySequence::PortableText);
}

// A blank stands for a command without a letter and fails at once. The set then drops repeats:
// "PSP" leaves two letters against a length of three.
bool unique(const QString& letters)
{
    return !letters.contains(u' ') && QSet<QChar>(letters.begin(), letters.end()).size() == letters.size();
}

struct CounterKeys : VoucherRowsTest {
    // The second check also catches a window whose toolbars yield no letters: an empty text passes
    // as unique, but does not end with the closing letter.
    void expectOwnLetters(const QWidget* window, const char* closing = "P")
    {
        const QString shown = letters(window);
        EXPECT_TRUE(unique(shown)) << window->objectName().toStdString() << ": " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(closing)) << window->objectName().toStdString() << ": " << shown.toStdString();
    }
};

TEST_F(CounterKeys, AListTabTakesItsLettersBeforeTheMainMenu)
{
    addFis("sale", FisTipi::Satis, 0, "10:00");
    user.press("Ctrl+6");
    expectOwnLetters(&frmMain);
    user.press("Alt+D");
    auto* voucher = shown<TfrmFisKayit>();
    EXPECT_TRUE(voucher->windowTitle().endsWith(" - DÜZENLE"));
    expectOwnLetters(voucher);
    user.press("Alt+P");
    EXPECT_FALSE(findShown<TfrmFisKayit>());

    user.press("Alt+S");
    voucher = shown<TfrmFisKayit>();
    EXPECT_TRUE(voucher->windowTitle().endsWith(" - SİL"));
    // The answer is set before the key that raises the question. This second Alt+S goes to the
    // voucher window, while the first one went to the list and opened it.
    user.answerNo();
    user.press("Alt+S");
    EXPECT_EQ(user.message(), "Kayıt Geri Dönüşüm Kutusuna Gönderilecektir. Gönderilsin mi?");
    user.press("Alt+P");

    user.press("Ctrl+4");
    expectOwnLetters(&frmMain);
    user.press("Alt+Y");
    EXPECT_EQ(shown<TfrmStokKayit>()->windowTitle(), "YENİ STOK KAYIT");
    // The menu staying shut shows that the list's command took Alt+Y, and not the main menu.
    EXPECT_FALSE(child<QMenu>(&frmMain, "barSubYardim")->isVisible());
}

TEST_F(CounterKeys, AVoucherPrintsByCtrlPAndPreviewsByItsLetter)
{
    user.press("Shift+1");
    auto* voucher = shown<TfrmFisKayit>();
    expectOwnLetters(voucher);
    // The new voucher is unsaved, so both commands refuse. Their messages differ by one letter,
    // which tells the answer to Ctrl+P from the answer to the preview's letter.
    user.press("Ctrl+P");
    EXPECT_EQ(user.message(), "Fiş Kayıtlı Olmaldır...");
    const QString preview = letterOf(voucher, "barFisOnizle");
    ASSERT_FALSE(preview.isEmpty());
    user.press(preview.toLatin1().constData());
    EXPECT_EQ(user.message(), "Fiş Kayıtlı Olmalıdır...");
}

TEST_F(CounterKeys, NoAltKeyTypesIntoAnEditorAndAltPCloses)
{
    user.click(&frmMain, "barTanimKyt");
    auto* form = shown<TfrmTanimlar>();
    expectOwnLetters(form);
    user.fill(form, "txtTelefon", "0532");
    user.press("Alt+Q");
    // The text is compared after the key, so a q typed by Alt+Q would show up here as "0532q".
    EXPECT_EQ(child<QLineEdit>(form, "txtTelefon")->text(), "0532");
    user.press("Alt+P");
    EXPECT_FALSE(findShown<TfrmTanimlar>());
}

TEST_F(CounterKeys, EnterLeavesAMultiLineField)
{
    user.click(&frmMain, "barTanimKyt");
    auto* form = shown<TfrmTanimlar>();
    // The three line ends each move on one field: from the name to the address, from there to the
    // field that takes "izmir", and then to txtilce. None of them may remain in the text.
    user.fill(form, "txtFirmaAdi", "ALTIN\nMerkez mah.\nizmir\n");
    EXPECT_EQ(child<QPlainTextEdit>(form, "txtFirmaAdi")->toPlainText(), "ALTIN");
    EXPECT_EQ(child<QPlainTextEdit>(form, "txtAdres")->toPlainText(), "Merkez mah.");
    EXPECT_EQ(focusedName(), "txtilce");
}

TEST_F(CounterKeys, TheArrowsLeaveANoteAtItsFirstAndLastLine)
{
    for (const char* command : {"barCariVirman", "barKasaVirman", "barBnkHspVirman", "barKasaTahsilat"}) {
        user.click(&frmMain, command);
        // The four commands open different kinds of form, so the form is taken as the active
        // window. Each one is closed at the end of its round, or the next round could pick up the
        // wrong window.
        QWidget* form = QApplication::activeWindow();
        MemoEdit* note = nullptr;
        // A form may hold several notes; the last visible one is used, and null is left if none is
        // visible.
        for (MemoEdit* memo : form->findChildren<MemoEdit*>())
            note = memo->isVisible() ? memo : note;
        ASSERT_TRUE(note) << command;
        note->setFocus();
        // One word makes a single line that is both the first and the last, so Up and Down must
        // each leave the note at once.
        user.type("kolye");
        user.press("Up");
        const QString before = focusedName();
        EXPECT_NE(before, note->objectName()) << command;
        user.press("Down");
        EXPECT_EQ(focusedName(), note->objectName()) << command;
        user.press("Down");
        EXPECT_NE(focusedName(), note->objectName()) << command;
        EXPECT_EQ(note->toPlainText(), "kolye") << command;
        form->close();
        user.settle();
    }
}

TEST_F(CounterKeys, EnterStaysInTheRegisterOfAnEntry)
{
    user.click(&frmMain, "barKasaGiris");
    auto* form = shown<TfrmGirisCikisIslem>();
    child<QWidget>(form, "txtKKasaAdi")->setFocus();
    for (const char* key : {"Return", "Down", "Up"}) {
        user.press(key);
        EXPECT_EQ(focusedName(), "txtKKasaAdi") << key;
    }
    // Tab is the way out of this field, since Enter and the arrows stay in it.
    user.type("\t");
    EXPECT_NE(focusedName(), "txtKKasaAdi");
    expectOwnLetters(form);
}

TEST_F(CounterKeys, TheLowerPagesOfTheDailyReportAreReachedByKeys)
{
    user.click(&frmMain, "btnGunlukRapor");
    EXPECT_EQ(focusedName(), "grGunFisHrktDBTableView1");
    user.type("\t");
    EXPECT_EQ(focusedName(), "grGunCariHrktDBTableView1");
    for (const char* page : {"tsGunKasaHrkt", "tsGunBnkHspHrkt"}) {
        user.press("Ctrl+Tab");
        EXPECT_EQ(child<Pages>(&frmMain, "pcCKHHareket")->currentWidget()->objectName(), page);
    }
    EXPECT_EQ(focusedName(), "grGunBnkHspHrktDBTableView1");
    // Ctrl+Tab turned the lower pages, where the focus was, so the upper ones must still be at
    // their first page.
    EXPECT_EQ(child<Pages>(&frmMain, "pcFisHrktToplam")->currentIndex(), 0);
    user.screenshot(&frmMain, "daily-report-lower-page");
}

TEST_F(CounterKeys, APreviewClosesByAltP)
{
    installLayouts();
    user.click(&frmMain, "btnGunlukRapor");
    expectOwnLetters(&frmMain);
    // The letter is looked up on the report's own page, because the search takes the first toolbar
    // below the widget it is given.
    user.press(letterOf(child<QWidget>(&frmMain, "frmGunlukRapor"), "barYazdir").toLatin1().constData());
    ASSERT_TRUE(findShown<report::Preview>());
    // The exact text fixes the order of the eight commands as well as their letters; its last one
    // is the P pressed next.
    EXPECT_EQ(letters(shown<report::Preview>()), "YKHUATSP");
    user.press("Alt+P");
    // A button pressed by its letter shows itself pressed for a moment.
    EXPECT_TRUE(user.waitUntil([] { return !findShown<report::Preview>(); }, 2000));
}

} // namespace
