#include "shell/reports/uRaporDizayn.h"

#include "data/Queries.h"
#include "data/uDm.h"
#include "masterdata/cari/CariPrints.h"
#include "masterdata/cari/CariQueries.h"
#include "report/designer/Designer.h"
#include "vouchers/FisReport.h"

namespace {

// The designer gets the very reports that the print commands build, made for the newest record of their kind.

/// 0 in books that have no such row, which still gives the fields.
int newest(const QString& column, const QString& rows)
{
    return DM->db.scalar({"SELECT FIRST 1 " + column + " FROM " + rows + " ORDER BY ID DESC"}).toInt();
}

int sampleCari()
{
    return newest("CARIID", "TBLCARIURUNHRKT WHERE SILINDIID = 0");
}

Report sampleStatement()
{
    return rpCariUrunBkyAyr(sampleCari(), newest("CARIURUNID", "TBLCARIURUNHRKT WHERE SILINDIID = 0"));
}

Report sampleVoucher()
{
    return rpFisKayit(newest("ID", "TBLFIS WHERE SILINDIID = 0 AND FISTIPIID <> 9"));
}

/// An unsaved voucher's rows have the columns of a saved one's.
Report sampleUnsavedVoucher()
{
    const report::Data saved = sampleVoucher().data();
    return Report("rpFisMem")
        .bind("dbMemFisHrkt", *saved.datasets.at("dbFisHrkt"))
        .bind("dbMemFisTahOdm", *saved.datasets.at("dbFisTahOdm"));
}

Report sampleLabel(const QString& layout, const QString& codeColumn)
{
    const QString active = "TBLSTOK WHERE AKTIFPASIFID = 1";
    const int coded = newest("ID", active + " AND CHAR_LENGTH(" + codeColumn + ") > 0");
    return Report(layout).bind("dbStok", QryStokIdBul(coded != 0 ? coded : newest("ID", active)));
}

struct Launcher {
    QString name;
    QString caption;
    QString icon;
    std::function<Report()> report;
};

// clang-format off
const std::pair<QString, std::vector<Launcher>> launchers[] = {
    {"Cari", {
        {"btnCariUrunBakiye", "Cari Ürün Bakiye Raporu", "view-list-text",
         [] { return rpCariUrunBakiye(sampleCari()); }},
        {"btnCariUrunBakiyeAyr", "Cari Ürün Bakiye ve Ayrıntı Raporu", "view-list-details", sampleStatement},
        {"btnCariUrunAyrintiliBky", "Cari Ürün Bakiye Ayrıntılı Rapor", "view-list-tree",
         [] { return rpCariUrunAyrintili(sampleCari()); }},
        {"btnBakiyeList", "Bakiye Listesi", "view-financial-list",
         [] { return Report("rpCariBakiye").bind("dbCariBakiye", QryCariBky(BakDurum::All, 0)); }}}},
    {"Fiş ve Etiket", {
        {"btnFisKayitsiz", "Kayıtsız Fiş Raporu", "document-new", sampleUnsavedVoucher},
        {"btnFisKayitli", "Kayıtlı Fiş Raporu", "document-save", sampleVoucher},
        {"btnStokBarkodEtiket", "Stok Barkod Etiket", "view-barcode",
         [] { return sampleLabel("rpStokBarKod", "BARKOD"); }},
        {"btnStokKareKodEtiket", "Stok Karekod Etiket", "view-barcode-qr",
         [] { return sampleLabel("rpStokKareKod", "QRKOD"); }}}},
};
// clang-format on

} // namespace

TfrmRaporDizayn::TfrmRaporDizayn() : Form("frmRaporDizayn", "Rapor Dizayn")
{
    std::vector<lay::Item> groups;
    for (const auto& [title, members] : launchers) {
        std::vector<lay::Item> buttons;
        for (const Launcher& launcher : members) {
            QPushButton* added = button(launcher.name, launcher.caption, launcher.icon, [this, &launcher] {
                // The designer's preview shows the books.
                DM->login.require(Right::Oku);
                report::Designer::open(this, launcher.report(), launcher.caption);
            });
            added->setIconSize({22, 22});
            added->setStyleSheet("text-align: left; padding: 10px 14px");
            buttons.emplace_back(added);
        }
        groups.push_back(lay::grow(lay::group(title, lay::column(buttons))));
    }
    setContent(lay::row(groups));
    setClosesOnEscape();
}
