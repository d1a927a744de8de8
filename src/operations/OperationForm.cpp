/*
 * Builds the strip that operation forms share and runs their writes. A derived form passes its
 * database work as a function; it goes through writeAndClose(), which runs it with runWrite() and
 * decides from the outcome whether the form closes. Pick commands are collected as they are added,
 * so that load() can show or hide them together before the derived form fills its editors.
 */
#include "operations/OperationForm.h"

#include <QToolBar>

OperationForm::OperationForm(const QString& name, const QString& caption, const HeaderNames& names, Changes changes)
    : RecordForm(name, caption), txtTarih(new DateEdit(names.date)), txtSaat(new TimeEdit(names.time)),
      changes_(changes)
{
    txtIslemTipi->setAlignment(Qt::AlignCenter);
    txtSaat->setAlignment(Qt::AlignCenter);
    txtTarih->setValue(QDate::currentDate());
    txtSaat->setValue(QTime::currentTime());
    QCheckBox* chkAktifPasif = checkBox(names.unlock, "Aktif");
    connect(chkAktifPasif, &QCheckBox::toggled, this, &OperationForm::unlockMoment);
    // The connection runs only when the box changes, so the initial lock has to be set here.
    unlockMoment(false);

    std::vector<lay::Item> strip{lay::labelled("Tarih", txtTarih), lay::labelled("Saat", txtSaat), chkAktifPasif};
    // Without a code the kind takes the free space of the strip itself; with one it gets a line of
    // its own above, and the code takes that space.
    if (names.code.isEmpty()) {
        strip.insert(strip.begin(), lay::grow(txtIslemTipi));
        gbFisBaslik = lay::panel(lay::row(strip), "gbFisBaslik");
    } else {
        txtKod = new TextEdit(names.code, 20, TextEdit::ReadOnly);
        txtKod->setMinimumWidth(125);
        strip.insert(strip.begin(), lay::grow(lay::labelled(names.codeCaption, txtKod)));
        gbFisBaslik = lay::panel(lay::column({txtIslemTipi, lay::row(strip)}), "gbFisBaslik");
    }
}

void OperationForm::load()
{
    // The list also holds the separator, which would otherwise stay behind alone on a saved
    // operation.
    for (QAction* command : pickCommands_)
        command->setVisible(isNew());
    loadOperation();
}

void OperationForm::unlockMoment(bool unlocked)
{
    txtTarih->setLocked(!unlocked);
    txtSaat->setLocked(!unlocked);
}

void OperationForm::showHeader(const Record& row, const char* codeColumn)
{
    if (txtKod)
        txtKod->setText(row[codeColumn].toString().trimmed());
    txtTarih->setValue(row["TARIH"].toDate());
    // A row stored without a time shows 00:00 instead of keeping the current time set by the
    // constructor.
    txtSaat->setValue(row["SAAT"].isNull() ? QTime(0, 0) : row["SAAT"].toTime());
}

void OperationForm::saveAndClose(const Work& work)
{
    writeAndClose(isNew() ? writes::insert : writes::resave, changes_, work, AfterFailure::Close);
}

void OperationForm::writeAndClose(const WriteKind& kind, Changes changes, const Work& work, AfterFailure afterFailure)
{
    // An outcome other than Done or Failed leaves the form open with its input, whatever
    // afterFailure says.
    const Outcome outcome = runWrite(this, kind, changes, work);
    if (outcome == Outcome::Done || (outcome == Outcome::Failed && afterFailure == AfterFailure::Close))
        close();
}

void OperationForm::addBinCommands(Work bin, Work restore, Work erase, AfterFailure failedRestore)
{
    // Binning and restoring touch the form's own data and the recycle bin, while erasing announces
    // the bin alone.
    const Changes changes = changes_ | Changed::Silinenler;
    // The lambdas copy the work and the changes, because they run long after this call has
    // returned.
    addDeleteCommand([=, this] { writeAndClose(writes::bin, changes, bin, AfterFailure::Close); });
    addRestoreCommand([=, this] { writeAndClose(writes::restore, changes, restore, failedRestore); });
    addEraseCommand([=, this] { writeAndClose(writes::erase, Changed::Silinenler, erase, AfterFailure::Stay); });
}

void OperationForm::addCariCommand(Handler pick)
{
    addPickCommand("barCariSec", "Cariler", cariIcon, std::move(pick), Qt::Key_F11);
}

void OperationForm::addStokCommand(UrunFilter offered, Take take)
{
    addPickCommand(
        "barStokSec", "Stoklar", "view-barcode", [=, this] { pickStok(this, offered, take); }, Qt::Key_F9);
}

void OperationForm::addPickCommand(const QString& name, const QString& caption, const QString& icon, Handler handler,
                                   Qt::Key key)
{
    // Added with the first pick command only, so a form without any gets no stray separator.
    if (pickCommands_.empty())
        pickCommands_.push_back(toolBar()->addSeparator());
    pickCommands_.push_back(addCommand(name, caption, icon, std::move(handler), key));
}
