#pragma once

#include "operations/OperationForm.h"

/// The frame of the opening form: its strip and its commands. Each kind of page is a class of its own.
class TfrmAcilisKayit : public OperationForm {
    Q_OBJECT
protected:
    struct Page {
        /// "Cari", "Stok", ...: what is opened.
        QString title;
        UrunFilter offered;
        Changes changes;
    };
    explicit TfrmAcilisKayit(Page page);

    /// Ends the constructor of a page.
    void setPage(const QString& name, QLayout* content);
    /// Deletes outright, after the question.
    void eraseAndClose(const Work& work, AfterFailure afterFailure);

    virtual void loadPage() = 0;
    /// Takes a row of the stock picker.
    virtual void takeStok(const Record& item) = 0;
    virtual void write(Transaction& tx) const = 0;
    virtual void requireDeletable(Reader& db) const = 0;
    virtual void erase(Transaction& tx) const = 0;

    static inline const NumberFormat quantityFormat{0, 2};
    static constexpr int adetiLength = 11;
    static constexpr int gramiLength = 8;

private:
    void loadOperation() final;
    void barKaydetClick();
    void barKayitSilClick();

    Page page_;
};

/// `ownerId` and `stokId` are preselected, unless they are 0.
void showNewAcilis(QWidget* owner, const Ledger& ledger, int ownerId);
void showNewStokAcilis(QWidget* owner, int stokId);

void showAcilis(QWidget* owner, const Ledger& ledger, int movementId, Mode mode);
void showStokAcilis(QWidget* owner, int fisId, Mode mode);
