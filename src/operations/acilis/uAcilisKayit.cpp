/*
 * Builds the frame that the opening pages share and routes its commands to the virtual methods of
 * the page. The page's constructor hands over its editors through setPage(), and loadOperation()
 * sets the captions before it calls loadPage(). Saving and deleting pass write() and erase() on as
 * work for a transaction.
 */
#include "operations/acilis/uAcilisKayit.h"

#include "platform/Text.h"
#include "ui/OkToTab.h"

// The base class is initialized before page_, so page.changes is read before page is moved from.
TfrmAcilisKayit::TfrmAcilisKayit(Page page)
    : OperationForm("frmAcilisKayit", "Açılış",
                    {.code = "txtFisKod", .date = "txtFisTarih", .time = "txtFisSaat", .codeCaption = "Fiş Kodu"},
                    page.changes),
      page_(std::move(page))
{
    DosMove1->Options = TDosMove::moEnter;
    showKind(page_.title + " Açılış Fişi");
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barKayitSilClick(); });
    addStokCommand(page_.offered, [this](const Record& item) { takeStok(item); });
}

void TfrmAcilisKayit::setPage(const QString& name, QLayout* content)
{
    // Added here so that it follows whatever commands the page's constructor has added before.
    addCloseCommand();
    setContent(lay::column({header(), lay::grow(lay::panel(content, name))}));
}

void TfrmAcilisKayit::loadOperation()
{
    const QString subject = turkishUpper(page_.title) + " AÇILIŞ KAYIT";
    setCaptions("YENİ " + subject, subject);
    loadPage();
}

void TfrmAcilisKayit::eraseAndClose(const Work& work, AfterFailure afterFailure)
{
    writeAndClose(writes::erase, page_.changes, work, afterFailure);
}

void TfrmAcilisKayit::barKaydetClick()
{
    require(txtTarih, "FİŞ TARİHİ bilgisi yazılmalıdır...");
    saveAndClose([this](Transaction& tx) { write(tx); });
}

void TfrmAcilisKayit::barKayitSilClick()
{
    // Nobody is asked about a delete that will be refused.
    DM->login.require(Right::Sil);
    requireDeletable(DM->db);
    eraseAndClose([this](Transaction& tx) { erase(tx); }, AfterFailure::Close);
}
