/* Fills freshly seeded books with a shop's work, ending today. Of every ten vouchers six are on account and four are
   cash sales, with two or three lines each; beside them go six collections, two bank payments and one transfer.
   Account 1 is a wholesaler with every twentieth voucher, and item 15 is on every twentieth line. A few rows of each
   kind are in the recycle bin; stock openings, vouchers on hold and notes follow at the end.
   It is run by isql, with the sizes written in place of the names between braces. */
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE accounts INTEGER = {accounts};
    DECLARE items INTEGER = {items};
    DECLARE vouchers INTEGER = {vouchers};
    DECLARE days INTEGER = {days};
    DECLARE i INTEGER;
    DECLARE n INTEGER;
    DECLARE tarih DATE;
    DECLARE saat TIME;
    DECLARE tip INTEGER;
    DECLARE gc INTEGER;
    DECLARE cari INTEGER;
    DECLARE other INTEGER;
    DECLARE stok INTEGER;
    DECLARE urun INTEGER;
    DECLARE fis INTEGER;
    DECLARE kod VARCHAR(20);
    DECLARE text VARCHAR(200);
    DECLARE gram NUMERIC(12, 3);
    DECLARE tutar NUMERIC(15, 2);
    DECLARE total NUMERIC(15, 2);
    DECLARE payment INTEGER;
    DECLARE binned INTEGER;
    DECLARE fisBinned INTEGER;
    DECLARE ch INTEGER = 0;
    DECLARE kh INTEGER = 0;
    DECLARE hh INTEGER = 0;

    /* Each account has three balance rows: 22, 18 and 14 carat, which are the groups 2 to 4. */
    DECLARE FUNCTION balanceOf (cari INTEGER, urun INTEGER) RETURNS INTEGER AS
    BEGIN
        RETURN (cari - 1) * 3 + urun - 1;
    END
    /* Spreads the numbers 0, 1, 2, ... over 1 to `total` without an order. */
    DECLARE FUNCTION spread (n BIGINT, total INTEGER) RETURNS INTEGER AS
    BEGIN
        RETURN MOD(n * 2654435761, total) + 1;
    END
BEGIN
    UPDATE TBLSTOKURUN SET ALISFIYATI = MILYEMDEGERI * 4.1, SATISFIYATI = MILYEMDEGERI * 4.3 WHERE URUNTIPIID = 1;
    INSERT INTO TBLKASAURUN (DONEMID, KASAID, URUNID, HESAPBIRIMID) VALUES (1, 1, 15, 2);
    INSERT INTO TBLBNKHSPURUN (DONEMID, BNKHSPID, URUNID, HESAPBIRIMID) VALUES (1, 1, 15, 2);

    i = 1;
    WHILE (i <= accounts) DO BEGIN
        INSERT INTO TBLCARI (KOD, UNVANSIRKET, CARITIPIID, TELEFON)
        VALUES ('CR' || LPAD(:i, 6, '0'),
                TRIM(DECODE(MOD(:i, 7), 0, 'AYŞE', 1, 'İBRAHİM', 2, 'GÜL', 3, 'ÇAĞLA', 4, 'ÖMER', 5, 'ZEYNEP', 'MEHMET')) || ' '
                || TRIM(DECODE(MOD(:i, 5), 0, 'YILMAZ', 1, 'ŞAHİN', 2, 'ÖZTÜRK', 3, 'KAYA', 'DEMİRCİOĞLU')) || ' ' || :i,
                1 + MOD(:i, 2), 5320000000 + :i);
        INSERT INTO TBLCARIURUN (DONEMID, CARIID, URUNID, HESAPBIRIMID)
        SELECT 1, :i, ID, 1 FROM TBLSTOKURUN WHERE ID BETWEEN 2 AND 4 ORDER BY ID;
        i = i + 1;
    END

    i = 13;
    WHILE (i <= items) DO BEGIN
        INSERT INTO TBLSTOK (KOD, URUNID, STOKADI, STOKGRUPID, BARKOD, QRKOD, GRAMI, SATISISCILIK, STOKYERIID, HESAPBIRIMID)
        VALUES ('ST' || LPAD(:i, 7, '0'), 2 + MOD(:i, 3),
                TRIM(DECODE(MOD(:i, 4), 0, 'BURMA BİLEZİK', 1, 'TEKTAŞ YÜZÜK', 2, 'HALKA KÜPE', 'İNCİLİ KOLYE')) || ' ' || :i,
                1 + MOD(:i, 4), 8690000000000 + :i, 'QR' || :i, 1 + MOD(:i * 37, 30000) / 1000.000, 0.25, 1, 1);
        i = i + 1;
    END

    i = 0;
    WHILE (i < vouchers) DO BEGIN
        tarih = CURRENT_DATE - CAST(vouchers - 1 - i AS BIGINT) * days / vouchers;
        saat = TIME '09:00' + MOD(i * 613, 36000);
        tip = CASE WHEN MOD(i, 10) < 4 THEN 3 WHEN MOD(i, 10) < 6 THEN 1 ELSE 62 END;
        gc = IIF(tip = 1, 1, 2);
        cari = IIF(MOD(i, 20) = 12, 1, spread(i / 10 * 7 + MOD(i, 10), accounts));
        fisBinned = IIF(MOD(i, 200) = 107, 1, 0);
        fis = GEN_ID(GEN_TBLFIS_ID, 1);
        kod = 'FK' || LPAD(fis, 10, '0');

        total = 0;
        n = 0;
        WHILE (n < 2 + MOD(i, 2)) DO BEGIN
            stok = IIF(MOD(i, 8) = 2 AND n = 0, 15, 12 + spread(i * 3 + n, items - 12));
            urun = 2 + MOD(stok, 3);
            gram = 1 + MOD(i * 31 + n * 977, 30000) / 1000.000;
            tutar = gram * 3000;
            total = total + tutar;
            IF (tip <> 62) THEN BEGIN
                ch = GEN_ID(GEN_TBLCARIURUNHRKT_ID, 1);
                INSERT INTO TBLCARIURUNHRKT (ID, DONEMID, CARIURUNID, HRKTKOD, TARIH, SAAT, FISID, STOKID, ISLEMTIPIID,
                    ADETI, ONCEKIADETI, GRAMI, ONCEKIGRAMI, ACIKLAMA, BORCMIKTAR, ALACAKMIKTAR, GCKODID, HESAPBIRIMID,
                    URUNID, CARIID, KASAID, BNKHSPID)
                VALUES (:ch, 1, balanceOf(:cari, :urun), 'CH' || LPAD(:ch, 10, '0'), :tarih, :saat, :fis, :stok, :tip,
                    1, 1, :gram, :gram, 'Fiş Kodu:' || :kod || ', Adeti:1, Gramı:' || REPLACE(:gram, '.', ',')
                        || ', İşçilik:0, Fiyat:3.000 ₺, Tutar:' || REPLACE(:tutar, '.', ',') || ' ₺',
                    (:gc - 1) * :gram, (2 - :gc) * :gram, :gc, 1, :urun, :cari, 0, 0);
            END
            INSERT INTO TBLFISHRKT (FISID, URUNID, STOKID, ONCEKISTOKID, ADETI, ONCEKIADETI, GRAMI, ONCEKIGRAMI, TOPMIKTAR,
                ONCEKITOPMIKTAR, BIRIMFIYAT, TUTAR, NETTUTAR, HESAPBIRIMID, GCKODID, CARIURUNHRKTID, URUNTIPIID, SILINDIID)
            VALUES (:fis, :urun, :stok, :stok, 1, 1, :gram, :gram, :gram, :gram, 3000, :tutar, :tutar, 1, :gc,
                IIF(:tip = 62, 0, :ch), 1, :fisBinned);
            n = n + 1;
        END
        INSERT INTO TBLFIS (ID, DONEMID, CARIID, KOD, TARIH, SAAT, FISTIPIID, ACIKLAMA, FISDURUMID, GCKODID, VADESI,
            VADEDRMID, FISTUTAR, FISTLHESAPLIID, SILINDIID)
        VALUES (:fis, 1, IIF(:tip = 62, NULL, :cari), :kod, :tarih, :saat, :tip,
            TRIM(DECODE(:tip, 1, 'Cari Alış Fişi', 3, 'Cari Satış Fişi', 'Nakit Satış Fişi')), IIF(:tip = 62, 2, 1), :gc,
            IIF(MOD(:i, 20) = 0, :tarih + 30, NULL), IIF(MOD(:i, 20) = 0, 1, 0), :total, 0, :fisBinned);

        /* The register's movement: a cash sale's payment, or a collection with its half on the account. */
        kh = GEN_ID(GEN_TBLKASAURUNHRKT_ID, 1);
        binned = IIF(MOD(i, 500) = 1, 1, fisBinned);
        payment = NULL;
        text = '22 AYAR Adeti: 0,00 Gramı: ' || REPLACE(gram, '.', ',') || ' Birim Fiyatı: 3.000,00 Tutarı: ' || tutar;
        IF (tip = 62) THEN
            INSERT INTO TBLFISTAHODM (FISID, KASAID, STOKID, URUNID, HESAPBIRIMID, ISLEMTIPIID, ACIKLAMA, ADETI,
                BIRIMFIYAT, TUTAR, SILINDIID)
            VALUES (:fis, 1, 10, 15, 2, 51, 'Fiş Tahsilat', :total, 1, :total, :binned) RETURNING ID INTO payment;
        ELSE BEGIN
            ch = GEN_ID(GEN_TBLCARIURUNHRKT_ID, 1);
            total = tutar;
            INSERT INTO TBLCARIURUNHRKT (ID, DONEMID, CARIURUNID, HRKTKOD, TARIH, SAAT, STOKID, ISLEMTIPIID, GRAMI,
                ONCEKIGRAMI, BIRIMFIYAT, TUTAR, ACIKLAMA, ALACAKMIKTAR, GCKODID, HESAPBIRIMID, URUNID, CARIID, KASAID,
                KASAHRKTID, BNKHSPID, BNKHSPHRKTID, SILINDIID)
            VALUES (:ch, 1, balanceOf(:cari, 2), 'CH' || LPAD(:ch, 10, '0'), :tarih, :saat, 10, 23, :gram, :gram, 3000,
                :tutar, :text, :gram, 1, 1, 2, :cari, 1, :kh, 0, 0, :binned);
        END
        INSERT INTO TBLKASAURUNHRKT (ID, DONEMID, KASAURUNID, HRKTKOD, TARIH, SAAT, FISID, FISTAHODMID, STOKID,
            ISLEMTIPIID, TUTAR, ACIKLAMA, GIRISMIKTAR, GCKODID, HESAPBIRIMID, URUNID, KASAID, CARIID, CARIHRKTID, SILINDIID)
        VALUES (:kh, 1, 1, 'KH' || LPAD(:kh, 10, '0'), :tarih, :saat, IIF(:tip = 62, :fis, 0), :payment, 10,
            IIF(:tip = 62, 51, 23), :total, :text, :total, 1, 2, 15, 1, IIF(:tip = 62, NULL, :cari),
            IIF(:tip = 62, NULL, :ch), :binned);

        binned = IIF(MOD(i, 500) = 250, 1, 0);
        IF (MOD(i, 5) = 0) THEN BEGIN
            ch = GEN_ID(GEN_TBLCARIURUNHRKT_ID, 1);
            hh = GEN_ID(GEN_TBLBNKHSPURUNHRKT_ID, 1);
            INSERT INTO TBLCARIURUNHRKT (ID, DONEMID, CARIURUNID, HRKTKOD, TARIH, SAAT, STOKID, ISLEMTIPIID, GRAMI,
                ONCEKIGRAMI, BIRIMFIYAT, TUTAR, ACIKLAMA, BORCMIKTAR, GCKODID, HESAPBIRIMID, URUNID, CARIID, KASAID,
                KASAHRKTID, BNKHSPID, BNKHSPHRKTID, SILINDIID)
            VALUES (:ch, 1, balanceOf(:cari, 2), 'CH' || LPAD(:ch, 10, '0'), :tarih, :saat, 10, 34, :gram, :gram, 3000,
                :tutar, :text, :gram, 2, 1, 2, :cari, 0, 0, 1, :hh, :binned);
            INSERT INTO TBLBNKHSPURUNHRKT (ID, DONEMID, BNKHSPURUNID, HRKTKOD, TARIH, SAAT, STOKID, ISLEMTIPIID, TUTAR,
                ACIKLAMA, CIKISMIKTAR, GCKODID, HESAPBIRIMID, URUNID, BNKHSPID, CARIID, CARIHRKTID, SILINDIID)
            VALUES (:hh, 1, 1, 'HH' || LPAD(:hh, 10, '0'), :tarih, :saat, 10, 34, :tutar, :text, :tutar, 2, 2, 15, 1,
                :cari, :ch, :binned);
        END

        n = 0;
        WHILE (MOD(i, 10) = 0 AND n < 2) DO BEGIN
            ch = GEN_ID(GEN_TBLCARIURUNHRKT_ID, 1);
            other = MOD(cari - 1 + n, accounts) + 1;
            INSERT INTO TBLCARIURUNHRKT (ID, DONEMID, CARIURUNID, HRKTKOD, TARIH, SAAT, ISLEMTIPIID, GRAMI, ONCEKIGRAMI,
                ACIKLAMA, BORCMIKTAR, ALACAKMIKTAR, GCKODID, HESAPBIRIMID, URUNID, CARIID, CONVIRMANID, SILINDIID)
            VALUES (:ch, 1, balanceOf(:other, 3), 'CH' || LPAD(:ch, 10, '0'), :tarih, :saat, 14 + :n, 5, 5, 'Cari Virman',
                5 - 5 * :n, 5 * :n, 2 - :n, 1, 3, :other, :ch + 1 - 2 * :n, :binned);
            n = n + 1;
        END
        i = i + 1;
    END

    /* A tenth of the items is opened on the first day, ten to a voucher. The last five vouchers are on hold. */
    i = 0;
    WHILE (i < items / 100 + 5) DO BEGIN
        tip = IIF(i < items / 100, 9, 3);
        gc = IIF(tip = 9, 1, 2);
        n = IIF(tip = 9, 10, 2);
        fis = GEN_ID(GEN_TBLFIS_ID, 1);
        INSERT INTO TBLFIS (ID, DONEMID, CARIID, KOD, TARIH, SAAT, FISTIPIID, ACIKLAMA, FISDURUMID, GCKODID, FISTUTAR,
            FISTLHESAPLIID)
        VALUES (:fis, 1, IIF(:tip = 9, NULL, 1), 'FK' || LPAD(:fis, 10, '0'), CURRENT_DATE - IIF(:tip = 9, :days, 1),
            TIME '08:00' + :i, :tip, TRIM(IIF(:tip = 9, 'Stok Açılış Fişi', 'Cari Satış Fişi')), IIF(:tip = 9, 2, 4), :gc,
            :n * 15000, 0);
        INSERT INTO TBLFISHRKT (FISID, URUNID, STOKID, ONCEKISTOKID, ADETI, ONCEKIADETI, GRAMI, ONCEKIGRAMI, TOPMIKTAR,
            ONCEKITOPMIKTAR, BIRIMFIYAT, TUTAR, NETTUTAR, HESAPBIRIMID, GCKODID, URUNTIPIID)
        SELECT FIRST (:n) :fis, URUNID, ID, ID, 1, 1, 5, 5, 5, 5, 3000, 15000, 15000, 1, :gc, 1
        FROM TBLSTOK WHERE ID > 12 + :i * 10 ORDER BY TBLSTOK.ID;
        i = i + 1;
    END

    /* A note for every day, of which every fifth is still open. */
    i = 0;
    WHILE (i < days) DO BEGIN
        INSERT INTO TBLNOTLAR (UNVANSIRKET, BASTARIH, BASSAAT, BASNOTU, VADESI, AKTIFPASIFID)
        SELECT UNVANSIRKET, CURRENT_DATE - :i, TIME '10:00', 'Tamire bırakılan yüzük teslim edilecek',
               CURRENT_DATE - :i + 7, IIF(MOD(:i, 5) = 0, 1, 0)
        FROM TBLCARI WHERE ID = spread(:i, :accounts);
        i = i + 1;
    END

    /* The totals, from the rows above. */
    UPDATE TBLCARIURUN b SET
        BORC = (SELECT COALESCE(SUM(CAST(CAST(BORCMIKTAR AS NUMERIC(18, 4)) AS NUMERIC(18, 2))), 0)
                FROM TBLCARIURUNHRKT WHERE CARIURUNID = b.ID AND SILINDIID = 0),
        ALACAK = (SELECT COALESCE(SUM(CAST(CAST(ALACAKMIKTAR AS NUMERIC(18, 4)) AS NUMERIC(18, 2))), 0)
                  FROM TBLCARIURUNHRKT WHERE CARIURUNID = b.ID AND SILINDIID = 0);
    UPDATE TBLCARIURUN SET BAKIYE = ROUND(BORC - ALACAK, 2);
    SELECT SUM(CAST(GIRISMIKTAR AS NUMERIC(18, 2))) FROM TBLKASAURUNHRKT WHERE SILINDIID = 0 INTO total;
    SELECT SUM(CAST(CIKISMIKTAR AS NUMERIC(18, 2))) FROM TBLBNKHSPURUNHRKT WHERE SILINDIID = 0 INTO tutar;
    UPDATE TBLKASAURUN SET GIRIS = :total, KALAN = :total;
    UPDATE TBLBNKHSPURUN SET CIKIS = :tutar, KALAN = -:tutar;
    UPDATE TBLSTOK SET ADETGIRIS = :total, ADETCIKIS = :tutar, ADETKALAN = :total - :tutar WHERE ID = 10;
    UPDATE TBLSTOKURUN SET ADETGIRIS = :total, ADETCIKIS = :tutar, ADETKALAN = :total - :tutar WHERE ID = 15;
    FOR SELECT STOKID, URUNID, SUM((2 - GCKODID) * CAST(CAST(GRAMI AS NUMERIC(18, 4)) AS NUMERIC(18, 2))),
               SUM((GCKODID - 1) * CAST(CAST(GRAMI AS NUMERIC(18, 4)) AS NUMERIC(18, 2)))
        FROM TBLFISHRKT h WHERE SILINDIID = 0 AND (SELECT FISDURUMID FROM TBLFIS WHERE ID = h.FISID) <> 4
        GROUP BY STOKID, URUNID INTO stok, urun, total, tutar DO
        UPDATE TBLSTOK SET GRAMGIRIS = :total, GRAMCIKIS = :tutar, GRAMKALAN = :total - :tutar WHERE ID = :stok;
    FOR SELECT URUNID, SUM(CAST(GRAMGIRIS AS NUMERIC(18, 2))), SUM(CAST(GRAMCIKIS AS NUMERIC(18, 2)))
        FROM TBLSTOK GROUP BY URUNID INTO urun, total, tutar DO
        UPDATE TBLSTOKURUN SET GRAMGIRIS = :total, GRAMCIKIS = :tutar, GRAMKALAN = :total - :tutar WHERE ID = :urun;
END^
SET TERM ; ^
COMMIT;
