#include "masterdata/stok/StokPickers.h"

#include "data/Queries.h"
#include "data/uDm.h"
#include "masterdata/stok/uStokList.h"
#include "masterdata/stok/uStokUrunList.h"

// Both read the chosen row anew: another station may have changed its prices while the picker was open.

void pickStok(QWidget* owner, UrunFilter filter, std::function<void(const Record&)> VeriAl)
{
    (new TfrmStokList(filter))->showAsPicker(owner, [VeriAl = std::move(VeriAl)](int id) {
        const std::optional<Record> item = DM->db.first(QryStokIdBul(id));
        if (!item)
            throw Refusal("Seçilen stok silinmiş ya da pasif yapılmış...");
        VeriAl(*item);
    });
}

void pickStokUrun(QWidget* owner, UrunFilter filter, std::function<void(const Record&)> VeriAl)
{
    (new TfrmStokUrunList(filter))->showAsPicker(owner, [VeriAl = std::move(VeriAl)](int id) {
        VeriAl(DM->db.row("TBLSTOKURUN", id));
    });
}
