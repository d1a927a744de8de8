#include "masterdata/stok/uStokSec.h"

#include "masterdata/stok/StokQueries.h"
#include "ui/Grid.h"
#include "ui/LookupEdit.h"

StokSecForm::StokSecForm(const QString& name, const QString& caption, const Column& column, const Query& query,
                         LookupEdit* target)
    : Form(name, caption)
{
    auto* grid = new Grid("grSec", Grid::FindPanel | Grid::Sorting);
    grid->setColumns({column});
    grid->load(query);
    setContent(lay::column({grid}));
    setClosesOnEscape();
    resize(400, 480);
    grid->findPanel()->setFocus();

    const auto follow = [grid, target] {
        if (const int id = grid->currentId())
            target->setValue(id);
    };
    on(grid, &Grid::currentChanged, follow);
    on(grid, &Grid::clicked, follow);
    on(grid, &Grid::activated, [this, follow] {
        follow();
        close();
    });
}

TfrmStokSec::TfrmStokSec(LookupEdit* txtSecilenStok)
    : StokSecForm("frmStokSec", "Stok Seç", col::text("Stok Adı", "STOKADI"), QryStokLkp(), txtSecilenStok)
{
}

TfrmStokUrunSec::TfrmStokUrunSec(LookupEdit* txtSecilenStokUrun)
    : StokSecForm("frmStokUrunSec", "Ürün Seç", col::text("Ürün Grup Adı", "URUNGRUPADI"), QryStokUrunLkp(),
                  txtSecilenStokUrun)
{
}
