#pragma once

#include "data/Queries.h"
#include "support/Audit.h"
#include "support/User.h"
#include "vouchers/Fis.h"

/// Books with one account and three priced items that have barcodes: a bracelet of 10 g, a coin and the dollar.
template <typename Base>
struct WithFisBooks : Base {
    WithFisBooks()
    {
        this->execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 1900, SATISFIYATI = 2000 WHERE ID = 2");
        this->execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 4000, SATISFIYATI = 4100.5 WHERE ID = 7");
        this->execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 34, SATISFIYATI = 35 WHERE ID = 16");
        this->execute("UPDATE TBLSTOK SET BARKOD = '869' || ID, QRKOD = 'QR' || ID WHERE ID IN (1, 3, 11)");
        this->execute("UPDATE TBLSTOK SET GRAMI = 10, ALISISCILIK = 0.25, SATISISCILIK = 0.5 WHERE ID = 1");
    }

    void TearDown() override { EXPECT_EQ(audit(this->dm.db), QStringList()); }

    Record line(FisTipi tipi, int stokId, const Record& typed = {})
    {
        const FisTuru& turu = FisTuru::of(tipi);
        Record result = newFisHrkt(this->dm.db, turu, *this->dm.db.first(QryStokIdBul(stokId))).with(typed);
        vtFisHrktBeforePost(this->dm.db, turu, result);
        return result;
    }

    /// The bracelet, and 100 dollars through the register.
    FisInput twoLines(FisTipi tipi)
    {
        return {.tipi = tipi,
                .cariId = cari,
                .tarih = QDate(2025, 3, 5),
                .saat = QTime(14, 30),
                .aciklama = "Düğün",
                .lines = {line(tipi, seeded::stokBilezik),
                          line(tipi, seeded::stokDolar, {{"ADETI", 100}, {"KASAID", seeded::kasa}})}};
    }

    static void pay(FisInput& input, int line, TahOdmTuru::Means means)
    {
        input.payments.push_back(newFisTahOdm(TahOdmTuru::of(FisTuru::of(input.tipi), means), 1, input.lines[line]));
    }

    int save(const FisInput& input, const StoredFis& loaded = {})
    {
        int id = 0;
        this->dm.db.write([&](Transaction& tx) { id = saveFis(tx, loaded, input); });
        return id;
    }

    StoredFis live(int id) { return loadFis(this->dm.db, id); }
    /// What the recycle bin restores: a binned voucher with what went with it, or the rows that went on their own.
    StoredFis binned(int id)
    {
        const bool whole = live(id).isBinned();
        return loadFis(this->dm.db, id, FisRows::Binned, {whole ? BinEntry::WithVoucher : BinEntry::All});
    }
    /// Everything of the voucher that is in the bin.
    StoredFis erasable(int id) { return loadFis(this->dm.db, id, FisRows::Binned, {BinEntry::All}); }

    void run(void (*command)(Transaction&, const StoredFis&), const StoredFis& loaded)
    {
        this->dm.db.write([&](Transaction& tx) { command(tx, loaded); });
    }

    /// Every total that is not zero, as "table group|one side|other side": accounts (BORC, ALACAK), registers and
    /// bank accounts (GIRIS, CIKIS), and the product groups' gram and piece counters (in, out).
    QString totals()
    {
        return this
            ->rows("SELECT TRIM(name) || ' ' || URUNID, plus, minus FROM ("
                   "SELECT 1 AS place, 'cari' AS name, URUNID, BORC AS plus, ALACAK AS minus FROM TBLCARIURUN "
                   "UNION ALL SELECT 2, 'kasa', URUNID, GIRIS, CIKIS FROM TBLKASAURUN "
                   "UNION ALL SELECT 3, 'bank', URUNID, GIRIS, CIKIS FROM TBLBNKHSPURUN "
                   "UNION ALL SELECT 4, 'gram', ID, GRAMGIRIS, GRAMCIKIS FROM TBLSTOKURUN "
                   "UNION ALL SELECT 5, 'adet', ID, ADETGIRIS, ADETCIKIS FROM TBLSTOKURUN) "
                   "WHERE plus <> 0 OR minus <> 0 ORDER BY place, URUNID")
            .join("  ");
    }

    const int cari = this->addCari("AYŞE YILMAZ");
};
