#pragma once

#include "ui/Grid.h"
#include "ui/LookupEdit.h"
#include "ui/Pages.h"
#include "ui/RecordForm.h"
#include "vouchers/Fis.h"

/// The one window in which every voucher is entered, edited, sent to the recycle bin, restored or deleted for good.
/// Its layout and views are in uFisKayit.cpp, its two grids in FisKayitGrids.cpp, its writes in FisKayitCommands.cpp.
class TfrmFisKayit : public RecordForm {
    Q_OBJECT
public:
    /// The type and the account are those of a new voucher; a saved one brings its own.
    /// `binEntry` is what the restore and final-delete views hold.
    explicit TfrmFisKayit(FisTipi tipi = FisTipi::Satis, int cariId = 0, BinEntry binEntry = {});

    /// For an opener that shows a saved consignment without its labour, as a new one is shown.
    void hideEmanetIscilik();

protected:
    void load() override;
    void requireCurrent(Reader& db) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout and views
    void addCommands();
    QLayout* makeHeader();
    QLayout* makeBottom();
    void showInput(const FisInput& input);
    void showKind();
    void showCommands();
    void unlockMoment(bool unlocked);
    void showStatusBoxes();
    void setControlEnabled(QWidget* control, bool enabled);
    void barCariSecClick();

    // Lines and payment rows
    void setUpFisHrkt();
    void setUpTahOdm();
    void showRows();
    void showTotals();
    void showState();
    void setAsideUntilSave(Grid* grid, int id);
    void postLine(Record& line, const std::string& field);
    bool steerEnter(const std::string& field);
    void appendLine(const Record& stok);
    void txtBarKareKodKeyPress();
    void catchStrayScans();
    void barStokSecClick();
    void addPayment(TahOdmTuru::Means means);

    // Writes and prints
    FisInput readEditors() const;
    void barKaydetClick();
    void barHareketSilClick();
    void grTahOdmSilClick();
    void barGeriYukleClick();
    void barTamSilClick();
    /// Whether the window holds a row of the bin that was removed from its voucher on its own.
    bool holdsSingleRow() const { return binEntry_.kind == BinEntry::Line || binEntry_.kind == BinEntry::Payment; }
    bool writeAndReread(const WriteKind& kind, Changes changes, const std::function<int(Transaction&)>& work);
    void writeAndClose(const WriteKind& kind, void (*write)(Transaction&, const StoredFis&));
    void barFisOnizleClick();
    void barFisYazdirClick();

    const FisTuru* turu_;
    /// The voucher as this window last read it.
    StoredFis stored_;
    BinEntry binEntry_;
    bool enterMovesOn_ = true;
    /// The line being edited, with what had been typed into it, as it was before keys that may turn out to be a scan.
    std::optional<Record> lineBeforeScan_;

    std::vector<QAction*> editingCommands_;
    std::vector<QAction*> paymentCommands_;
    QAction* barCariSec;

    TextEdit* txtIslemTipi = kindLabel("txtIslemTipi");
    TextEdit* txtFisKod = new TextEdit("txtFisKod", 20, TextEdit::ReadOnly);
    DateEdit* txtFisTarih = new DateEdit("txtFisTarih");
    TimeEdit* txtFisSaat = new TimeEdit("txtFisSaat");
    QCheckBox* chkFisBeklemede = checkBox("chkFisBeklemede", "Fişi Beklemeye Al");
    QCheckBox* chkCariHsbTLAktar = checkBox("chkCariHsbTLAktar", "Cari Hesaba TL Olarak Aktar");
    TextEdit* txtFisAciklama = new TextEdit("txtFisAciklama", 150);
    LookupEdit* txtSecilenCari;
    QPushButton* btnCariSec;
    QWidget* lytSecilenCari;

    /// What the rows in sight will become: those that leave with the save, or the one of the bin's entry.
    QLabel* lblDurum = new QLabel;
    TextEdit* txtBarKareKod = new TextEdit("txtBarKareKod", 200);
    Grid* grFisHrkt = new Grid("grFisHrkt", Grid::Navigator);

    Pages* pcFisAltBolum = new Pages("pcFisAltBolum", 150);
    QLabel* lblTahOdmBaslik = lay::heading("Tahsilat /Ödeme", "lblTahOdmBaslik");
    Grid* grTahOdm = new Grid("grTahOdm", Grid::Navigator);
    QWidget* tsFisDetay;
    MemoEdit* txtilgiliNot = new MemoEdit("txtilgiliNot", 195);
    TextEdit* txtFisNo = new TextEdit("txtFisNo", 20);
    DateEdit* txtVadesi = new DateEdit("txtVadesi");
    NumberEdit* txtKazancTutar = new NumberEdit("txtKazancTutar", formats::money);
    QCheckBox* chkKariHesaplama = checkBox("chkKariHesaplama", "Karı Sıfırla");
    QWidget* lytKazancTutar;

    NumberEdit* txtFisTutari = totalBox("txtFisTutari");
    NumberEdit* txtTahOdmTutari = totalBox("txtTahOdmTutari");
    NumberEdit* txtKalanTutar = totalBox("txtKalanTutar");
    QGroupBox* gbTahOdmTutar;
    QWidget* totals_;
};
