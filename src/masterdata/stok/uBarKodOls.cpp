/*
 * Builds a small modal form that turns the current time into a code on F2 and, on saving, copies
 * the text to the calling form's editor and closes. Nothing is stored here; the item form saves
 * the code with the item.
 */
#include "masterdata/stok/uBarKodOls.h"

#include "data/Queries.h"
#include "data/uDm.h"

TfrmBarKodOls::TfrmBarKodOls(const KodTuru& kind, TextEdit* VeriAl) : Form("frmBarKodOls", kind.caption)
{
    auto* editor = new TextEdit(kind.editorName, VeriAl->maxLength());
    const auto barBarkodOlusturClick = [editor, format = kind.clockFormat] {
        // One reading of the clock serves both the check of the date and the text. With
        // "MMddHHmmsszzz", 5 March 14:07:09.042 becomes 0305140709042.
        const QDateTime now = QDateTime::currentDateTime();
        Kesinlestirme(DM->db, now.date());
        editor->setText(now.toString(format));
    };
    addCommand("barBarkodOlustur", "Barkod Oluştur", "view-barcode-add", barBarkodOlusturClick, Qt::Key_F2);
    addCommand("barKaydiAl", "Kaydı &Al", "dialog-ok-apply", [this, editor, VeriAl] {
        VeriAl->setText(editor->value());
        close();
    });
    addCloseCommand();
    setClosesOnEscape();
    setContent(lay::column({lay::fields({{kind.editorCaption, editor}}), lay::space}));
    editor->setFocus();
}
