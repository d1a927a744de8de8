#include "shell/prices/PriceTables.h"

namespace {

/// Of several stored prices that match, the last of the answer counts.
void applyPrice(Transaction& tx, const QString& priceMatches, const QString& groupMatches, const Record& parameters)
{
    tx.execute({"MERGE INTO TBLSTOKURUN S USING (SELECT FIRST 1 ALISFIYAT, SATISFIYAT FROM TBLAPIFIYAT WHERE " +
                    priceMatches + " ORDER BY ID DESC) F ON " + groupMatches +
                    " WHEN MATCHED THEN UPDATE SET S.ALISFIYATI = F.ALISFIYAT, S.SATISFIYATI = F.SATISFIYAT",
                parameters});
}

} // namespace

void replacePrices(Transaction& tx, const std::vector<ApiFiyat>& prices)
{
    tx.execute({"DELETE FROM TBLAPIFIYAT"});
    for (const ApiFiyat& price : prices) {
        tx.execute({"INSERT INTO TBLAPIFIYAT (SYMBOL, NAME, ALISFIYAT, SATISFIYAT, TARIH) "
                    "VALUES (:S, :NM, :A, :SA, CURRENT_TIMESTAMP)",
                    {{"S", price.symbol}, {"NM", price.name}, {"A", price.alis}, {"SA", price.satis}}});
    }
}

void applyBySymbol(Transaction& tx, std::span<const ApiEsleme> map)
{
    for (const ApiEsleme& row : map) {
        applyPrice(tx, "SYMBOL COLLATE UCS_BASIC = :S", "S.URUNGRUPADI COLLATE UCS_BASIC = :G",
                   {{"S", row.symbol}, {"G", row.urunGrupAdi}});
    }
}

void replaceAndApplyByMap(Transaction& tx, const std::vector<ApiFiyat>& prices, std::span<const ApiEsleme> map)
{
    replacePrices(tx, prices);
    tx.execute({"DELETE FROM TBLAPIFIYATMAP"});
    // To the collation "ı" is no form of "I", but it is to UPPER.
    const QString priceMatches = "SYMBOL = :S OR NAME = :NM", groupMatches = "UPPER(S.URUNGRUPADI) = :G";
    for (const ApiEsleme& row : map) {
        const Record parameters{{"S", row.symbol}, {"NM", row.name}, {"G", row.urunGrupAdi}};
        tx.execute({"INSERT INTO TBLAPIFIYATMAP (SYMBOL, NAME, URUNGRUPADI) VALUES (:S, :NM, :G)", parameters});
        applyPrice(tx, priceMatches, groupMatches, parameters);
    }
}

void clearPrices(Transaction& tx)
{
    tx.execute({"UPDATE TBLSTOKURUN SET ALISFIYATI = 0, SATISFIYATI = 0"});
}
