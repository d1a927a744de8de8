#pragma once

#include "operations/Operation.h"
#include "ui/RecordForm.h"

/// A form on one account operation. All begin with the same strip, and close themselves once they have written.
class OperationForm : public RecordForm {
    Q_OBJECT
protected:
    /// What a form calls the editors of its strip.
    struct HeaderNames {
        /// Empty where the form shows no code in its strip.
        QString code;
        QString date;
        QString time;
        QString unlock = "chkAktifPasif";
        QString codeCaption = "Kod";
    };
    enum class AfterFailure { Close, Stay };
    using Work = std::function<void(Transaction&)>;

    /// The strip starts with today's date and the current time. `changes` is what the form's writes touch.
    OperationForm(const QString& name, const QString& caption, const HeaderNames& names,
                  Changes changes = balanceChanges);

    /// Kind, code, date, time and "Aktif", which unlocks date and time. The form places it.
    QWidget* header() const { return gbFisBaslik; }
    void showKind(const QString& text) { txtIslemTipi->setText(text); }
    /// Shows TARIH, SAAT and the code of a stored movement or voucher.
    void showHeader(const Record& row, const char* codeColumn = "HRKTKOD");

    /// Closes the form unless the write is refused.
    void saveAndClose(const Work& work);
    void writeAndClose(const WriteKind& kind, Changes changes, const Work& work, AfterFailure afterFailure);
    /// "Sil", "Geri Yükle" and "Tam Sil". A failed "Sil" closes the form, a failed "Tam Sil" does not.
    void addBinCommands(Work bin, Work restore, Work erase, AfterFailure failedRestore = AfterFailure::Stay);

    DateEdit* txtTarih;
    TimeEdit* txtSaat;

private:
    void unlockMoment(bool unlocked);

    Changes changes_;
    QWidget* gbFisBaslik;
    TextEdit* txtIslemTipi = kindLabel("txtIslemTipi");
    TextEdit* txtKod = nullptr;
};
