#include "shell/prices/PriceStrip.h"

#include "platform/IniFile.h"
#include "shell/prices/PriceFeeds.h"
#include "shell/prices/PriceTables.h"
#include "ui/Layout.h"
#include "ui/Theme.h"
#include "ui/WriteFrame.h"

#include <QPushButton>

namespace {

constexpr WriteKind clearing{Right::Duzenle,
                             notices::Kaydedildi,
                             notices::Kaydedilmedi,
                             "Tüm alış ve satış fiyatları sıfırlanacak! Devam etmek istiyor musunuz?",
                             "Uyarı",
                             Sign::Warning};

QPushButton* priceButton(const QString& name, const QString& caption, const QString& icon, const WriteKind& kind,
                         void (*command)(Connection&))
{
    auto* button = new QPushButton(theme::icon(icon), caption);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, button, [button, kind, command] {
        runFramed(button, kind, Changed::StokUrun, [command] { command(DM->db); });
    });
    return button;
}

void fetchFromHarem(Connection& db)
{
    THaremAPI(IniFile::namedSecret("OkuSeri.ini").read("Seri", "No").trimmed()).VerileriCekVeKaydet(db);
}

} // namespace

QWidget* makePriceStrip()
{
    const auto feed = [](const QString& name, const QString& caption, void (*fetch)(Connection&)) {
        return priceButton(name, caption, "cloud-download", writes::resave, fetch);
    };
    QPushButton* btnHaremAltin = feed("btnHaremAltin", "Harem Altın", fetchFromHarem);
    QWidget* strip = lay::panel(lay::row({
                                    feed("btnFiyatGuncelle", "Genel Api", TTruncgilAPI::VerileriCekVeKaydet),
                                    btnHaremAltin,
                                    feed("btnSitemdenGuncelle", "Kendi Sitem", TBenimSitemAPI::VerileriCekVeKaydet),
                                    priceButton("btnFiyatlariTemizle", "Temizle", "edit-clear", clearing,
                                                [](Connection& db) { db.write(clearPrices); }),
                                }),
                                "lcFiyatGuncelleme");
    btnHaremAltin->hide();
    strip->hide();
    return strip;
}
