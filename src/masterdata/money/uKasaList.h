/*
 * Lists the cash registers, described to MoneyListForm by two static functions.
 */
#pragma once

#include "masterdata/money/MoneyListForm.h"

class TfrmKasaList : public MoneyListForm {
    Q_OBJECT
public:
    TfrmKasaList();

private:
    static Description description();
    static OwnerPage ownerPage();
};
