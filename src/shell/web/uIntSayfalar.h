#pragma once

#include "ui/Form.h"
#include "ui/Pages.h"

class QWebEngineView;

/// The shop's own site and two price pages. The browser engine starts with the first of these forms.
class TfrmIntSayfalar : public Form {
    Q_OBJECT
public:
    TfrmIntSayfalar();

private:
    void pcSayfalarChange();
    void btnAdresKaydetClick();
    void tmrNadirTimer();

    Pages* pcSayfalar = new Pages("pcSayfalar");
    TextEdit* txtWebAdresim = new TextEdit("txtWebAdresim", 2000);
    QWebEngineView* WebKendiSitem;
    QWebEngineView* WebHaremAltin;
    QWebEngineView* WebNadirDoviz;
    QTimer* tmrNadir;
    int nadirTries_ = 0;
};
