/*
 * Declares the preview window for a finished document, and the function that opens it.
 */
#pragma once

#include "report/Document.h"
#include "report/ToolWindow.h"

class QDir;
class QLabel;
class QSpinBox;

namespace report {

class PageView;

class Preview : public ToolWindow {
    Q_OBJECT
public:
    // `document` must not be null: the constructor reads its page count and paper size.
    Preview(QWidget* owner, std::shared_ptr<const Document> document);

    const Document& document() const { return *document_; }

private:
    void addZoomCommands();
    void addPagingCommands();
    void showPosition();
    static QDir documentsFolder();
    QString suggestedPath(const QDir& folder) const;
    void barDisaAktarClick();
    void exportTo(const QString& path);

    // Must stay declared before `view_`, whose initialiser reads it after the parameter has been
    // moved from.
    std::shared_ptr<const Document> document_;
    PageView* view_;
    QLabel* lblYakinlik;
    QSpinBox* txtSayfa;
};

void showPreview(QWidget* owner, std::shared_ptr<const Document> document);

} // namespace report
