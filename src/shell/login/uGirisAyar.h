#pragma once

#include "ui/Form.h"

bool DatabaseAdiGecerli(const QString& name);

/// Creates a new set of books as a copy of the template.
class TfrmGirisAyar : public Form {
    Q_OBJECT
public:
    TfrmGirisAyar();

signals:
    void created(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnKaydetClick();

    TextEdit* txtDatabaseAdi = new TextEdit("txtDatabaseAdi", 20);
};
