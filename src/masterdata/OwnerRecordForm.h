#pragma once

#include "masterdata/Owner.h"
#include "masterdata/stok/StokPickers.h"
#include "ui/Grid.h"
#include "ui/LookupEdit.h"
#include "ui/RecordForm.h"
#include "ui/Windows.h"

/// The record form of an account, a cash register or a bank account: the owner's own editors over its balance rows,
/// to which product groups can be added.
class OwnerRecordForm : public RecordForm {
    Q_OBJECT
protected:
    struct Description {
        const Ledger& ledger;
        const char* name;
        const char* caption;
        const char* codeEditor;
        const char* codeCaption;
        int nameLength;
        const char* grid;
        UrunFilter offeredGroups;
    };

    explicit OwnerRecordForm(const Description& description);

    /// Lays the form out with `fields` under the code, and gives the first of them the focus.
    void setFields(std::vector<lay::Field> fields);
    /// `editor` with a button beside it that picks its value in the definitions form.
    QLayout* withDefinitions(LookupEdit* editor, const QString& buttonName, Definition kind);

    /// The columns other than code, name and "Aktif".
    virtual void showColumns(const Record& row) = 0;
    virtual Record readColumns() const = 0;

    TextEdit* txtName;

private:
    void load() override;
    void showSaved();
    Owner readEditors() const;
    void addGroup(const Record& group);
    void barKaydetClick();
    void barKayitSilClick();
    void btnHesapEkleClick();

    const Description description_;
    const OwnerKind& kind_;
    TextEdit* txtKod;
    Grid* grHesap;
    QCheckBox* chkAktifPasif = checkBox("chkAktifPasif", "Aktif", true);
    QCheckBox* chkHesapEkle = checkBox("chkHesapEkle", "Hesap Ekle");
};
