#include "shell/notes/Not.h"

#include "data/Posting.h"
#include "data/Sql.h"

namespace {

/// A moment needs both its date and its time.
Query notes(int apid, const QString& order)
{
    const QString ids = "SELECT ID FROM TBLNOTLAR n WHERE " + sql::aktifPasif("n") + " ORDER BY " + order;
    return {"SELECT n.ID, UNVANSIRKET, BASTARIH + BASSAAT AS BASTARIHSAAT, BASNOTU, "
            "SONUCTARIH + SONUCSAAT AS SONUCTARIHSAAT, SONUCNOTU, VADESI, AKTIFPASIFID FROM " +
                sql::inOrderOf(ids, "TBLNOTLAR", "n"),
            {{"APID", apid}}};
}

} // namespace

Query QryNotlar(int apid)
{
    return notes(apid, "ID");
}

Query QryNotMain()
{
    return notes(1, "VADESI DESC, ID");
}

Not loadNot(Reader& db, int id)
{
    const Record row = db.row("TBLNOTLAR", id);
    return {.id = id,
            .unvanSirket = row["UNVANSIRKET"].toString().trimmed(),
            .baslamaTarih = row["BASTARIH"].toDate(),
            .baslamaSaat = row["BASSAAT"].toTime(),
            .baslangicNotu = row["BASNOTU"].toString().trimmed(),
            .sonucTarih = row["SONUCTARIH"].toDate(),
            .sonucSaat = row["SONUCSAAT"].toTime(),
            .sonucNotu = row["SONUCNOTU"].toString().trimmed(),
            .vade = row["VADESI"].toDate(),
            .aktif = row["AKTIFPASIFID"] == 1};
}

int saveNot(Transaction& tx, const Not& note)
{
    return tx.save("TBLNOTLAR", note.id,
                   {{"UNVANSIRKET", note.unvanSirket},
                    {"BASTARIH", note.baslamaTarih},
                    {"BASSAAT", storedTime(note.baslamaSaat)},
                    {"BASNOTU", note.baslangicNotu},
                    {"SONUCTARIH", note.sonucTarih},
                    {"SONUCSAAT", storedTime(note.sonucSaat)},
                    {"SONUCNOTU", note.sonucNotu},
                    {"VADESI", note.vade},
                    {"AKTIFPASIFID", note.aktif}});
}
