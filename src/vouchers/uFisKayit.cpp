/*
 * Builds the window for one voucher and fits it to the voucher's type and to the mode it is opened
 * in. The constructor lays out commands, grids and fields once; load then fills them, either with
 * the defaults of a new voucher or from the stored one, and hides what type and mode do not need.
 * turu_ drives most of these choices and is set again in load, because a stored voucher brings its
 * own type. Tick boxes and payment commands depend on each other through showStatusBoxes. The
 * focus is led back to the barcode box, where scans are expected.
 */
#include "vouchers/uFisKayit.h"

#include "data/Queries.h"
#include "masterdata/cari/uCariSec.h"

#include <QFocusEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

/// Each is offered on the toolbar, above the payment grid and in its navigator.
struct PaymentCommand {
    TahOdmTuru::Means means;
    // makeBottom finds the toolbar action by this name, so it has to be unique among the window's
    // actions.
    const char* name;
    const char* caption;
    // Used together with Shift, so the cash command answers to Shift+F1.
    Qt::Key key;
    const char* buttonName;
    const char* buttonCaption;
    const char* navigatorHint;
    const char* icon;
};

// clang-format off
constexpr PaymentCommand paymentCommands[] = {
    {TahOdmTuru::Kasa,       "barKasaIslem",  "Kasa",        Qt::Key_F1, "cxButton1", "Kasa",    "Kasa",       "view-financial-account-cash"},
    {TahOdmTuru::Banka,      "barHesapIslem", "Banka",       Qt::Key_F2, "cxButton2", "Banka",   "Banka Eft",  "view-bank"},
    {TahOdmTuru::KrediKarti, "barKKartIslem", "Kredi Kartı", Qt::Key_F3, "cxButton3", "K.Kartı", "Kredi Kart", "view-financial-account-credit-card"},
};
// clang-format on

} // namespace

TfrmFisKayit::TfrmFisKayit(FisTipi tipi, int cariId, BinEntry binEntry)
    : RecordForm("frmFisKayit", "Fiş Kayıt"), turu_(&FisTuru::of(tipi)), binEntry_(binEntry),
      txtSecilenCari(new LookupEdit("txtSecilenCari", QryCariList({}), "UNVANSIRKET"))
{
    // Has to run before makeBottom, which looks up the payment actions created here.
    addCommands();
    setUpFisHrkt();
    setUpTahOdm();
    txtSecilenCari->setLocked(true);
    // The profit is the lines' own, or none with "Karı Sıfırla": a typed figure would not follow the lines.
    txtKazancTutar->setReadOnly(true);
    // load reads this value back for a new voucher, so the account has to be in the field by then.
    // A cash voucher has none and gets 0.
    txtSecilenCari->setValue(turu_->hasCari() ? cariId : 0);

    lblDurum->setObjectName("lblDurum");
    lblDurum->setProperty("caution", true);
    lblDurum->setWordWrap(true);
    lblDurum->hide();
    txtBarKareKod->onEnter = [this] { txtBarKareKodKeyPress(); };
    // Lets eventFilter empty the box when it gets the focus.
    txtBarKareKod->installEventFilter(this);
    catchStrayScans();
    QPushButton* btnStoklar = button("btnStoklar", "Stok Ekle", "list-add", [this] { barStokSecClick(); });
    // The way from the barcode box leads straight to the quantity of the line just scanned.
    btnStoklar->setFocusPolicy(Qt::NoFocus);

    setContent(lay::column({
        makeHeader(),
        lay::row({lay::heading("Barkod", "lblBarKod"), lay::grow(txtBarKareKod), btnStoklar, lay::space}),
        lay::grow(grFisHrkt),
        lblDurum,
        makeBottom(),
    }));
    resize(1070, 700);
}

// Sorts the commands into groups that showCommands later shows or hides: editing commands by mode,
// payment commands by mode and type, and the account command on its own because it depends on
// whether the type has an account.
void TfrmFisKayit::addCommands()
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { writeAndClose(writes::bin, binFis); }, "Fişi Sil")->setShortcut(Qt::Key_Delete);
    addRestoreCommand([this] { barGeriYukleClick(); });
    addEraseCommand([this] { barTamSilClick(); });

    // The separators are kept in the groups too, so that a hidden group leaves no stray line on
    // the toolbar.
    editingCommands_ = {
        toolBar()->addSeparator(),
        addCommand(
            "barStokSec", "Stoklar", "view-list-details", [this] { barStokSecClick(); }, Qt::Key_F9),
    };
    barCariSec = addCommand(
        "barCariSec", "Cariler", "im-user", [this] { barCariSecClick(); }, Qt::Key_F11);
    paymentCommands_ = {toolBar()->addSeparator()};
    for (const PaymentCommand& command : paymentCommands) {
        // Capturing the table row by reference is sound because paymentCommands lasts as long as
        // the program, well beyond this loop.
        paymentCommands_.push_back(addCommand(
            command.name, command.caption, command.icon, [this, &command] { addPayment(command.means); },
            Qt::SHIFT | command.key));
    }
    editingCommands_.insert(
        editingCommands_.end(),
        {toolBar()->addSeparator(),
         addCommand("barFisOnizle", "Önizle", "document-print-preview", [this] { barFisOnizleClick(); }),
         addCommand(
             "barFisYazdir", "Yazdır", "document-print", [this] { barFisYazdirClick(); }, Qt::CTRL | Qt::Key_P)});
    addCloseCommand();
}

QLayout* TfrmFisKayit::makeHeader()
{
    QCheckBox* chkAktifPasif = checkBox("chkAktifPasif", "Aktif");
    // This box only unlocks date and time.
    connect(chkAktifPasif, &QCheckBox::toggled, this, &TfrmFisKayit::unlockMoment);
    // toggled reports changes only, so the fields are locked here once by hand.
    unlockMoment(false);
    // clicked answers the user alone; the setChecked calls in showInput do not raise it, which is
    // why load calls showStatusBoxes itself.
    for (QCheckBox* box : {chkFisBeklemede, chkCariHsbTLAktar})
        on(box, &QCheckBox::clicked, [this] { showStatusBoxes(); });

    txtIslemTipi->setFixedWidth(190);
    txtFisKod->setFixedWidth(120);
    btnCariSec = button("btnCariSec", "Cari Seç", "im-user", [this] { barCariSecClick(); });
    btnCariSec->setToolTip("Cari Seç F11");
    lytSecilenCari = lay::labelled("Cari", lay::row({lay::grow(txtSecilenCari), btnCariSec}), "lytSecilenCari");
    return lay::column({
        lay::row({txtIslemTipi, lay::labelled("Fiş Kodu", txtFisKod), lay::labelled("Tarih", txtFisTarih),
                  lay::labelled("Saat", txtFisSaat), chkAktifPasif, lay::space, chkFisBeklemede, chkCariHsbTLAktar}),
        lay::row({lay::grow(lay::labelled("Açıklama", txtFisAciklama)), lay::grow(lytSecilenCari)}),
    });
}

QLayout* TfrmFisKayit::makeBottom()
{
    std::vector<lay::Item> buttons;
    for (const PaymentCommand& command : paymentCommands) {
        // The buttons of the page are the toolbar's command, and can be used only when it can.
        auto* action = findChild<QAction*>(command.name);
        // Triggering the action, not calling addPayment directly, keeps the rules in one place: a
        // disabled action ignores the trigger.
        const auto pay = [action] { action->trigger(); };
        QPushButton* onPage = button(command.buttonName, command.buttonCaption, command.icon, pay);
        QToolButton* onNavigator = grTahOdm->addNavigatorButton(command.icon, command.navigatorHint, pay);
        // Only changes are passed on, so the buttons must be connected before load first lets
        // showStatusBoxes disable an action.
        for (QWidget* relay : std::initializer_list<QWidget*>{onPage, onNavigator})
            connect(action, &QAction::enabledChanged, relay, &QWidget::setEnabled);
        buttons.push_back(onPage);
    }
    // Must stay the first page: showKind renames or disables it by index 0.
    pcFisAltBolum->addPage(
        "tsFisAlisSatis", "Tahsilat /Ödeme",
        lay::column({lay::row({lay::row(buttons), lay::space, lblTahOdmBaslik}), lay::grow(grTahOdm)}));
    lytKazancTutar =
        lay::panel(lay::row({lay::labelled("Fişin Karı", txtKazancTutar), chkKariHesaplama}), "lytKazancTutar");
    tsFisDetay = pcFisAltBolum->addPage(
        "tsFisDetay", "Fiş Detay",
        lay::column({
            lay::fields({
                {"İlgili Not", txtilgiliNot},
                {"Fiş No", lay::row({txtFisNo, lay::labelled("Vadesi", txtVadesi), lay::space, lytKazancTutar})},
            }),
            lay::space,
        }));
    pcFisAltBolum->setFixedHeight(265);

    gbTahOdmTutar = lay::group("TahOdm Tutarı", lay::row({txtTahOdmTutari}), "gbTahOdmTutar");
    // One panel holds all three totals, so that showKind and showCommands can hide them with a
    // single call.
    totals_ = lay::panel(lay::column({lay::group("Fiş Tutarı", lay::row({txtFisTutari}), "gbFisTutar"), gbTahOdmTutar,
                                      lay::group("Kalan Tutar", lay::row({txtKalanTutar}), "gbKalanTutar")}));
    totals_->setFixedWidth(240);
    return lay::row({lay::grow(pcFisAltBolum), totals_});
}

// The order counts: turu_ must be right before the captions and showKind use it, and the tick
// boxes must be filled before showStatusBoxes reads them.
void TfrmFisKayit::load()
{
    if (isNew()) {
        showInput({.cariId = txtSecilenCari->value(),
                   .tarih = QDate::currentDate(),
                   .saat = QTime::currentTime(),
                   .aciklama = turu_->description});
    } else {
        // Restoring and final deletion work on rows in the bin; the other modes load the live
        // ones.
        const bool inBin = mode() == Mode::Restore || mode() == Mode::Erase;
        // The final-delete view shows every row that its command takes.
        stored_ = loadFis(DM->db, id(), inBin ? FisRows::Binned : FisRows::Live,
                          mode() == Mode::Erase ? erasedWith(binEntry_) : binEntry_);
        const FisInput input = FisInput::of(stored_);
        turu_ = &FisTuru::of(input.tipi);
        showInput(input);
    }
    showStatusBoxes();
    setCaptions(turu_->newCaption, "FİŞ KAYIT");
    showRows();
    showState();
    showKind();
    showCommands();
    // Comes last, when the steps above have settled which controls are shown and enabled.
    txtBarKareKod->setFocus();
}

void TfrmFisKayit::showInput(const FisInput& input)
{
    txtSecilenCari->setValue(input.cariId);
    txtFisTarih->setValue(input.tarih);
    // A time of 00:00 is stored as none.
    txtFisSaat->setValue(input.saat.isValid() ? input.saat : QTime(0, 0));
    txtFisAciklama->setText(input.aciklama);
    txtFisNo->setText(input.evrakNo);
    txtilgiliNot->setText(input.ilgiliNot);
    txtVadesi->setValue(input.vade);
    chkFisBeklemede->setChecked(input.beklemede);
    chkCariHsbTLAktar->setChecked(input.tlAktar);
    chkKariHesaplama->setChecked(input.karSifir);
}

/// Leaves out what the voucher's type has no use for.
void TfrmFisKayit::showKind()
{
    txtIslemTipi->setText(turu_->name);
    lytSecilenCari->setHidden(!turu_->hasCari());
    for (QCheckBox* box : {chkFisBeklemede, chkCariHsbTLAktar})
        box->setHidden(turu_->family != FisTuru::Cari);
    // vtFisHrktBeforePost works out a profit only for types with sale prices, so other types have
    // nothing to show in these columns.
    for (const char* field : {"ALISFIYAT", "KAZANCTUTAR"})
        grFisHrkt->setColumnVisible(field, turu_->prices == FisTuru::SatisPrices);

    if (turu_->hasPayments()) {
        // Money runs against the goods: a sale sends goods out and collects, while a purchase
        // takes goods in and pays.
        const bool collects = turu_->moneyDirection() == GCKod::Giris;
        lblTahOdmBaslik->setText(collects ? "Tahsilatlar" : "Ödemeler");
        gbTahOdmTutar->setTitle(collects ? "Toplam Tahsilat" : "Toplam Ödeme");
        if (isNew())
            pcFisAltBolum->setTabText(0, lblTahOdmBaslik->text());
        // What follows is for consignments only, the one family without payments.
        return;
    }
    for (const char* field : {"BIRIMFIYAT", "TUTAR"})
        grFisHrkt->setColumnVisible(field, false);
    // Only a new consignment drops the labour column at this point; for a stored one showKind
    // leaves it as it is.
    if (isNew())
        hideEmanetIscilik();
    grFisHrkt->setFooterVisible(false);
    totals_->hide();
    lytKazancTutar->hide();
    // Chosen before the payment page is disabled, so that the visible page is not left to the tab
    // widget's own choice.
    pcFisAltBolum->setCurrentWidget(tsFisDetay);
    pcFisAltBolum->setTabEnabled(0, false);
    pcFisAltBolum->tabBar()->hide();
    pcFisAltBolum->setFixedHeight(130);
}

void TfrmFisKayit::hideEmanetIscilik()
{
    if (turu_->family == FisTuru::Emanet)
        grFisHrkt->setColumnVisible("ISCILIK", false);
}

void TfrmFisKayit::showCommands()
{
    const bool editing = mode() == Mode::New || mode() == Mode::Edit;
    for (QAction* command : editingCommands_)
        command->setVisible(editing);
    // Visibility follows mode and type here, while showStatusBoxes decides separately whether a
    // visible command can be used.
    for (QAction* command : paymentCommands_)
        command->setVisible(editing && turu_->hasPayments());
    barCariSec->setVisible(editing && turu_->hasCari());
    // A row that went to the bin alone says nothing of what its voucher is worth or owes.
    if (holdsSingleRow())
        totals_->hide();
    for (Grid* grid : {grFisHrkt, grTahOdm})
        grid->setColumnVisible("Sil", editing);
}

void TfrmFisKayit::unlockMoment(bool unlocked)
{
    txtFisTarih->setLocked(!unlocked);
    txtFisSaat->setLocked(!unlocked);
}

/// A ticked box rules out the other one and the payments. A posted voucher cannot go back on hold, and the transfer
/// in lira is chosen by the first save.
void TfrmFisKayit::showStatusBoxes()
{
    const bool onHold = chkFisBeklemede->isChecked();
    const bool inLira = chkCariHsbTLAktar->isChecked();
    // For a stored voucher this asks what was saved and not what is ticked now, so a hold that was
    // unticked by mistake can be ticked again until the voucher is saved.
    setControlEnabled(chkFisBeklemede, isNew() ? !inLira : stored_.isOnHold());
    // saveFis refuses a stored voucher whose lira transfer has changed, so the box is closed after
    // the first save.
    setControlEnabled(chkCariHsbTLAktar, isNew() && !onHold);
    for (QAction* command : paymentCommands_)
        command->setEnabled(!onHold && !inLira);
}

void TfrmFisKayit::setControlEnabled(QWidget* control, bool enabled)
{
    // A focused control that is disabled would pass the focus on to wherever the next scan does harm.
    if (!enabled && control->hasFocus())
        txtBarKareKod->setFocus();
    control->setEnabled(enabled);
}

void TfrmFisKayit::barCariSecClick()
{
    // A new voucher may change its account again and again. Once stored, its postings belong to
    // that account.
    if (!isNew() && !txtSecilenCari->isEmpty())
        throw Refusal("Cari seçimi yapılmış olduğundan değişiklik yapılamaz...");
    pickCari(this, [this](const Record& cari) { txtSecilenCari->setValue(cari["ID"].toInt()); });
}

bool TfrmFisKayit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBarKareKod && event->type() == QEvent::FocusIn) {
        // The window may become active, or a menu close, in the middle of a scan.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other way into the box starts it empty, so a new code is not appended to old text.
        // In the two excepted cases the characters already received are kept.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtBarKareKod->clear();
    }
    // The focus event is passed on after clearing, so the box still handles it in the usual way.
    return RecordForm::eventFilter(watched, event);
}
