#include "shell/prices/PriceFeeds.h"

#include "platform/Http.h"
#include "shell/Addresses.h"
#include "shell/definitions/Sifreleme.h"
#include "shell/prices/FeedJson.h"
#include "shell/prices/PriceTables.h"

namespace {

constexpr int httpOk = 200;

// clang-format off
constexpr ApiEsleme haremMap[] = {
    {"ALTIN",       "", "GRAM ALTIN"},
    {"AYAR22",      "", "22 AYAR"},
    {"AYAR14",      "", "14 AYAR"},
    {"CEYREK_YENI", "", "ÇEYREK"},
    {"YARIM_YENI",  "", "YARIM"},
    {"TEK_YENI",    "", "TAM"},
    {"ATA_YENI",    "", "ATA"},
    {"USDTRY",      "", "DOLAR"},
    {"EURTRY",      "", "EURO"},
};

constexpr ApiEsleme truncgilMap[] = {
    {"HAS",              "GRAMHASALTIN",     "HAS (GRAM) ALTIN"},
    {"YIA",              "22AYARBILEZIK",    "22 AYAR"},
    {"18AYARALTIN",      "18AYARALTIN",      "18 AYAR"},
    {"14AYARALTIN",      "14AYARALTIN",      "14 AYAR"},
    {"GRA",              "GRAMALTIN",        "GRAM ALTIN"},
    {"CEYREKALTIN",      "CEYREKALTIN",      "ÇEYREK"},
    {"YARIMALTIN",       "YARIMALTIN",       "YARIM"},
    {"TAMALTIN",         "TAMALTIN",         "TAM"},
    {"CUMHURIYETALTINI", "CUMHURIYETALTINI", "CUMHURIYET"},
    {"ATAALTIN",         "ATAALTIN",         "ATA"},
    {"USD",              "USD",              "DOLAR"},
    {"EUR",              "EUR",              "EURO"},
    {"GUMUS",            "GUMUS",            "925 AYAR GÜMÜŞ"},
};

constexpr ApiEsleme benimSitemMap[] = {
    {"Has Altın",   "HASALTIN",    "HAS (GRAM) ALTIN"},
    {"22 Ayar",     "22AYARALTIN", "22 AYAR"},
    {"14 Ayar",     "14AYARALTIN", "14 AYAR"},
    {"Gram Altın",  "GRAMALTIN",   "GRAM ALTIN"},
    {"Yeni Çeyrek", "CEYREKALTIN", "ÇEYREK"},
    {"Yeni Yarım",  "YARIMALTIN",  "YARIM"},
    {"Yeni Tam",    "TAMALTIN",    "TAM"},
    {"Yeni Ata",    "ATAALTIN",    "ATA"},
    {"Gümüş TL",    "GUMUS",       "925 AYAR GÜMÜŞ"},
};
// clang-format on

struct ApiAyar {
    QString url;
    QString userName;
    QString password;
};

QString requireAddress(const QString& address)
{
    if (address.trimmed().isEmpty())
        throw Error("API URL boş! Lütfen ayarları kontrol ediniz.");
    return address.trimmed();
}

ApiAyar ApiAyarOku(Reader& db, const QString& service)
{
    const std::optional<Record> row =
        db.first({"SELECT APIURL, KULLANICIADI, SIFRE FROM TBLAPIAYAR WHERE UPPER(APIADI) = UPPER(:ADI) ORDER BY ID",
                  {{"ADI", service}}});
    if (!row)
        throw Error(u'"' + service +
                    "\" API ayarları bulunamadı!\r\nLütfen Tanımlar > API Ayarları bölümünden ekleyiniz.");
    const auto plain = [&](const char* column) { return TSifreleme::Coz((*row)[column].toString()); };
    return {requireAddress(plain("APIURL")), plain("KULLANICIADI"), plain("SIFRE")};
}

QString requiredText(const Json& object, const char* name)
{
    return QString::fromStdString(jsonMember(object, name, &Json::is_string).get<std::string>());
}

std::vector<ApiFiyat> haremPrices(const Json& data)
{
    std::vector<ApiFiyat> prices;
    for (const Json& element : data) {
        const QString symbol = requiredText(element, "symbol");
        if (std::ranges::any_of(haremMap, [&](const ApiEsleme& row) { return symbol == row.symbol; }))
            prices.push_back({symbol, {}, JsonSayiOku(element, "bid", symbol), JsonSayiOku(element, "ask", symbol)});
    }
    return prices;
}

std::vector<ApiFiyat> truncgilPrices(const Json& answer)
{
    std::vector<ApiFiyat> prices;
    for (const auto& [key, member] : answer.items()) {
        if (!member.is_object())
            continue;
        const QString symbol = QString::fromUtf8(QByteArray::fromStdString(key).toUpper());
        const QString name = JsonMetinOku(member, "Name");
        // Every price is stored, so one that is none refuses the whole answer, whether a group gets it or not.
        prices.push_back({symbol, name.isEmpty() ? symbol : name, JsonSayiOku(member, "Buying", symbol),
                          JsonSayiOku(member, "Selling", symbol)});
    }
    if (prices.empty())
        throw Error("API yanıtında fiyat bulunamadı.");
    return prices;
}

std::vector<ApiFiyat> benimSitemPrices(const Json& answer)
{
    if (!jsonMember(answer, "status", &Json::is_boolean).get<bool>())
        throw Error(requiredText(answer, "message"));
    const Json& data = jsonMember(answer, "data", &Json::is_object);
    std::vector<ApiFiyat> prices;
    for (const Json& element : jsonMember(data, "data", &Json::is_array)) {
        const QString symbol = requiredText(element, "api_kod");
        prices.push_back({symbol, requiredText(element, "gorunen_kod"), JsonSayiOku(element, "toplam_alis", symbol),
                          JsonSayiOku(element, "toplam_satis", symbol)});
    }
    return prices;
}

} // namespace

void THaremAPI::VerileriCekVeKaydet(Connection& db) const
{
    const QString base = requireAddress(configuredAddress("Harem"));
    const HttpResponse response = httpFetch(
        {.url = base + (base.endsWith(u'/') ? "" : "/") + "api/v1/prices", .headers = {{"X-API-Key", FApiKey}}});
    if (response.status != httpOk)
        throw Error("API Hatası: " +
                    (response.statusText.isEmpty() ? QString::number(response.status) : response.statusText));
    const Json answer = parseJsonObject(response.body);
    const Json& data = jsonMember(answer, "data", &Json::is_array);
    const std::vector<ApiFiyat> prices = haremPrices(data);
    db.write([&](Transaction& tx) {
        // An empty answer applies the stored prices again.
        if (!data.empty())
            replacePrices(tx, prices);
        applyBySymbol(tx, haremMap);
    });
}

void TTruncgilAPI::VerileriCekVeKaydet(Connection& db)
{
    const HttpResponse response = httpFetch({.url = ApiAyarOku(db, "Truncgil").url});
    if (response.status != httpOk)
        throw Error("API Hatası: " + QString::number(response.status));
    const std::vector<ApiFiyat> prices = truncgilPrices(parseJsonObject(response.body));
    db.write([&](Transaction& tx) { replaceAndApplyByMap(tx, prices, truncgilMap); });
}

void TBenimSitemAPI::VerileriCekVeKaydet(Connection& db)
{
    const ApiAyar site = ApiAyarOku(db, "BenimSitem");
    // The site says in the answer itself whether it has succeeded, whatever the status.
    const HttpResponse response =
        httpFetch({.url = site.url, .form = {{"username", site.userName}, {"password", site.password}}});
    const std::vector<ApiFiyat> prices = benimSitemPrices(parseJsonObject(response.body));
    db.write([&](Transaction& tx) { replaceAndApplyByMap(tx, prices, benimSitemMap); });
}
