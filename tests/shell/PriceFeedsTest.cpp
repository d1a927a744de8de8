/*
 * Presses the price buttons of the side panel against a local web server and checks the prices in
 * TBLSTOKURUN, the fetched copy in TBLAPIFIYAT and the text the user is told. The constructor
 * points the three feeds at that server before it opens the panel. fetch() lays down the next
 * answer and presses a button, and the server keeps the request so that its address, headers and
 * body can be examined. The failure tests first store a good answer, since "nothing changed" can
 * be shown only against prices that are there.
 */
#include "MainWindowTest.h"
#include "platform/IniFile.h"
#include "shell/definitions/Tanim.h"
#include "support/WebServer.h"

namespace {

const char* const harem = "btnHaremAltin";
const char* const truncgil = "btnFiyatGuncelle";
const char* const ownSite = "btnSitemdenGuncelle";

struct PriceFeeds : MainWindowTest {
    PriceFeeds()
    {
        // Harem takes its address and key from ini files, while the other two feeds take theirs
        // from API definitions in the database.
        IniFile::settings().set("Addresses", "Harem", server.url()).save();
        IniFile::named("OkuSeri.ini").set("Seri", "No", "anahtar-1").save();
        define("TRUNCGIL", server.url() + "/today.json");
        // Written in another case than the "BenimSitem" of the program's own message, so the
        // definition has to be found whatever its case.
        define("benimsitem", server.url() + "/giris");
        user.click(&frmMain, "btnPanel");
    }

    void define(const QString& name, const QString& url)
    {
        // The password consists of characters that mean something in a form body; unescaped, they
        // would split or alter the field.
        const Record texts{{"APIADI", name}, {"APIURL", url}, {"KULLANICIADI", "kuyumcu ali"}, {"SIFRE", "ç&+=%20"}};
        dm.db.write([&](Transaction& tx) { saveTanim(tx, tanimlar::api, 0, texts); });
    }

    /// Presses a button of the strip, hidden as it is, and returns what the user is told.
    QString press(const char* button)
    {
        child<QPushButton>(&frmMain, button)->click();
        // The notice comes first here, so a failure reads "Dikkat Kaydedilmedi..." followed by
        // "Hata Mesajı :...".
        return user.notice() + user.message();
    }

    QString fetch(const char* button, const QByteArray& body)
    {
        server.answer(body);
        return press(button);
    }

    QStringList prices()
    {
        // Groups without a selling price are left out and the rest come in id order, whatever the
        // order of the answer. A price that should not have been set therefore shows up as an
        // extra row.
        return rows("SELECT URUNGRUPADI, ALISFIYATI, SATISFIYATI FROM TBLSTOKURUN WHERE SATISFIYATI <> 0 ORDER BY ID");
    }

    // Members are built before the constructor's body runs, and that body already asks for
    // server.url().
    WebServer server;
};

TEST_F(PriceFeeds, HaremSetsTheGroupsWhoseNamesMatchExactly)
{
    // With the group renamed to "Euro" the EURTRY price must find no target. The entry "altin" is
    // a near miss too: it differs from "ALTIN" in case alone, and its lack of prices does no harm.
    execute("UPDATE TBLSTOKURUN SET URUNGRUPADI = 'Euro' WHERE URUNGRUPADI = 'EURO'");
    EXPECT_EQ(fetch(harem, R"({"data": [{"symbol": "ALTIN", "bid": 4100.5, "ask": 4150}, {"symbol": "altin"},
        {"symbol": "CEYREK_YENI", "bid": 6700, "ask": 6800.25}, {"symbol": "EURTRY", "bid": 48.1234, "ask": 49}]})"),
              "Kaydedildi...");
    EXPECT_TRUE(server.request.startsWith("GET /api/v1/prices "));
    EXPECT_TRUE(server.request.contains("X-API-Key: anahtar-1\r\n", Qt::CaseInsensitive));
    const QStringList fetched{"GRAM ALTIN|4100,5|4150", "ÇEYREK|6700|6800,25"};
    EXPECT_EQ(prices(), fetched);
    // The open grid has followed the write, and shows 6800.25 with Turkish separators and the
    // currency sign.
    EXPECT_EQ(child<Grid>(&frmMain, "grStokUrunFiyat")->text(6, "SATISFIYATI"), "6.800,25 ₺");

    // The "no" holds for one question. The first press leaves the prices as they were, the second
    // is confirmed and sets them to zero.
    user.answerNo();
    const QString question = "Tüm alış ve satış fiyatları sıfırlanacak! Devam etmek istiyor musunuz?";
    EXPECT_EQ(press("btnFiyatlariTemizle"), question);
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    EXPECT_EQ(prices(), fetched);
    EXPECT_EQ(press("btnFiyatlariTemizle"), "Kaydedildi..." + question);
    EXPECT_EQ(count("TBLSTOKURUN WHERE ALISFIYATI <> 0 OR SATISFIYATI <> 0"), 0);

    // An empty list is a valid answer. The prices it puts back are those of the earlier fetch, so
    // these outlive the clearing of the groups.
    EXPECT_EQ(fetch(harem, R"({"data": []})"), "Kaydedildi...");
    EXPECT_EQ(prices(), fetched);
}

TEST_F(PriceFeeds, TruncgilMatchesBySymbolOrNameAndIsFetchedBeforeTheWriteBegins)
{
    // Unlike Harem, this feed must match "gram altın" although the case differs.
    execute("UPDATE TBLSTOKURUN SET URUNGRUPADI = 'gram altın' WHERE URUNGRUPADI = 'GRAM ALTIN'");
    // Tries a write from a second connection once the answer is out. If the feed held its own
    // write open while it waited for the network, the other station would run into the one-second
    // lock timeout and throw.
    server.afterAnswer = [this](QTcpSocket&) {
        ConnectionSettings impatient = dm.db.settings();
        impatient.lockTimeoutSeconds = 1;
        Connection otherStation;
        otherStation.open(impatient);
        EXPECT_NO_THROW(otherStation.write([](Transaction&) {}));
    };
    // Update_Date is text, not a price object, and is passed over. "usd" is stored in upper case
    // and, having no Name, is named after its symbol. BLZ is matched through its Name, which leads
    // to the group 22 AYAR. Prices may be numbers or numeric strings.
    EXPECT_EQ(fetch(truncgil, R"({"Update_Date": "2026-01-05", "usd": {"Buying": "41.2345", "Selling": 41.5},
        "GRA": {"Buying": 4100.5, "Selling": 4150, "Name": "x"},
        "BLZ": {"Buying": 3700, "Selling": 3800, "Name": "22AYARBILEZIK"}})"),
              "Kaydedildi...");
    EXPECT_EQ(rows("SELECT SYMBOL, NAME FROM TBLAPIFIYAT ORDER BY ID"),
              QStringList({"USD|USD", "GRA|x", "BLZ|22AYARBILEZIK"}));
    EXPECT_EQ(prices(), QStringList({"22 AYAR|3700|3800", "gram altın|4100,5|4150", "DOLAR|41,2345|41,5"}));
    EXPECT_EQ(count("TBLAPIFIYATMAP"), 13);
}

TEST_F(PriceFeeds, TheOwnSiteIsLoggedInToAndItsHttpStatusIgnored)
{
    // The first entry can be matched only by api_kod and the second only by gorunen_kod. The
    // status in the body decides, so "500 Oops" does not stop the update.
    server.answer(R"({"status": true, "data": {"data": [
        {"api_kod": "Yeni Çeyrek", "gorunen_kod": "?", "toplam_alis": "6700.50", "toplam_satis": 6800},
        {"api_kod": "?", "gorunen_kod": "GUMUS", "toplam_alis": "51.9", "toplam_satis": "52.1"}]}})",
                  "500 Oops");
    EXPECT_EQ(press(ownSite), "Kaydedildi...");
    EXPECT_TRUE(server.request.startsWith("POST /giris "));
    // The blank becomes a plus sign, ç its two UTF-8 bytes, and the percent sign itself %25, so
    // the typed "%20" travels as "%2520" and is not read back as a blank.
    EXPECT_EQ(server.request.section("\r\n\r\n", 1), "username=kuyumcu+ali&password=%C3%A7%26%2B%3D%2520");
    EXPECT_EQ(prices(), QStringList({"ÇEYREK|6700,5|6800", "925 AYAR GÜMÜŞ|51,9|52,1"}));
    EXPECT_EQ(count("TBLAPIFIYATMAP"), 9);
}

TEST_F(PriceFeeds, EveryFeedRefusesTheWholeAnswerForAPriceThatIsNoPositiveNumberItStates)
{
    // Leaves DOLAR at 1 and 2 and GRAM ALTIN at 3 and 4. The good dollar price in the later
    // answers is 40 and 41, so a half-applied answer would be noticed.
    fetch(truncgil, R"({"USD": {"Buying": 1, "Selling": 2}, "GRA": {"Buying": 3, "Selling": 4}})");
    const QStringList groups = prices();
    const QString apiPrices = "SELECT SYMBOL, ALISFIYAT, SATISFIYAT FROM TBLAPIFIYAT ORDER BY ID";
    const QStringList stored = rows(apiPrices);

    // Each answer holds a good price of another group as well: no part of a refused answer may be applied.
    const struct {
        // Each body has an @ where the bad figure goes, and the price field is the path that the
        // error message must name.
        const char* button;
        QByteArray body;
        QString price;
    } feeds[] = {
        {harem, R"({"data": [{"symbol": "USDTRY", "bid": 40, "ask": 41}, {"symbol": "ALTIN", "bid": @, "ask": 5}]})",
         "ALTIN.bid"},
        {truncgil, R"({"USD": {"Buying": 40, "Selling": 41}, "GRA": {"Buying": 5, "Selling": @}})", "GRA.Selling"},
        {truncgil, R"({"USD": {"Buying": 40, "Selling": 41}, "JPY": {"Buying": @, "Selling": 1}})", "JPY.Buying"},
        {ownSite, R"({"status": true, "data": {"data": [
            {"api_kod": "Yeni Çeyrek", "gorunen_kod": "CEYREKALTIN", "toplam_alis": 40, "toplam_satis": 41},
            {"api_kod": "Gram Altın", "gorunen_kod": "GRAMALTIN", "toplam_alis": @, "toplam_satis": 5}]}})",
         "Gram Altın.toplam_alis"},
    };
    // A Turkish-written figure is refused rather than guessed at: "4.100" alone would read as 4,1.
    const char* const figures[] = {R"("-")",   R"("")", R"("abc")", R"("4.100,50")", R"("4150,25")", "-41.5",
                                   R"("-42")", "0",     R"("0.0")", R"("0.00001")",  "null",         "true"};
    // These are JSON texts: a figure with quotes arrives as a string, one without as a number,
    // null or true. With four feeds the twelve figures give 48 refusals. "0.00001" is among them
    // although it is above zero.
    for (const char* figure : figures) {
        for (const auto& feed : feeds) {
            SCOPED_TRACE(QString("%1 %2").arg(feed.button, figure).toStdString());
            // The replacement works on a copy, so the feed's body keeps its @ for the next figure.
            EXPECT_EQ(fetch(feed.button, QByteArray(feed.body).replace('@', figure)),
                      "Dikkat Kaydedilmedi...Hata Mesajı :API yanıtında \"" + feed.price +
                          "\" alanı yok ya da beklenen türde değil.");
            EXPECT_EQ(prices(), groups);
            EXPECT_EQ(rows(apiPrices), stored);
        }
    }
}

TEST_F(PriceFeeds, AFailureIsShownAndChangesNothing)
{
    const QByteArray good = R"({"USD": {"Buying": 1, "Selling": 2}})";
    fetch(truncgil, good);
    // Both tables are compared after each failure, so the dollar price from the fetch above must
    // remain the only content throughout.
    const auto expectFailure = [this](const char* button, const QString& text) {
        EXPECT_THAT(press(button).toStdString(),
                    testing::StartsWith("Dikkat Kaydedilmedi...Hata Mesajı :" + text.toStdString()));
        EXPECT_EQ(prices(), QStringList{"DOLAR|1|2"});
        EXPECT_EQ(rows("SELECT SYMBOL FROM TBLAPIFIYAT"), QStringList{"USD"});
    };

    // An empty text checks the common beginning of the message only. The two oversized bodies
    // differ in the message they must give: 500,000 brackets are refused as an API answer, three
    // million blanks as the server's reply, even though good JSON follows them.
    const struct {
        const char* button;
        QByteArray body;
        QString text;
        QByteArray status = "200 OK";
    } answers[] = {
        {harem, "{}", "API Hatası: Unauthorized", "401 Unauthorized"},
        {harem, R"({"data": {}})", "API yanıtında \"data\""},
        {harem, R"({"data": [7]})", "API yanıtında \"symbol\""},
        {harem, R"({"data": [{"symbol": "USDTRY", "bid": 5}]})", "API yanıtında \"USDTRY.ask\""},
        {harem, R"({"data": [{"symbol": "USDTRY", "bid": 5, "ask": 1e300}]})", "Sayı hesaplanamayacak"},
        {truncgil, good, "API Hatası: 404", "404 Not Found"},
        {truncgil, good.chopped(1), "API yanıtı parse edilemedi!"},
        {truncgil, "[]", "API yanıtı parse edilemedi!"},
        {truncgil, R"({"error": "kota doldu"})", "API yanıtında fiyat bulunamadı."},
        {truncgil, QByteArray(500'000, '['), "API yanıtı çok büyük."},
        {truncgil, QByteArray(3'000'000, ' ') + good, "Sunucunun yanıtı çok büyük."},
        {truncgil, R"({"EUR": {"Selling": 9}, "X": {"Name": ")" + QByteArray(300, 'x') + "\"}}", ""},
        // A price that cannot be read is no price of 0.
        {truncgil, R"({"USD": {"Name": "ABD Doları"}})", "API yanıtında \"USD.Buying\""},
        {truncgil, R"({"X": {"Name": "EUR", "Buying": null, "Selling": 2}})", "API yanıtında \"X.Buying\""},
        {ownSite, R"({"status": false, "message": "Şifre yanlış"})", "Şifre yanlış"},
        {ownSite, R"({"status": "true"})", "API yanıtında \"status\""},
        {ownSite, R"({"status": true, "data": {"data": [{"api_kod": "a", "gorunen_kod": "b", "toplam_alis": null}]}})",
         "API yanıtında \"a.toplam_alis\""},
    };
    for (const auto& answer : answers) {
        server.answer(answer.body, answer.status);
        expectFailure(answer.button, answer.text);
    }

    // The header promises 900 bytes and far fewer follow. What did arrive parses as JSON, so the
    // broken transfer has to be noticed by its length.
    server.rawAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n{\"USD\": {\"Selling\": 9}}";
    expectFailure(truncgil, "");

    // No definition at all and a definition without an address are separate failures with separate
    // messages; each leaves the stored prices in place.
    execute("DELETE FROM TBLAPIAYAR");
    expectFailure(ownSite, "\"BenimSitem\" API ayarları bulunamadı!\nLütfen Tanımlar > API Ayarları");
    define("Truncgil", "");
    expectFailure(truncgil, "API URL boş! Lütfen ayarları kontrol ediniz.");
}

} // namespace
