/*
 * Offers the accounts of QryCariList(1) by name. pickCari() sets the callback before it shows the
 * picker, so a pick finds it in place.
 */
#include "masterdata/cari/uCariSec.h"

#include "data/Queries.h"

TfrmCariSec::TfrmCariSec()
    : SecForm("frmCariSec", "Cari Seç", new Grid("grCari", Grid::FindPanel | Grid::Sorting | Grid::FilterButtons),
              col::text("Ünvan / Şirket", "UNVANSIRKET"), QryCariList(1))
{
}

void pickCari(QWidget* owner, std::function<void(const Record&)> VeriAl)
{
    auto* picker = new TfrmCariSec;
    picker->VeriAl = std::move(VeriAl);
    picker->showModal(owner);
}
