/*
 * Declares the pickers that the item list and the group list open from choose().
 */
#pragma once

#include "masterdata/SecForm.h"

class TfrmStokSec : public SecForm {
    Q_OBJECT
public:
    explicit TfrmStokSec(LookupEdit* txtSecilenStok);
};

class TfrmStokUrunSec : public SecForm {
    Q_OBJECT
public:
    explicit TfrmStokUrunSec(LookupEdit* txtSecilenStokUrun);
};
