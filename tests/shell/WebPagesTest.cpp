/*
 * Loads pages into the browser tabs of the main window and checks which addresses are accepted,
 * what a page may read and what the browser's processes hold open. The pages come from local
 * WebServer objects or from a file in the program folder, and their scripts report through the
 * title, so a test clicks a tab and then waits for the expected title. The settings that name the
 * gold and currency pages are written before the tab that loads them is clicked.
 */
#include "MainWindowTest.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/web/uIntSayfalar.h"
#include "support/Paths.h"
#include "support/WebServer.h"

#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

const QString onlyWebAddresses = "Web Adresim: yalnızca http:// veya https:// ile başlayan web adresleri açılabilir.";

/// The pages tell what has happened to them through their title.
QByteArray page(const QByteArray& body)
{
    // The charset lets the Turkish letters in a body, which are UTF-8 bytes in this source, arrive
    // as they are written.
    return "<!DOCTYPE html><meta charset='utf-8'>" + body;
}

class WebPages : public MainWindowTest {
protected:
    // Each test starts with the web pages already open, so the browsers and the address field can
    // be found at once.
    WebPages() { user.click(&frmMain, "barIntSayfalar"); }

    void clickTab(int index)
    {
        QTabBar* tabs = child<Pages>(&frmMain, "pcSayfalar")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    QString titleOnceItIs(const QString& browser, const QString& expected)
    {
        const auto* view = child<QWebEngineView>(&frmMain, browser);
        // A wait that runs out after 60 seconds is no error here: the title as it stands is
        // returned, so the caller's comparison fails and prints it.
        user.waitUntil([&] { return view->title() == expected; }, 60'000);
        return view->title();
    }
};

TEST_F(WebPages, TheOwnAddressIsSavedAndUsedByTheNextLoad)
{
    EXPECT_EQ(user.notice(), "Sayfa Yenileniyor....");
    WebServer site;
    site.answer(page("<title>Vitrin</title><h1>Altınbaşak Kuyumculuk</h1>"));
    // The blank in front is deliberate: the address read back from the file must come without it.
    user.fill(&frmMain, "txtWebAdresim", " " + site.url());
    user.click(&frmMain, "btnAdresKaydet");
    EXPECT_EQ(IniFile::named("KendiAdresim.ini").read("Web", "KendiAdresim"), site.url());
    EXPECT_EQ(user.notice(), "");

    // Once an address has been saved, a load must take that one and ignore what the field holds.
    // Without a saved one the typed text is used, as the tests that never save rely on.
    user.fill(&frmMain, "txtWebAdresim", "not saved");
    clickTab(0);
    EXPECT_EQ(user.notice(), "Sayfa Yenileniyor....");
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
    user.screenshot(&frmMain, "web");

    // The reopened tab has to find the saved address again, with nothing typed into its field.
    frmMain.findTab<TfrmIntSayfalar>()->close();
    user.click(&frmMain, "barIntSayfalar");
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
}

/// Every process started from this one, and from those, in turn.
std::vector<int> descendants()
{
    // Maps each parent to its children, since a process's stat names only its parent. The entries
    // "self" and "thread-self" list this process again under its own parent, which the walk below
    // does not visit.
    std::multimap<int, int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        QFile stat(QString::fromStdString(entry.path().string() + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command between brackets may hold blanks.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // After the bracket come the state and then the parent: "42 (a b) S 7 ..." adds 42 as a
        // child of 7. A process that ended before its stat was read leaves one empty field and is
        // skipped.
        if (fields.size() > 1)
            children.emplace(fields[1].toInt(), line.left(line.indexOf(' ')).toInt());
    }
    std::vector<int> found{getpid()};
    // The list grows while it is walked, so that children of children are reached too. An index
    // stays valid when push_back moves the elements; an iterator would not.
    for (size_t at = 0; at < found.size(); ++at) {
        const auto [first, last] = children.equal_range(found[at]);
        for (auto child = first; child != last; ++child)
            found.push_back(child->second);
    }
    // This process was only the starting point of the walk.
    found.erase(found.begin());
    return found;
}

TEST_F(WebPages, ItsProcessesHoldNeitherTheBooksNorTheEnginesLocks)
{
    // The browser's processes are started by its own launcher, after the login; it hands on only what it names.
    WebServer site;
    site.answer(page("<title>Vitrin</title>"));
    user.fill(&frmMain, "txtWebAdresim", site.url());
    clickTab(0);
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
    const std::vector<int> processes = descendants();
    // With no processes found, the check on held files would pass without having looked at
    // anything.
    EXPECT_FALSE(processes.empty());
    // The links under /proc name resolved paths, so the folders must be resolved as well. The
    // closing slash keeps a folder whose name merely starts the same from matching.
    const QString books = QDir(dataFolder()).canonicalPath() + u'/';
    const QString locks = QDir(qEnvironmentVariable("FIREBIRD_LOCK")).canonicalPath() + u'/';
    QStringList held;
    for (const int pid : processes) {
        for (const auto& [number, path] : openFiles(pid)) {
            if (path.startsWith(books) || path.startsWith(locks))
                held << QString::number(pid) + ": " + path;
        }
    }
    EXPECT_THAT(held, testing::IsEmpty());
}

TEST_F(WebPages, TheOwnAddressOpensNothingButAWebPage)
{
    const QString settings = ProgramYolu() + "settings.ini";
    // Makes sure that the file exists, so that a refusal cannot come from a missing file.
    IniFile::settings().set("Database", "Password", "gizli").save();
    const auto* view = child<QWebEngineView>(&frmMain, "WebKendiSitem");
    for (const QString& typed : {settings, "file://" + settings, QString("ftp://127.0.0.1/")}) {
        user.fill(&frmMain, "txtWebAdresim", typed);
        clickTab(0);
        EXPECT_EQ(user.message(), onlyWebAddresses) << qPrintable(typed);
        // The field keeps the keyboard, so the refused address can be corrected at once.
        EXPECT_EQ(frmMain.focusWidget()->objectName(), "txtWebAdresim");
        user.click(&frmMain, "btnAdresKaydet");
        EXPECT_EQ(user.message(), onlyWebAddresses);
        // Without a window manager nobody gives the main window the keyboard back when its box closes.
        frmMain.activateWindow();
    }
    user.screenshot(&frmMain, "web-refused");
    user.settle();
    EXPECT_NE(view->url().scheme(), "file");
    EXPECT_FALSE(IniFile::named("KendiAdresim.ini").exists());

    // An address typed without its scheme is a web address.
    WebServer site;
    site.answer(page("<title>Vitrin</title>"));
    user.fill(&frmMain, "txtWebAdresim", site.url().remove("http://"));
    clickTab(0);
    EXPECT_EQ(titleOnceItIs("WebKendiSitem", "Vitrin"), "Vitrin");
}

TEST_F(WebPages, APageOfTheProgramFolderReadsNeitherItsFilesNorOtherSites)
{
    IniFile::settings().set("Database", "Password", "gizli").save();
    WebServer other;
    // Any text will do, as long as it is not empty: the script below reports "read" only for a
    // response with content.
    other.answer("kasa bilgileri");
    QFile file(ProgramYolu() + "gold.html");
    file.open(QIODevice::WriteOnly);
    // Both requests are synchronous, so the title is set once, after both have been decided. The
    // first goes for a file beside the page, the second for another server.
    file.write(page(R"(<script>
        function read(url) {
            try {
                const request = new XMLHttpRequest();
                request.open('GET', url, false);
                request.send();
                return request.responseText ? 'read' : 'refused';
            } catch (refused) {
                return 'refused';
            }
        }
        document.title = read('settings.ini') + ' ' + read(')" +
                    other.url().toUtf8() + R"(');
        </script>)"));
    file.close();
    IniFile::settings().set("Addresses", "GoldPage", file.fileName()).save();

    clickTab(1);
    EXPECT_EQ(titleOnceItIs("WebHaremAltin", "refused refused"), "refused refused");
}

TEST_F(WebPages, TheCookieBannersAreDismissed)
{
    WebServer gold;
    // The title takes the container's display value at the moment of the call, so "none" needs the
    // banner hidden first and purecookieDismiss() called afterwards.
    gold.answer(page(R"(<div id="cookieConsentContainer">Çerezler</div>
        <script>function purecookieDismiss() { document.title = cookieConsentContainer.style.display; }</script>)"));
    // This banner comes late, as the real one does.
    WebServer currency;
    // The banner appears after 1.5 seconds, and the title is refreshed every 50 milliseconds with
    // the numbers of the clicked buttons and the banner's display value. "1 2 3 none" therefore
    // means that the three consent buttons were clicked, "Satın Al" was left alone and the banner
    // is hidden. The set keeps a repeated click from adding its number twice.
    currency.answer(page(R"html(<body><script>
        const clicked = new Set();
        setTimeout(() => document.body.innerHTML = `<div class="fixed-bottom" id="banner">
            <button class="btn btn-sm btn-success" onclick="clicked.add(1)">Tamam</button>
            <button onclick="clicked.add(2)">ÇEREZ ayarı</button><button onclick="clicked.add(3)">Kabul Et</button>
            <button onclick="clicked.add(4)">Satın Al</button></div>`, 1500);
        setInterval(() => document.title = [...clicked, window.banner?.style.display].join(' '), 50);
        </script>)html"));
    IniFile::settings()
        .set("Addresses", "GoldPage", gold.url())
        .set("Addresses", "CurrencyPage", currency.url())
        .save();

    clickTab(1);
    EXPECT_EQ(titleOnceItIs("WebHaremAltin", "none"), "none");

    // The first burst of tries is over by the time the page is chosen.
    auto* timer = child<QTimer>(&frmMain, "tmrNadir");
    // The short interval lets the remaining tries run out quickly; the timer must have stopped
    // before the tab is clicked, or the banner could be met by the first burst.
    timer->setInterval(1);
    ASSERT_TRUE(user.waitUntil([&] { return !timer->isActive(); }));
    clickTab(2);
    EXPECT_EQ(titleOnceItIs("WebNadirDoviz", "1 2 3 none"), "1 2 3 none");
}

} // namespace
