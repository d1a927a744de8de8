/* Finds whatever is wrong in a set of books: every row of the result is one problem, and sound books give none.
   It is written from the shop's rules and shares nothing with the code that posts. */

/* The three ledgers side by side. */
WITH
movement AS (
    SELECT 'CARI' AS ledger, ID, CARIURUNID AS balanceId, CARIID AS ownerId, BORCMIKTAR AS plus, ALACAKMIKTAR AS minus,
           HRKTKOD, ISLEMTIPIID, FISID, FISTAHODMID, CONVIRMANID, STOKID, URUNID, HESAPBIRIMID, SILINDIID
    FROM TBLCARIURUNHRKT
    UNION ALL
    SELECT 'KASA', ID, KASAURUNID, KASAID, GIRISMIKTAR, CIKISMIKTAR,
           HRKTKOD, ISLEMTIPIID, FISID, FISTAHODMID, CONVIRMANID, STOKID, URUNID, HESAPBIRIMID, SILINDIID
    FROM TBLKASAURUNHRKT
    UNION ALL
    SELECT 'BANK', ID, BNKHSPURUNID, BNKHSPID, GIRISMIKTAR, CIKISMIKTAR,
           HRKTKOD, ISLEMTIPIID, FISID, FISTAHODMID, CONVIRMANID, STOKID, URUNID, HESAPBIRIMID, SILINDIID
    FROM TBLBNKHSPURUNHRKT
),
balance AS (
    SELECT 'CARI' AS ledger, b.ID, b.CARIID AS ownerId, o.ID AS owner, b.URUNID, BORC AS plus, ALACAK AS minus, BAKIYE AS rest
    FROM TBLCARIURUN b LEFT JOIN TBLCARI o ON o.ID = b.CARIID
    UNION ALL
    SELECT 'KASA', b.ID, b.KASAID, o.ID, b.URUNID, GIRIS, CIKIS, KALAN
    FROM TBLKASAURUN b LEFT JOIN TBLKASA o ON o.ID = b.KASAID
    UNION ALL
    SELECT 'BANK', b.ID, b.BNKHSPID, o.ID, b.URUNID, GIRIS, CIKIS, KALAN
    FROM TBLBNKHSPURUN b LEFT JOIN TBLBNKHSP o ON o.ID = b.BNKHSPID
),
/* What the live rows do to the stock counters. */
effect AS (
    SELECT h.STOKID, h.URUNID, h.HESAPBIRIMID AS unit,
           IIF(f.FISTIPIID IN (1, 4, 5, 7, 9, 61), 1, 0) AS isIn,
           IIF(f.FISTIPIID IN (7, 8), -1, 1) * IIF(h.HESAPBIRIMID = 1, h.GRAMI, h.ADETI) AS amount,
           IIF(f.FISTIPIID = 9 AND h.HESAPBIRIMID = 2, 1, 0) AS wholePieces
    FROM TBLFISHRKT h LEFT JOIN TBLFIS f ON f.ID = h.FISID
    WHERE h.SILINDIID = 0 AND f.FISDURUMID <> 4
    UNION ALL
    SELECT 10, 15, 2, IIF(f.FISTIPIID IN (2, 3, 62), 1, 0), p.TUTAR, 0
    FROM TBLFISTAHODM p LEFT JOIN TBLFIS f ON f.ID = p.FISID
    WHERE p.SILINDIID = 0 AND p.ISLEMTIPIID BETWEEN 51 AND 56 AND f.FISDURUMID <> 4 AND f.FISTIPIID IN (1, 2, 3, 4, 61, 62)
    UNION ALL
    SELECT STOKID, URUNID, IIF(ISLEMTIPIID IN (26, 38), HESAPBIRIMID, 2), IIF(ISLEMTIPIID IN (22, 24, 32, 34, 36), 0, 1),
           plus + minus, 0
    FROM movement
    WHERE SILINDIID = 0 AND ledger <> 'CARI' AND ISLEMTIPIID IN (21, 22, 23, 24, 26, 31, 32, 33, 34, 35, 36, 38)
),
/* A stock opening counts whole pieces, and an exact half goes to the even neighbour; money is counted to the cent. */
counted AS (
    SELECT STOKID, URUNID, unit, isIn,
           CASE WHEN wholePieces = 0 THEN ROUND(amount, 2)
                WHEN ABS(amount - TRUNC(amount)) = 0.5 THEN 2 * ROUND(amount / 2, 0)
                ELSE ROUND(amount, 0) END AS amount
    FROM (SELECT STOKID, URUNID, unit, isIn, wholePieces, CAST(amount AS NUMERIC(18, 4)) AS amount FROM effect)
),
counter AS (
    SELECT 'item' AS kind, ID, 1 AS unit, GRAMGIRIS AS plus, GRAMCIKIS AS minus, GRAMKALAN AS rest FROM TBLSTOK
    UNION ALL SELECT 'item', ID, 2, ADETGIRIS, ADETCIKIS, ADETKALAN FROM TBLSTOK
    UNION ALL SELECT 'group', ID, 1, GRAMGIRIS, GRAMCIKIS, GRAMKALAN FROM TBLSTOKURUN
    UNION ALL SELECT 'group', ID, 2, ADETGIRIS, ADETCIKIS, ADETKALAN FROM TBLSTOKURUN
),
/* The movements that each voucher's rows call for, counted +1, and those that are there, counted -1. */
voucherMovement AS (
    SELECT h.FISID, 'CARI' AS ledger, h.CARIURUNHRKTID AS link, h.TOPMIKTAR AS amount, 1 AS n
    FROM TBLFISHRKT h LEFT JOIN TBLFIS f ON f.ID = h.FISID
    WHERE h.SILINDIID = 0 AND f.FISDURUMID <> 4 AND f.FISTIPIID <= 8 AND COALESCE(f.FISTLHESAPLIID, 0) = 0
    UNION ALL
    SELECT h.FISID, IIF(h.KASAID > 0, 'KASA', 'BANK'), IIF(h.KASAID > 0, h.KASAURUNHRKTID, h.BNKHSPURUNHRKTID), h.TOPMIKTAR, 1
    FROM TBLFISHRKT h LEFT JOIN TBLFIS f ON f.ID = h.FISID
    WHERE h.SILINDIID = 0 AND f.FISDURUMID <> 4 AND h.URUNTIPIID = 2 AND (h.KASAID > 0 OR h.BNKHSPID > 0)
    UNION ALL
    SELECT ID, 'CARI', FISTLCARIHRKTID, NULL, 1 FROM TBLFIS WHERE SILINDIID = 0 AND FISTLHESAPLIID = 1
    UNION ALL
    SELECT FISID, IIF(ISLEMTIPIID <= 52, 'KASA', 'BANK'), -ID, TUTAR, 1
    FROM TBLFISTAHODM WHERE SILINDIID = 0 AND ISLEMTIPIID BETWEEN 51 AND 56
    UNION ALL
    SELECT p.FISID, 'CARI', -p.ID, IIF(p.HESAPBIRIMID = 1, p.GRAMI, p.ADETI), 1
    FROM TBLFISTAHODM p LEFT JOIN TBLFIS f ON f.ID = p.FISID
    WHERE p.SILINDIID = 0 AND p.ISLEMTIPIID BETWEEN 51 AND 56 AND f.FISTIPIID <= 4
    UNION ALL
    SELECT FISID, ledger, IIF(FISTAHODMID > 0, -FISTAHODMID, ID), plus + minus, -1
    FROM movement WHERE SILINDIID = 0 AND FISID <> 0
),
/* Each half of a transfer, a collection or a payment, with the half that it names. */
half AS (
    SELECT ledger, ID, SILINDIID, CONVIRMANID AS otherId,
           IIF(ISLEMTIPIID IN (27, 39), IIF(ledger = 'KASA', 'BANK', 'KASA'), ledger) AS otherLedger, plus - minus AS net
    FROM movement WHERE ISLEMTIPIID IN (14, 15, 25, 27, 28, 37, 39, 40)
    UNION ALL
    SELECT 'CARI', ID, SILINDIID, IIF(ISLEMTIPIID <= 24, KASAHRKTID, BNKHSPHRKTID), IIF(ISLEMTIPIID <= 24, 'KASA', 'BANK'), 0
    FROM TBLCARIURUNHRKT WHERE ISLEMTIPIID IN (23, 24, 33, 34, 35, 36)
    UNION ALL
    SELECT 'KASA', ID, SILINDIID, CARIHRKTID, 'CARI', 0 FROM TBLKASAURUNHRKT WHERE ISLEMTIPIID IN (23, 24)
    UNION ALL
    SELECT 'BANK', ID, SILINDIID, CARIHRKTID, 'CARI', 0 FROM TBLBNKHSPURUNHRKT WHERE ISLEMTIPIID IN (33, 34, 35, 36)
),
/* Each live voucher's header beside what its live rows add up to. */
header AS (
    SELECT f.ID, f.FISTIPIID AS tipi, f.FISDURUMID AS durum, COALESCE(f.FISTLHESAPLIID, 0) AS inLira,
           f.KARSIFIRID AS zeroed, CAST(COALESCE(f.FISTUTAR, 0) AS NUMERIC(18, 4)) AS total,
           CAST(f.KAZANCTUTAR AS NUMERIC(18, 4)) AS profit,
           (SELECT COALESCE(ROUND(SUM(CAST(h.NETTUTAR AS NUMERIC(18, 4))), 2), 0)
            FROM TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID = 0) AS lines,
           (SELECT COALESCE(ROUND(SUM(CAST(COALESCE(h.KAZANCTUTAR, 0) AS NUMERIC(18, 4))), 2), 0)
            FROM TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID = 0) AS earned,
           (SELECT COALESCE(ROUND(SUM(CAST(p.TUTAR AS NUMERIC(18, 4))), 2), 0)
            FROM TBLFISTAHODM p WHERE p.FISID = f.ID AND p.SILINDIID = 0) AS paid,
           (SELECT COUNT(*) FROM TBLFISTAHODM p WHERE p.FISID = f.ID AND p.SILINDIID = 0) AS payments,
           (SELECT CAST(m.BORCMIKTAR + m.ALACAKMIKTAR AS NUMERIC(18, 4))
            FROM TBLCARIURUNHRKT m WHERE m.ID = f.FISTLCARIHRKTID AND m.SILINDIID = 0) AS transferred
    FROM TBLFIS f WHERE f.SILINDIID = 0 AND f.FISTIPIID <> 9
),
code AS (
    SELECT HRKTKOD AS code, IIF(ISLEMTIPIID IN (11, 26, 38), 'opening of ' || ownerId, ledger || ID) AS holder FROM movement
    UNION ALL SELECT KOD, ID FROM TBLFIS
    UNION ALL SELECT KOD, ID FROM TBLCARI
    UNION ALL SELECT KOD, ID FROM TBLSTOK
    UNION ALL SELECT KOD, ID FROM TBLSTOKURUN
    UNION ALL SELECT KASAKOD, ID FROM TBLKASA
    UNION ALL SELECT BNKHSPKOD, ID FROM TBLBNKHSP
),
problem (text) AS (
    SELECT 'wrong balance: ' || ledger || ' ' || ID
    FROM (SELECT ledger, ID, CAST(plus AS NUMERIC(18, 4)) AS plus, CAST(minus AS NUMERIC(18, 4)) AS minus,
                 CAST(rest AS NUMERIC(18, 4)) AS rest FROM balance
          UNION ALL
          SELECT ledger, balanceId, -ROUND(CAST(plus AS NUMERIC(18, 4)), 2), -ROUND(CAST(minus AS NUMERIC(18, 4)), 2),
                 ROUND(CAST(minus AS NUMERIC(18, 4)), 2) - ROUND(CAST(plus AS NUMERIC(18, 4)), 2)
          FROM movement WHERE SILINDIID = 0)
    GROUP BY ledger, ID HAVING SUM(plus) <> 0 OR SUM(minus) <> 0 OR SUM(rest) <> 0

    UNION ALL
    SELECT 'wrong counter: ' || TRIM(kind) || ' ' || ID || ' unit ' || unit
    FROM (SELECT kind, ID, unit, CAST(plus AS NUMERIC(18, 4)) AS plus, CAST(minus AS NUMERIC(18, 4)) AS minus,
                 CAST(rest AS NUMERIC(18, 4)) AS rest FROM counter
          UNION ALL
          SELECT 'item', STOKID, unit, -isIn * amount, (isIn - 1) * amount, (1 - 2 * isIn) * amount FROM counted
          UNION ALL
          SELECT 'group', URUNID, unit, -isIn * amount, (isIn - 1) * amount, (1 - 2 * isIn) * amount FROM counted)
    GROUP BY kind, ID, unit HAVING SUM(plus) <> 0 OR SUM(minus) <> 0 OR SUM(rest) <> 0

    UNION ALL
    SELECT 'movement without a balance row of its owner: ' || ledger || ' row ' || ID
    FROM (SELECT ledger, ID, ownerId, 1 AS present FROM balance
          UNION ALL SELECT ledger, balanceId, ownerId, 0 FROM movement)
    GROUP BY ledger, ID, ownerId HAVING MAX(present) = 0

    UNION ALL
    SELECT 'orphaned balance row: ' || b.ledger || ' ' || b.ID
    FROM balance b LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID WHERE b.owner IS NULL OR u.ID IS NULL

    UNION ALL
    SELECT 'orphaned or half-binned line: ' || h.ID
    FROM TBLFISHRKT h LEFT JOIN TBLFIS f ON f.ID = h.FISID LEFT JOIN TBLSTOK s ON s.ID = h.STOKID
    WHERE f.ID IS NULL OR s.ID IS NULL OR f.SILINDIID > h.SILINDIID

    UNION ALL
    SELECT 'orphaned or half-binned payment: ' || p.ID
    FROM TBLFISTAHODM p LEFT JOIN TBLFIS f ON f.ID = p.FISID WHERE f.ID IS NULL OR f.SILINDIID > p.SILINDIID

    /* A live voucher has a live line, and one in the recycle bin took at least its last line there. */
    UNION ALL
    SELECT 'orphaned voucher: ' || f.ID
    FROM TBLFIS f LEFT JOIN TBLCARI c ON c.ID = f.CARIID
    WHERE (f.CARIID > 0 AND c.ID IS NULL)
       OR NOT EXISTS (SELECT 1 FROM TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID + 0 = f.SILINDIID)

    UNION ALL
    SELECT 'orphaned movement: ' || m.ledger || ' ' || m.ID
    FROM movement m LEFT JOIN TBLFIS f ON f.ID = m.FISID LEFT JOIN TBLFISTAHODM p ON p.ID = m.FISTAHODMID
    WHERE (m.FISID <> 0 AND f.ID IS NULL) OR (m.FISTAHODMID > 0 AND p.ID IS NULL)
       OR (m.FISID <> 0 AND m.SILINDIID = 1 AND p.ID IS NULL
           AND NOT (m.ledger = 'CARI' AND m.ID = COALESCE(f.FISTLCARIHRKTID, 0))
           AND NOT EXISTS (SELECT 1 FROM TBLFISHRKT h WHERE h.FISID = m.FISID AND m.ID =
               DECODE(m.ledger, 'CARI', h.CARIURUNHRKTID, 'KASA', h.KASAURUNHRKTID, h.BNKHSPURUNHRKTID)))

    UNION ALL
    SELECT 'voucher and movement disagree: voucher ' || FISID || ' ' || ledger || ' ' || COALESCE(link, 0)
    FROM voucherMovement GROUP BY FISID, ledger, link
    HAVING SUM(n) <> 0 OR MIN(CAST(amount AS NUMERIC(18, 4))) <> MAX(CAST(amount AS NUMERIC(18, 4)))

    UNION ALL
    SELECT 'broken pair: ' || ledger || ' ' || ID
    FROM (SELECT ledger, ID, otherLedger, otherId, SILINDIID, net, 1 AS n FROM half
          UNION ALL SELECT otherLedger, COALESCE(otherId, 0), ledger, ID, SILINDIID, net, -1 FROM half)
    GROUP BY ledger, ID, otherLedger, otherId, SILINDIID HAVING SUM(n) <> 0 OR SUM(net) <> 0

    /* The status follows the payments as the save sets it; on hold nothing is paid, and a cash voucher is paid in full. */
    UNION ALL
    SELECT 'wrong header: voucher ' || ID || ' ' ||
           CASE WHEN total <> lines THEN 'total'
                WHEN profit <> IIF(zeroed = 1, 0, earned) THEN 'profit'
                WHEN durum = 4 AND (tipi IN (61, 62) OR inLira = 1 OR payments > 0) THEN 'on hold'
                WHEN durum <> 4 AND durum <> IIF(paid <> 0 AND paid = total, 2, IIF(paid > 0, 3, 1)) THEN 'status'
                WHEN paid > total THEN 'overpaid'
                WHEN tipi IN (61, 62) AND paid <> total THEN 'cash not paid in full'
                ELSE 'lira transfer' END
    FROM header
    WHERE total <> lines OR profit <> IIF(zeroed = 1, 0, earned)
       OR (durum = 4 AND (tipi IN (61, 62) OR inLira = 1 OR payments > 0))
       OR (durum <> 4 AND durum <> IIF(paid <> 0 AND paid = total, 2, IIF(paid > 0, 3, 1)))
       OR paid > total OR (tipi IN (61, 62) AND paid <> total)
       OR (inLira = 1 AND (transferred IS NULL OR transferred <> total))

    UNION ALL
    SELECT 'duplicate code: ' || COALESCE(code, 'none')
    FROM (SELECT CAST(code AS VARCHAR(20) CHARACTER SET ASCII) AS code, CAST(holder AS VARCHAR(24) CHARACTER SET ASCII) AS holder
          FROM code)
    GROUP BY code HAVING MIN(holder) <> MAX(holder) OR code IS NULL

    /* A movement is filed under the product group of the balance row that it moves. */
    UNION ALL
    SELECT 'movement in another product group than its balance row: ' || ledger || ' row ' || ID
    FROM (SELECT ledger, ID, URUNID FROM balance UNION ALL SELECT ledger, balanceId, COALESCE(URUNID, 0) FROM movement)
    GROUP BY ledger, ID HAVING MIN(URUNID) <> MAX(URUNID)
)
SELECT CAST(text AS VARCHAR(100)) AS problem FROM problem;
