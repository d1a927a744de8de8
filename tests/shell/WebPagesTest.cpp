#include "MainWindowTest.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/web/uIntSayfalar.h"

#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace {

class WebPages : public MainWindowTest {
protected:
    WebPages() { user.click(&frmMain, "barIntSayfalar"); }

    /// The pages tell what has happened to them through their title.
    static QString localPage(const QString& name, const QByteArray& body)
    {
        QFile file(ProgramYolu() + name + ".html");
        file.open(QIODevice::WriteOnly);
        file.write("<meta charset='utf-8'>" + body);
        return file.fileName();
    }

    void clickTab(int index)
    {
        QTabBar* tabs = child<Pages>(&frmMain, "pcSayfalar")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    QString titleOnceItIs(const QString& browser, const QString& expected)
    {
        const auto* view = child<QWebEngineView>(&frmMain, browser);
        user.waitUntil([&] { return view->title() == expected; }, 60'000);
        return view->title();
    }
};

TEST_F(WebPages, TheOwnAddressIsSavedAndUsedByTheNextLoad)
{
    EXPECT_EQ(user.notice(), "Sayfa Yenileniyor....");
    const QString page = localPage("own", "<title>Vitrin</title><h1>Altınbaşak Kuyumculuk</h1>");
    user.fill(&frmMain, "txtWebAdresim", " " + page);
    user.click(&frmMain, "btnAdresKaydet");
    EXPECT_EQ(IniFile::named("KendiAdresim.ini").read("Web", "KendiAdresim"), page);
    EXPECT_EQ(user.notice(), "");

    user.fill(&frmMain, "txtWebAdresim", "not saved");
    clickTab(0);
    EXPECT_EQ(user.notice(), "Sayfa Yenileniyor....");
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
    user.screenshot(&frmMain, "web");

    frmMain.findTab<TfrmIntSayfalar>()->close();
    user.click(&frmMain, "barIntSayfalar");
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
}

TEST_F(WebPages, TheCookieBannersAreDismissed)
{
    const QString gold = localPage("gold", R"(<div id="cookieConsentContainer">Çerezler</div>
        <script>function purecookieDismiss() { document.title = cookieConsentContainer.style.display; }</script>)");
    // This banner comes late, as the real one does.
    const QString currency = localPage("currency", R"html(<body><script>
        const clicked = new Set();
        setTimeout(() => document.body.innerHTML = `<div class="fixed-bottom" id="banner">
            <button class="btn btn-sm btn-success" onclick="clicked.add(1)">Tamam</button>
            <button onclick="clicked.add(2)">ÇEREZ ayarı</button><button onclick="clicked.add(3)">Kabul Et</button>
            <button onclick="clicked.add(4)">Satın Al</button></div>`, 1500);
        setInterval(() => document.title = [...clicked, window.banner?.style.display].join(' '), 50);
        </script>)html");
    IniFile::settings().set("Addresses", "GoldPage", gold).set("Addresses", "CurrencyPage", currency).save();

    clickTab(1);
    EXPECT_EQ(titleOnceItIs("WebHaremAltin", "none"), "none");

    // The first burst of tries is over by the time the page is chosen.
    auto* timer = child<QTimer>(&frmMain, "tmrNadir");
    timer->setInterval(1);
    ASSERT_TRUE(user.waitUntil([&] { return !timer->isActive(); }));
    clickTab(2);
    EXPECT_EQ(titleOnceItIs("WebNadirDoviz", "1 2 3 none"), "1 2 3 none");
}

} // namespace
