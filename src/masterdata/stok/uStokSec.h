#pragma once

#include "ui/Form.h"

class LookupEdit;
struct Column;
struct Query;

/// A list of names whose cursor `target` follows, so that the statement behind it changes while the user browses.
class StokSecForm : public Form {
    Q_OBJECT
protected:
    StokSecForm(const QString& name, const QString& caption, const Column& column, const Query& query,
                LookupEdit* target);
};

class TfrmStokSec : public StokSecForm {
    Q_OBJECT
public:
    explicit TfrmStokSec(LookupEdit* txtSecilenStok);
};

class TfrmStokUrunSec : public StokSecForm {
    Q_OBJECT
public:
    explicit TfrmStokUrunSec(LookupEdit* txtSecilenStokUrun);
};
