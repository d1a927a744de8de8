#pragma once

#include "ui/Form.h"

/// One button for each layout that the shop may design.
class TfrmRaporDizayn : public Form {
    Q_OBJECT
public:
    TfrmRaporDizayn();
};
