// The voucher form's writes and prints. The form changes only after a commit, so a failure leaves it as it was.

#include "data/Posting.h"
#include "vouchers/FisReport.h"
#include "vouchers/uFisKayit.h"

namespace {

constexpr Changes binChanges = balanceChanges | Changed::Fis | Changed::Silinenler;

/// Nothing is written until the save; the row stands until then.
constexpr WriteKind binOnSave{Right::Sil, notices::Silindi, notices::Silinmedi,
                              "Satır, fiş kaydedildiğinde Geri Dönüşüm Kutusuna gönderilecektir; o zamana kadar "
                              "geçerlidir. Kaldırılsın mı?",
                              "Geri Dönüşüm Kutusu"};
/// A row that went to the bin on its own comes back, or goes, without its voucher.
constexpr WriteKind restoreRow{
    Right::GeriYukle, notices::Guncellendi, notices::Kaydedilmedi,
    "Satır fişine TEKRAR EKLENECEKTİR; fişin diğer satırları olduğu gibi kalır. EKLENSİN Mİ?", "Geri Yükleme"};
constexpr WriteKind eraseRow{Right::Sil, notices::Silindi, notices::Silinmedi,
                             "Satır SİSTEMDEN TAMAMEN SİLİNECEKTİR; fiş ve diğer satırları kalır. SİLİNSİN Mİ?",
                             "Sistemden Silme"};

/// The rows that the save keeps: those set aside leave with it.
std::vector<Record> standing(Grid* grid)
{
    std::vector<Record> rows = grid->records();
    std::erase_if(rows, [grid](const Record& row) { return grid->isAside(row["ID"].toInt()); });
    return rows;
}

} // namespace

FisInput TfrmFisKayit::readEditors() const
{
    return {.tipi = turu_->tipi,
            .cariId = txtSecilenCari->value(),
            .tarih = txtFisTarih->value(),
            .saat = txtFisSaat->value(),
            .aciklama = txtFisAciklama->value(),
            .evrakNo = txtFisNo->value(),
            .ilgiliNot = txtilgiliNot->value(),
            .vade = txtVadesi->value(),
            .beklemede = chkFisBeklemede->isChecked(),
            .tlAktar = chkCariHsbTLAktar->isChecked(),
            .karSifir = chkKariHesaplama->isChecked(),
            .lines = standing(grFisHrkt),
            .payments = standing(grTahOdm)};
}

void TfrmFisKayit::requireCurrent(Reader& db) const
{
    if (!isNew())
        requireAsLoaded(db, stored_,
                        mode() == Mode::Restore || mode() == Mode::Erase ? FisRows::Binned : FisRows::Live);
}

/// `work` returns the voucher's ID. The voucher is read in the same transaction: a later change by another station
/// must not pass for this window's own.
bool TfrmFisKayit::writeAndReread(const WriteKind& kind, Changes changes, const std::function<int(Transaction&)>& work)
{
    StoredFis written;
    if (runWrite(this, kind, changes, [&](Transaction& tx) { written = loadFis(tx, work(tx)); }) != Outcome::Done)
        return false;
    stored_ = std::move(written);
    EditKayitID = stored_.id();
    return true;
}

void TfrmFisKayit::writeAndClose(const WriteKind& kind, void (*write)(Transaction&, const StoredFis&))
{
    if (runWrite(this, kind, binChanges, [&](Transaction& tx) { write(tx, stored_); }) == Outcome::Done)
        close();
}

void TfrmFisKayit::barKaydetClick()
{
    const FisInput input = readEditors();
    try {
        checkFis(input);
    } catch (const LineRefusal& refusal) {
        grFisHrkt->setCurrentRow(refusal.line);
        grFisHrkt->setCurrentField("KASAID");
        throw;
    }
    if (!writeAndReread(isNew() ? writes::insert : writes::resave, balanceChanges | Changed::Fis,
                        [&](Transaction& tx) { return saveFis(tx, stored_, input); }))
        return;

    barCariSec->setEnabled(false);
    setControlEnabled(btnCariSec, false);
    showStatusBoxes();
    showRows();
}

void TfrmFisKayit::barHareketSilClick()
{
    const int row = grFisHrkt->currentRow();
    if (const int lineId = grFisHrkt->currentId()) {
        if (grFisHrkt->isAside(lineId))
            return setAsideUntilSave(grFisHrkt, lineId);
        DM->login.require(Right::Sil);
        requireNoPayments(grTahOdm->records());
        // The last saved line that makes room for new ones leaves with the save that brings them, and stays if the
        // window is closed without saving: a voucher is never left without a line.
        if (stored_.lines.size() == 1 && grFisHrkt->rowCount() > 1) {
            requireNoPayments(stored_.payments);
            return setAsideUntilSave(grFisHrkt, lineId);
        }
        const auto remove = [&](Transaction& tx) {
            binFisHrkt(tx, stored_, lineId);
            return id();
        };
        if (!writeAndReread(writes::erase, binChanges, remove))
            return;
        if (stored_.isBinned())
            close();
    }
    grFisHrkt->removeRecord(row);
}

/// A cash voucher is paid in full at every moment, so there a saved row leaves only with the save that replaces it;
/// closing the window without saving keeps it. Elsewhere the row goes to the bin at once.
void TfrmFisKayit::grTahOdmSilClick()
{
    const int row = grTahOdm->currentRow();
    const int paymentId = grTahOdm->currentId();
    const auto remove = [&](Transaction& tx) {
        binFisTahOdm(tx, stored_, paymentId);
        return id();
    };
    if (paymentId != 0 && !turu_->hasCari())
        return setAsideUntilSave(grTahOdm, paymentId);
    if (paymentId != 0 && !writeAndReread(writes::erase, balanceChanges | Changed::Silinenler, remove))
        return;
    grTahOdm->removeRecord(row);
}

/// The row stays in sight until the save takes it away; its button pressed again keeps it after all.
void TfrmFisKayit::setAsideUntilSave(Grid* grid, int id)
{
    const bool aside = !grid->isAside(id);
    if (aside && !confirm(this, binOnSave))
        return;
    grid->setAside(id, aside);
}

void TfrmFisKayit::barGeriYukleClick()
{
    writeAndClose(holdsSingleRow() ? restoreRow : writes::restore, restoreFis);
}

void TfrmFisKayit::barTamSilClick()
{
    writeAndClose(holdsSingleRow() ? eraseRow : writes::erase, eraseFis);
}

void TfrmFisKayit::barFisOnizleClick()
{
    if (isNew())
        throw Refusal("Fiş Kayıtlı Olmalıdır...");
    rpFisKayit(id()).preview(this);
}

void TfrmFisKayit::barFisYazdirClick()
{
    if (isNew())
        throw Refusal("Fiş Kayıtlı Olmaldır...");
    rpFisKayit(id()).print();
}
