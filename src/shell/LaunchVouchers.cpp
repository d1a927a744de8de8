/*
 * Binds the eight commands for new vouchers, which share one form and differ by FisTipi.
 */
#include "masterdata/cari/uCariList.h"
#include "shell/uMain.h"
#include "vouchers/uFisKayit.h"

void TfrmMain::bindVoucherCommands()
{
    const std::pair<const char*, FisTipi> launchers[] = {
        {"barYNakitSatisFisKyt", FisTipi::NakitSatis}, {"barYNakitAlisFisKyt", FisTipi::NakitAlis},
        {"barYSatisFisKyt", FisTipi::Satis},           {"barYAlisFisKyt", FisTipi::Alis},
        {"barYEmanetCikisKyt", FisTipi::EmanetCikis},  {"barYEmanetCikisIadeKyt", FisTipi::EmanetCikisIade},
        {"barYEmanetGirisKyt", FisTipi::EmanetGiris},  {"barYEmanetGirisIadeKyt", FisTipi::EmanetGirisIade},
    };
    for (const auto& launcher : launchers) {
        // The type is copied into the handler, because the table is local and gone when this
        // function returns. The cari is asked for at the click.
        bind(launcher.first, [this, tipi = launcher.second] {
            showRecord<TfrmFisKayit>(this, Mode::New, 0, tipi, preselectedId<TfrmCariList>());
        });
    }
}
