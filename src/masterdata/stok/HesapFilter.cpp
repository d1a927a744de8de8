/*
 * Puts a check box, a grid of product groups and a list button beside another grid, and signals
 * when that grid's lines must be listed again. The signals carry no group, so a receiver asks
 * urunId() for it. readGroups() has to be called to fill the groups, as the constructor leaves
 * them empty.
 */
#include "masterdata/stok/HesapFilter.h"

#include "data/uDm.h"
#include "masterdata/stok/StokQueries.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/Theme.h"

HesapFilter::HesapFilter(const QString& suffix, Grid* lines, const QString& gridName, int gridFeatures)
    : chkHesapFilter(checkBox("chkHesapFilter" + suffix, "Hesap Filtrele")),
      grStokUrun(new Grid(gridName, gridFeatures))
{
    auto* btnListele = new QPushButton(theme::icon("view-filter"), "Listele");
    btnListele->setObjectName("btnListele" + suffix);
    grStokUrun->setColumns({col::text("Hesap Grubu", "URUNGRUPADI", 100)});
    setLayout(lay::column({chkHesapFilter, lay::grow(grStokUrun), btnListele}));
    layout()->setContentsMargins({});
    setFixedWidth(156);

    connect(btnListele, &QPushButton::clicked, this, &HesapFilter::changed);
    connect(chkHesapFilter, &QCheckBox::toggled, this, [this, lines](bool checked) {
        emit switched();
        emit changed();
        lines->setFooterVisible(checked);
        if (checked)
            grStokUrun->setFocus();
    });
    // While the box is unchecked urunId() is 0 whichever group is marked, so a signal here would
    // only list the same lines again.
    connect(grStokUrun, &Grid::currentChanged, this, [this] {
        if (chkHesapFilter->isChecked())
            emit changed();
    });
    connect(DM, &TDM::changed, this, [this](Changes changes) {
        if (changes & Changed::StokUrun)
            guarded(window(), [this] { grStokUrun->refresh(); });
    });
}

void HesapFilter::readGroups()
{
    grStokUrun->clearSorting();
    grStokUrun->refresh(QryStokUrun(1));
}
