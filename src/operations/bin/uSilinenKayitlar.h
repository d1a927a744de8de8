#pragma once

#include "ui/PagedListForm.h"

/// The recycle bin. It writes nothing: restoring and finally deleting are commands of the forms that it opens.
class TfrmSilinenKayitlar : public PagedListForm {
    Q_OBJECT
public:
    TfrmSilinenKayitlar();

private:
    void resizeEvent(QResizeEvent* event) override;
    void openCurrent(Mode mode);

    bool narrow_ = false;
};
