#pragma once

#include "masterdata/stok/StokPickers.h"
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
    using Take = std::function<void(const Record&)>;

    /// The strip starts with today's date and the current time. `changes` is what the form's writes touch.
    OperationForm(const QString& name, const QString& caption, const HeaderNames& names,
                  Changes changes = balanceChanges);

    /// Fills the editors for mode() and id(), and sets the caption.
    virtual void loadOperation() = 0;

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
    /// "Cariler" and "Stoklar". Only a new operation offers them: a saved one keeps its owner and its item.
    void addCariCommand(Handler pick);
    void addStokCommand(UrunFilter offered, Take take);

    static constexpr const char* cariIcon = "im-user";

    DateEdit* txtTarih;
    TimeEdit* txtSaat;

private:
    void load() final;
    void unlockMoment(bool unlocked);
    void addPickCommand(const QString& name, const QString& caption, const QString& icon, Handler handler, Qt::Key key);

    Changes changes_;
    std::vector<QAction*> pickCommands_;
    QWidget* gbFisBaslik;
    TextEdit* txtIslemTipi = kindLabel("txtIslemTipi");
    TextEdit* txtKod = nullptr;
};
