/*
 * Lists the bank accounts, described to MoneyListForm by two static functions.
 */
#pragma once

#include "masterdata/money/MoneyListForm.h"

class TfrmBankaHspList : public MoneyListForm {
    Q_OBJECT
public:
    TfrmBankaHspList();

private:
    static Description description();
    static OwnerPage ownerPage();
};
