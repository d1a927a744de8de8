/*
 * Lists the users in a grid and opens the record form for a new user or for the current row. The
 * constructor sets up the commands, then the columns, the stored layout and the rows, in that
 * order; closing the form stores the layout again.
 */
#include "shell/users/uKullaniciList.h"

#include "data/Queries.h"
#include "shell/users/uKullaniciKayit.h"

namespace {
// Read when the form is built and written when it closes, so both must use this one name.
const QString layoutFile = "KullaniciListesi.ini";
}

TfrmKullaniciList::TfrmKullaniciList() : ListForm("frmKullaniciList", "Kullanıcı Listesi", Changed::Kullanici)
{
    addCommand(
        "barYeniKullanici", "Yeni Kullanıcı", "list-add", [this] { showRecord<TfrmKullaniciKayit>(this, Mode::New); },
        Qt::Key_F2);
    addOpenCommands([this](Mode mode) { openCurrent(mode); });
    addRefreshCommand();
    addFindBox();
    addCloseCommand();
    setContent(lay::column({grKullanicilar}));

    grKullanicilar->setColumns({
        col::text("Kullanıcı Adı", "KULLANICIADI"),
        col::check("Ekleyebilir", "EKLE"),
        col::check("Düzenleyebilir", "DUZENLE"),
        col::check("Okuyabilir", "OKU"),
        col::check("Silebilir", "SIL"),
        col::text("Kullanıcı Tipi", "KULLTIPI"),
    });
    guarded(nullptr, [this] { grKullanicilar->restoreLayout(layoutFile); });
    grKullanicilar->load(QryKullanicilar());
    on(grKullanicilar, &Grid::activated, [this] { openCurrent(Mode::Edit); });
}

void TfrmKullaniciList::barYenileClick()
{
    grKullanicilar->refresh();
}

void TfrmKullaniciList::openCurrent(Mode mode)
{
    // An id of 0 opens nothing, so the record form is not asked for a row without a record.
    if (const int id = grKullanicilar->currentId())
        showRecord<TfrmKullaniciKayit>(this, mode, id);
}

void TfrmKullaniciList::closeEvent(QCloseEvent*)
{
    guarded(this, [this] { grKullanicilar->saveLayout(layoutFile); });
}
