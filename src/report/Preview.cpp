/*
 * Builds the preview window: a PageView in the centre, with commands to print, export, zoom and
 * turn pages. The view alone holds the current page and zoom. Commands ask it for a change, and
 * its `changed` signal brings the page box and the zoom label up to date through showPosition.
 * Both PDF commands end in exportTo, where exportPdf throws on failure, so that the status bar
 * names a file only once it is written.
 */
#include "report/Preview.h"

#include "platform/Error.h"
#include "report/Output.h"
#include "report/PageView.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

namespace report {

Preview::Preview(QWidget* owner, std::shared_ptr<const Document> document)
    : ToolWindow(owner, "frmOnizleme", "Önizleme"), document_(std::move(document)), view_(new PageView(document_)),
      lblYakinlik(new QLabel), txtSayfa(new QSpinBox)
{
    addCommand("barYazdir", "&Yazdır", "document-print", [this] { printWithDialog(*document_, this); }, {"Ctrl+P"});
    addCommand("barDisaAktar", "PDF &Kaydet", "document-save-as", [this] { barDisaAktarClick(); }, {"Ctrl+S"});
    addCommand("barHizliAktar", "&Hızlı PDF", "document-export", [this] {
        exportTo(suggestedPath(documentsFolder()));
    })->setToolTip("Sormadan, Belgeler klasörüne PDF olarak kaydeder");
    toolBar->addSeparator();
    addZoomCommands();
    wrapHere();
    addPagingCommands();
    addCloseCommand(Qt::Key_Escape);

    setCentralWidget(view_);
    statusBar();
    // Connected before the first setZoom, whose signal fills in the zoom label and the page box.
    connect(view_, &PageView::changed, this, &Preview::showPosition);
    constexpr double smallPaper = 120;
    // A label 100 mm wide opens at double size, an A4 page at its true size.
    view_->setZoom(document_->paper().width() < smallPaper ? 200 : 100);
    view_->setFocus();
}

void Preview::addZoomCommands()
{
    lblYakinlik->setObjectName("lblYakinlik");
    lblYakinlik->setAlignment(Qt::AlignCenter);
    lblYakinlik->setMinimumWidth(44);
    addCommand(
        "barUzaklastir", "&Uzaklaştır", "zoom-out", [this] { view_->zoomBy(-1); }, QKeySequence::ZoomOut);
    toolBar->addWidget(lblYakinlik);
    addCommand(
        "barYakinlastir", "Y&akınlaştır", "zoom-in", [this] { view_->zoomBy(1); }, QKeySequence::ZoomIn);
    addCommand("barTumSayfa", "&Tüm Sayfa", "zoom-fit-best", [this] { view_->fitPage(); });
    addCommand("barSayfaGenisligi", "&Sayfa Genişliği", "zoom-fit-width", [this] { view_->fitWidth(); });
}

void Preview::addPagingCommands()
{
    const int count = document_->pageCount();
    txtSayfa->setObjectName("txtSayfa");
    txtSayfa->setRange(1, count);
    txtSayfa->setSuffix(QString(" / %1").arg(count));
    txtSayfa->setAlignment(Qt::AlignCenter);
    txtSayfa->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Without this, typing 12 would first jump to page 1 on the way.
    txtSayfa->setKeyboardTracking(false);
    connect(txtSayfa, &QSpinBox::valueChanged, this, [this](int number) { view_->showPage(number - 1); });

    addIconCommand(
        "barIlkSayfa", "İlk Sayfa", "go-first", [this] { view_->showPage(0); }, Qt::Key_Home);
    // On the first page this asks for page -1, and the next-page command can ask for one past the
    // end; showPage brings both back into range.
    addIconCommand(
        "barOncekiSayfa", "Önceki Sayfa", "go-previous", [this] { view_->showPage(view_->page() - 1); },
        Qt::Key_PageUp);
    toolBar->addWidget(txtSayfa);
    addIconCommand(
        "barSonrakiSayfa", "Sonraki Sayfa", "go-next", [this] { view_->showPage(view_->page() + 1); },
        Qt::Key_PageDown);
    addIconCommand(
        "barSonSayfa", "Son Sayfa", "go-last", [=, this] { view_->showPage(count - 1); }, Qt::Key_End);
}

void Preview::showPosition()
{
    // Otherwise setValue would call showPage, which would pull the view to the top of a page while
    // the user is still scrolling.
    const QSignalBlocker onlyShowing(txtSayfa);
    txtSayfa->setValue(view_->page() + 1);
    lblYakinlik->setText('%' + QString::number(view_->zoom()));
}

/// Where the quick export goes. A desktop that has never made the folder still gets the file there, where the command
/// says it goes, and not somewhere else.
QDir Preview::documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder is already there, so only a real failure throws.
    if (path.isEmpty() || !QDir().mkpath(path))
        throw Error("Belgeler klasörü oluşturulamadı: " + path);
    return QDir(path);
}

/// A name that no file in the folder has yet.
QString Preview::suggestedPath(const QDir& folder) const
{
    const QString stem = folder.filePath(document_->name() + QDateTime::currentDateTime().toString("_yyyyMMdd_HHmm"));
    QString path = stem + ".pdf";
    // The time in the name goes down to the minute, so a second export within that minute finds
    // the name taken and gets _2 before the suffix, a third gets _3.
    for (int copy = 2; QFile::exists(path); ++copy)
        path = stem + '_' + QString::number(copy) + ".pdf";
    return path;
}

void Preview::barDisaAktarClick()
{
    // The folder is only a suggestion here, so a missing one is replaced by the home folder rather
    // than created.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder = QDir::home();
    auto* dialog = new QFileDialog(this, "PDF Kaydet", suggestedPath(folder), "PDF (*.pdf)");
    // The dialog outlives this method, because open returns at once; it is therefore made with new
    // and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("pdf");
    // Runs after this method has returned, so `dialog` is captured by value and the export gets
    // its own showingErrors.
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { showingErrors([&] { exportTo(dialog->selectedFiles().value(0)); }); });
    dialog->open();
}

void Preview::exportTo(const QString& path)
{
    exportPdf(*document_, path);
    statusBar()->showMessage("Kaydedildi: " + path);
}

void showPreview(QWidget* owner, std::shared_ptr<const Document> document)
{
    // The window shares ownership of the document, so the caller need not keep its own pointer.
    auto* preview = new Preview(owner, std::move(document));
    preview->show();
    preview->activateWindow();
}

} // namespace report
