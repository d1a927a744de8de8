/*
 * Checks the letters that a form hands out to its commands, and how Alt and Enter act while an
 * editor has the focus. The sample form notes the caption of a command that runs in a list, which
 * the tests compare with the keys they pressed.
 */
#include "support/User.h"
#include "ui/Form.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

/// Captions that begin with the same letters, as on the lists and the voucher.
class LetteredForm : public Form {
public:
    LetteredForm() : Form("lettered", "Deneme")
    {
        // The object names drop the mark and the blanks: "&Kaydet" becomes "barKaydet" and "Yeni
        // Stok" becomes "barYeniStok".
        for (const char* caption : {"&Kaydet", "Yeni Stok", "Yenile", "Kasa", "Önizle", "Yazdır"})
            addCommand(QString("bar%1").arg(caption).remove(u'&').remove(u' '), caption, "document-save",
                       [this, caption] { ran << caption; });
        QMenu* printing = addMenuCommand("barBaski", "Baskı", "document-print");
        addMenuItem(printing, "barEtiket", "Etiket", "document-print", [this] { ran << "Etiket"; });
        addMenuItem(printing, "barEkstre", "Ekstre", "document-print", [this] { ran << "Ekstre"; });
        setContent(lay::fields({{"Ad", name}, {"Not", note}, {"Kod", code}}));
        addCloseCommand();
        showFloating(nullptr);
    }

    QString letters() const
    {
        QString result;
        for (QAction* action : toolBar()->actions()) {
            // Actions that have no tool button, such as separators, are passed over.
            if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(action)))
                result += button->text() + u' ';
        }
        return result.trimmed();
    }

    TextEdit* name = new TextEdit("name", 20);
    MemoEdit* note = new MemoEdit("note", 50);
    TextEdit* code = new TextEdit("code", 20);
    QStringList ran;
};

struct CommandLetters : FormTest {
    // Not deleted here: the form goes when it is closed, or else with the user's destructor.
    LetteredForm* form = new LetteredForm;
};

TEST_F(CommandLetters, EveryCommandHasALetterOfItsOwnAndAltTypesNothing)
{
    // A letter already taken moves the mark on: "Yeni Stok" has Y, so "Yenile" gets e; K and a are
    // gone by the time "Kapat" comes, so it gets p.
    EXPECT_EQ(form->letters(), "&Kaydet &Yeni Stok Y&enile K&asa Ö&nizle Ya&zdır &Baskı Ka&pat");
    user.type("ali");
    // Alt+Q belongs to no command, and must not leave a "q" behind in the name field either.
    for (const char* key : {"Alt+Y", "Alt+E", "Alt+N", "Alt+Q"})
        user.press(key);
    EXPECT_EQ(form->ran, QStringList({"Yeni Stok", "Yenile", "Önizle"}));
    EXPECT_EQ(form->name->text(), "ali");

    user.press("Alt+B");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // A menu counts its letters afresh: k is free here although "Kaydet" has it on the toolbar.
    EXPECT_EQ(menu->actions().at(1)->text(), "E&kstre");
    user.type("k");
    EXPECT_EQ(form->ran.last(), "Ekstre");
    // Closing frees the form.
    const QPointer<LetteredForm> closing = form;
    user.press("Alt+P");
    EXPECT_TRUE(!closing || !closing->isVisible());
}

TEST_F(CommandLetters, EnterLeavesAMultiLineField)
{
    // If Enter broke the line instead, "12" would end up in the note.
    user.type("ali\nbir not\n12");
    EXPECT_EQ(form->note->toPlainText(), "bir not");
    EXPECT_EQ(form->code->text(), "12");
}

} // namespace
