/*
 * Declares the about form, whose content is built in its constructor.
 */
#pragma once

#include "ui/Form.h"

class TfrmHakkimizda : public Form {
    Q_OBJECT
public:
    TfrmHakkimizda();
};
