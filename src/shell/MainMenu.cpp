/*
 * Fills the two tables that describe the main menu and the main toolbar. The names tie them to the
 * rest of the program: the bind functions of TfrmMain attach commands to the menu items by name,
 * and toolbar rows point at menu items the same way. A renamed item therefore has to be renamed in
 * its binding and in the toolbar row too, and the compiler notices none of this. The include is
 * needed for more than the types: its extern declarations make the const tables visible to other
 * sources.
 */
#include "shell/MainMenu.h"

namespace {

// Short names for the flags of menu items. The flags are the fifth field, so a row that sets them
// must also give a shortcut, if only an empty one: "Cari Virman" has "" before its group flag.
constexpr int group = MenuItem::BeginsGroup;
// Flags combine with a bitwise or: "Firmaya Özel Ekran Resmi Ekle" has group | hidden, which is 1
// | 2 = 3. A whole submenu is hidden by its own last field instead, as "Fonlar" is with true.
constexpr int hidden = MenuItem::Hidden;

// The toolbar's colours go by subject. Blue is for the lists of cari, kasa and bank accounts.
constexpr const char* blue = "#2f55b8";
// For stock items and product groups.
constexpr const char* gold = "#b8861b";
// Sales, in cash or not; red below is the same for purchases, so that the two directions stand
// apart.
constexpr const char* green = "#1e7a46";
constexpr const char* red = "#b3402e";
// Goods going out as emanet, together with their return.
constexpr const char* violet = "#6a45a8";
// Goods coming in as emanet, together with their return.
constexpr const char* teal = "#12788a";
// Whatever has no side of its own: the voucher list, the daily report, the links and the panel
// switch.
constexpr const char* slate = "#55607a";

} // namespace

// clang-format off
const std::vector<Submenu> mainMenu = {
    {"barSubCari", "&Cari", {
        {"barCariList", "Cari Kayıt Listesi", "system-users", "Ctrl+1"},
        {"barYCariKyt", "Yeni Cari Kayıt", "list-add-user"},
        {"barCariVirman", "Cari Virman", "exchange-positions", "", group},
        {"barCariAcilisFisi", "Cari Açılış Fişi", "document-new", "", group},
    }},
    {"barSubKasa", "&Kasa", {
        {"barKasaList", "Kasa Listesi", "wallet-open", "Ctrl+2"},
        {"barYKasaKyt", "Yeni Kasa", "list-add"},
        {"barKasaGiris", "Kasa Giriş", "download", "", group},
        {"barKasaCikis", "Kasa Çıkış", "upload-media"},
        {"barKasaTahsilat", "Kasa Tahsilat", "view-financial-category-income", "", group},
        {"barKasaOdeme", "Kasa Ödeme", "view-financial-category-expense"},
        {"barKasaVirman", "Kasa Virman", "exchange-positions", "", group},
        {"barKasadanHesabaVirman", "Kasadan Hesaba Virman", "go-next"},
        {"barKasaAcilisFisi", "Kasa Açılış Fişi", "document-new", "", group},
    }},
    {"barSubBankaHsp", "Ba&nka", {
        {"barBankaHspList", "Banka Hesap Listesi", "view-bank", "Ctrl+3"},
        {"barYBankaHspKyt", "Yeni Banka Hesap", "view-bank-add"},
        {"barBnkHspGiris", "Hesap Giriş", "download", "", group},
        {"barBnkHspCikis", "Hesap Çıkış", "upload-media"},
        {"barBnkHspGelenEFT", "Gelen EFT", "view-financial-category-income", "", group},
        {"barBnkHspGidenEFT", "Giden EFT", "view-financial-category-expense"},
        {"barBnkHspKKTahsilat", "Kredi Kart Tahsilat", "view-financial-account-credit-card"},
        {"barBnkHspKKOdeme", "Kredi Kart Ödeme", "view-financial-account-credit-card"},
        {"barBnkHspVirman", "Banka Hesap Virman", "exchange-positions", "", group},
        {"barHesaptanKasayaVirman", "Hesaptan Kasaya Virman", "go-previous"},
        {"barBnkHspAcilisFisi", "Banka Hesap Açılış Fişi", "document-new", "", group},
    }},
    {"barSubStok", "&Stok", {
        {"barStokList", "Stok Listesi", "view-barcode", "Ctrl+4"},
        {"barYStokKyt", "Yeni Stok", "view-barcode-add"},
        {"barUrunGrupAcilisFisi", "Stok Açılış Fişi", "document-new", "", group},
        {"barUrunGrupList", "Ürün Grup Listesi", "tag", "Ctrl+5", group},
        {"barYUrunGrupKyt", "Yeri Ürün Grup", "tag-new"},
    }},
    {"barSubFis", "&Fişler", {
        {"barFisList", "Fiş Listesi", "view-list-details", "Ctrl+6"},
        {"barYNakitSatisFisKyt", "Nakit Satış Fişi", "view-financial-account-cash", "Shift+1", group},
        {"barYNakitAlisFisKyt", "Nakit Alış Fişi", "view-financial-account-savings", "Shift+2"},
        {"barYSatisFisKyt", "Satış Fişi", "document-export", "Shift+3", group},
        {"barYAlisFisKyt", "Alış Fişi", "document-import", "Shift+4"},
        {"barYEmanetCikisKyt", "Emanet Çıkış", "arrow-up-double", "Shift+5", group},
        {"barYEmanetCikisIadeKyt", "Emanet Çıkış İade", "edit-undo"},
        {"barYEmanetGirisKyt", "Emanet Giriş", "arrow-down-double", "Shift+6", group},
        {"barYEmanetGirisIadeKyt", "Emanet Giriş İade", "edit-redo"},
    }},
    {"barSubFon", "Fonlar", {
        {"barFonList", "Fon Listesi", "", "Ctrl+7"},
        {"barYFonKayit", "Fon Kayıt"},
    }, true},
    {"barSubRapor", "&Raporlar", {
        {"barGunlukRapor", "Günlük Rapor", "view-calendar-day"},
    }},
    {"barSubAraclar", "&Araçlar", {
        {"barKullaniciList", "Kullanıcı Listesi", "user-identity"},
        {"barNotlar", "Notlar", "note"},
        {"barTanimKyt", "Tanımlar", "configure", "Ctrl+Alt+T"},
        {"barRaporDizayn", "Rapor Dizayn", "office-report"},
        {"barSilinenKayitlar", "Silinen Kayıtlar", "trash-empty"},
        {"barIPNoGoster", "İP No Göster", "network-connect", "", group},
        {"barGridAyarSil", "Grid Ayarlarını Sil", "edit-clear-all"},
        {"barIntSayfalar", "Linkler", "globe"},
        {"barHesapMakinesi", "Hesap Makinesi", "accessories-calculator", "Ctrl+H", group},
        {"barEkranResimEkle", "Firmaya Özel Ekran Resmi Ekle", "viewimage", "", group | hidden},
        {"barEkranResimTemizle", "Ekran Resmini Temizle", "edit-clear", "", hidden},
        {"barMainAracCubuk", "Main Araç Çubuğu Gizle", "configure-toolbars", "", group},
        {"barEtiketGoster", "Main Araç Etiket Göster", "edit-rename"},
        {"barSagPanoAcKapa", "Sağ Pano Aç", "sidebar-expand-right"},
    }},
    {"barSubYardim", "&Yardım", {
        {"barHakkimizda", "Hakkımızda", "help-about"},
        {"barWeb", "Web Sayfası", "internet-services"},
        {"barEgitimVideo", "Eğitim Videoları", "view-presentation"},
    }},
    {"barSubCikis", "&Çıkış", {
        {"barProgramiKapat", "Programı Kapat", "application-exit"},
    }},
};

// The third field must be the name of an item in mainMenu, as it supplies both command and icon.
// The captions are the toolbar's own and often shorter. Flags are written out here because they
// are ToolButton's: the value 2 is KeepsCaption in this table but Hidden in the menu's, so the
// short name "hidden" would compile and mean something else. "Gunluk" has BeginsGroup |
// KeepsCaption, 1 | 2 = 3. The caption of "btnPanel" is the one for a closed panel;
// barSagPanoAcKapaClick() changes it later.
const std::vector<ToolButton> mainToolBar = {
    {"btnCariler", "Cariler", "barCariList", blue},
    {"btnKasalar", "Kasalar", "barKasaList", blue},
    {"btnBankalar", "Bankalar", "barBankaHspList", blue},
    {"btnStokUrunler", "Stok Urunler", "barUrunGrupList", gold},
    {"btnStoklar", "Stoklar", "barStokList", gold},
    {"btnFisler", "Fişler", "barFisList", slate},
    {"btnNakitSatisFisi", "Nakit Satış", "barYNakitSatisFisKyt", green, ToolButton::BeginsGroup},
    {"btnNakitAlisFisi", "Nakit Alış", "barYNakitAlisFisKyt", red},
    {"btnSatisFisi", "Satış Fişi", "barYSatisFisKyt", green, ToolButton::BeginsGroup},
    {"btnAlisFisi", "Alış Fişi", "barYAlisFisKyt", red},
    {"btnEmanetCikis", "Emanet Çıkış", "barYEmanetCikisKyt", violet, ToolButton::BeginsGroup},
    {"btnEmanetCikisiade", "E.Ç.İade", "barYEmanetCikisIadeKyt", violet, ToolButton::KeepsCaption},
    {"btnEmanetGiris", "Emanet Giriş", "barYEmanetGirisKyt", teal, ToolButton::BeginsGroup},
    {"btnEmanetGirisiade", "E.G.İade", "barYEmanetGirisIadeKyt", teal, ToolButton::KeepsCaption},
    {"btnGunlukRapor", "Gunluk", "barGunlukRapor", slate, ToolButton::BeginsGroup | ToolButton::KeepsCaption},
    {"btnIntSayfalar", "Linkler", "barIntSayfalar", slate, ToolButton::BeginsGroup},
    {"btnPanel", "Panel Aç", "barSagPanoAcKapa", slate, ToolButton::AlignedRight},
};
// clang-format on
