#pragma once

#include "ui/Pages.h"

class Form;

/// The middle of the main window: the open lists as tabs, and the background where there is none.
class Desk : public Pages {
    Q_OBJECT
public:
    Desk();

    void addForm(Form* form);
    /// The shop's own picture, shown in the middle of the background; a null one for none.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return Image1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
    QPixmap Image1;
};
