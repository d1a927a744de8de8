#include "shell/web/uIntSayfalar.h"

#include "platform/IniFile.h"
#include "shell/Addresses.h"
#include "ui/OkToTab.h"

#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

const QString ownAddressFile = "KendiAdresim.ini";

const QString hideGoldBanner = R"(
    setTimeout(() => {
        try {
            const banner = document.getElementById('cookieConsentContainer');
            if (banner)
                banner.style.display = 'none';
            if (typeof purecookieDismiss === 'function')
                purecookieDismiss();
        } catch (ignored) {}
    }, 700);
)";

const QString hideCurrencyBanner = R"(
    try {
        document.querySelector('button.btn.btn-sm.btn-success')?.click();
        for (const button of document.querySelectorAll('button')) {
            if (/çerez|kabul/.test(button.textContent.toLowerCase()))
                button.click();
        }
        const banner = document.querySelector('div.fixed-bottom');
        if (banner)
            banner.style.display = 'none';
    } catch (ignored) {}
)";

/// The engine reads these when its first page is made.
void configureEngine()
{
    // Chromium refuses to run its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Price tables need no graphics card, and switching to one would close and reopen the main window.
    qputenv("QT_QUICK_BACKEND", "software");
    // A page opened from the disk could otherwise read the program's files, the database password among them, and
    // send them anywhere.
    QWebEngineSettings* settings = QWebEngineProfile::defaultProfile()->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

QWebEngineView* browser(const QString& name)
{
    auto* view = new QWebEngineView;
    view->setObjectName(name);
    return view;
}

void navigate(QWebEngineView* view, const QString& address)
{
    view->load(address.isEmpty() ? QUrl("about:blank") : QUrl::fromUserInput(address));
}

/// The shop's own site is a web page: a path or "file:" typed there would show the program's own files.
void requireWebAddress(const QString& typed)
{
    const QString scheme = QUrl::fromUserInput(typed).scheme();
    if (!typed.isEmpty() && scheme != "http" && scheme != "https")
        throw Refusal("Web Adresim: yalnızca http:// veya https:// ile başlayan web adresleri açılabilir.")
            .at("txtWebAdresim");
}

/// Shows the page, or a blank one when it may not be opened.
void navigateToWebAddress(QWebEngineView* view, const QString& typed)
{
    try {
        requireWebAddress(typed);
    } catch (const Refusal&) {
        navigate(view, {});
        throw;
    }
    navigate(view, typed);
}

} // namespace

TfrmIntSayfalar::TfrmIntSayfalar() : Form("frmIntSayfalar", "İnternet Sayfaları"), tmrNadir(new QTimer(this))
{
    configureEngine();
    WebKendiSitem = browser("WebKendiSitem");
    WebHaremAltin = browser("WebHaremAltin");
    WebNadirDoviz = browser("WebNadirDoviz");

    QLayout* address = lay::row({
        lay::grow(lay::labelled("Web Adresim", txtWebAdresim)),
        button("btnAdresKaydet", "Kaydet", "document-save", [this] { btnAdresKaydetClick(); }),
    });
    pcSayfalar->addPage("tsKendiSitem", "Kendi Sitem", lay::column({address, lay::grow(WebKendiSitem)}));
    pcSayfalar->addPage("tsHaremAltin", "Harem Altın", lay::column({WebHaremAltin}));
    pcSayfalar->addPage("tsNadirDoviz", "Nadir Döviz", lay::column({WebNadirDoviz}));
    setContent(lay::column({pcSayfalar}));
    // Enter and the arrows belong to the pages.
    DosMove1->Active = false;

    on(pcSayfalar, &QTabWidget::currentChanged, [this] { pcSayfalarChange(); });
    connect(pcSayfalar, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == pcSayfalar->currentIndex())
            guarded(this, [this] { pcSayfalarChange(); });
    });
    on(WebHaremAltin, &QWebEngineView::loadFinished, [this] { WebHaremAltin->page()->runJavaScript(hideGoldBanner); });

    // The currency page raises its banner some time after it, or a frame in it, has loaded. The engine tells of a
    // frame only when it sets out.
    const auto watchForBanner = [this] {
        if (!tmrNadir->isActive())
            tmrNadir->start(std::chrono::seconds(1));
    };
    tmrNadir->setObjectName("tmrNadir");
    on(tmrNadir, &QTimer::timeout, [this] { tmrNadirTimer(); });
    on(WebNadirDoviz, &QWebEngineView::loadFinished, watchForBanner);
    on(WebNadirDoviz->page(), &QWebEnginePage::navigationRequested, watchForBanner);
    watchForBanner();

    guarded(nullptr, [this] { pcSayfalarChange(); });
}

void TfrmIntSayfalar::pcSayfalarChange()
{
    const QWidget* page = pcSayfalar->currentWidget();
    if (page->isAncestorOf(WebKendiSitem)) {
        if (const IniFile ini = IniFile::named(ownAddressFile); ini.exists())
            txtWebAdresim->setText(ini.read("Web", "KendiAdresim"));
        navigateToWebAddress(WebKendiSitem, txtWebAdresim->value());
    } else if (page->isAncestorOf(WebHaremAltin)) {
        navigate(WebHaremAltin, configuredAddress("GoldPage"));
    } else {
        navigate(WebNadirDoviz, configuredAddress("CurrencyPage"));
    }
    notices::InternetSayfaYenileme.show();
}

void TfrmIntSayfalar::btnAdresKaydetClick()
{
    requireWebAddress(txtWebAdresim->value());
    IniFile::named(ownAddressFile).set("Web", "KendiAdresim", txtWebAdresim->value()).save();
}

void TfrmIntSayfalar::tmrNadirTimer()
{
    constexpr int triesInARow = 12;
    WebNadirDoviz->page()->runJavaScript(hideCurrencyBanner);
    if (++nadirTries_ == triesInARow) {
        tmrNadir->stop();
        nadirTries_ = 0;
    }
}
