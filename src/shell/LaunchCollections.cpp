/*
 * Connects the menu's cash and bank commands to the forms that enter them. Two tables pair menu
 * items with movement types, one for each form class, and bindCollectionCommands() turns their
 * rows into handlers that open a new record. The two functions at the end pass requests for
 * existing movements and vouchers on to the operations code.
 */
#include "masterdata/money/uBankaHspList.h"
#include "masterdata/money/uKasaList.h"
#include "operations/OwningForm.h"
#include "operations/bin/uSilinenKayitlar.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "operations/tahodm/uTahOdmIslem.h"
#include "shell/uMain.h"

namespace {

struct Launcher {
    const char* menuItem;
    IslemTipi type;
};

// These open TfrmTahOdmIslem, which is also given an owner to start with; the types in the next
// table open TfrmGirisCikisIslem without one.
constexpr Launcher collections[] = {
    {"barKasaTahsilat", IslemTipi::KasaTahsilat},     {"barKasaOdeme", IslemTipi::KasaOdeme},
    {"barBnkHspGelenEFT", IslemTipi::GelenEft},       {"barBnkHspGidenEFT", IslemTipi::GidenEft},
    {"barBnkHspKKTahsilat", IslemTipi::KartTahsilat}, {"barBnkHspKKOdeme", IslemTipi::KartOdeme},
};

constexpr Launcher entries[] = {
    {"barKasaGiris", IslemTipi::KasaGiris},
    {"barKasaCikis", IslemTipi::KasaCikis},
    {"barBnkHspGiris", IslemTipi::HesapGiris},
    {"barBnkHspCikis", IslemTipi::HesapCikis},
};

} // namespace

void TfrmMain::bindCollectionCommands()
{
    for (const Launcher& launcher : collections) {
        bind(launcher.menuItem, [this, type = launcher.type] {
            // The ledger of the type's money decides which list supplies the owner: the kasa list
            // for cash, otherwise the bank account list. It is asked at the click, not while
            // binding.
            const bool cash = TahOdmKind::of(type).money == ledgers::kasa;
            const int ownerId = cash ? preselectedId<TfrmKasaList>() : preselectedId<TfrmBankaHspList>();
            showRecord<TfrmTahOdmIslem>(this, Mode::New, 0, type)->preselect(ownerId);
        });
    }
    for (const Launcher& launcher : entries) {
        bind(launcher.menuItem,
             [this, type = launcher.type] { showRecord<TfrmGirisCikisIslem>(this, Mode::New, 0, type); });
    }
    bindList<TfrmSilinenKayitlar>("barSilinenKayitlar");
}

void TfrmMain::openMovement(QWidget* owner, const Ledger& ledger, int movementId, Mode mode)
{
    showOwningForm(owner, ledger, movementId, mode);
}

void TfrmMain::openVoucher(QWidget* owner, int fisId, Mode mode)
{
    showVoucher(owner, fisId, mode);
}
