/*
 * Builds the window in which a report's layout is edited, and ties the toolbar, field list, canvas
 * and property panel to one shared Design. Commands, drops and buttons end in calls to
 * Design::edit, and its changed signal leads back to showState, which refreshes the title mark and
 * the enabled commands. Saving lays the draft out once without rows before the file is written.
 * Closing asks about unsaved changes and goes ahead after a failed save only if the user then
 * declines to save.
 */
#include "report/designer/Designer.h"

#include "report/Box.h"
#include "report/LayoutFile.h"
#include "report/Preview.h"
#include "report/designer/Canvas.h"
#include "report/designer/FieldList.h"
#include "report/designer/Properties.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {
namespace {

// The area takes ownership of the content and stretches it to its own size, as far as the
// content's minimum size allows.
QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

/// Shows what is wrong with a layout itself rather than with one of the values in the books.
Data withoutRows(Data data)
{
    // The columns stay, so the names used in a layout can still be looked up. New row sets take
    // the place of the shared ones in this copy, which leaves the caller's rows as they are.
    for (auto& [name, rows] : data.datasets)
        rows = std::make_shared<const RowSet>(rows->columns());
    return data;
}

} // namespace

void Designer::open(QWidget* owner, const Report& report, const QString& title)
{
    // The file is read before the window is created, so a throw leaves no window behind.
    const Layout layout = loadLayout(report.layoutPath());
    auto* designer = new Designer(owner, report, layout, title);
    designer->show();
    designer->activateWindow();
    const QScrollArea* frame = designer->canvasFrame_;
    // The frame has its real width only once the window is shown. The width of the vertical scroll
    // bar is taken off in advance, since its appearance would otherwise narrow the view: a frame
    // of 800 with a bar of 16 leaves 783 for the page.
    designer->canvas_->fitWidth(frame->width() - frame->verticalScrollBar()->sizeHint().width() - 1);
}

// The initialisers depend on the order in which the members are declared: the canvas needs the
// design, the field list needs the report's data, and the frame needs the canvas. Qt shows the [*]
// in a window title as the mark for unsaved changes, which showState switches.
Designer::Designer(QWidget* owner, const Report& report, const Layout& layout, const QString& title)
    : ToolWindow(owner, "frxDesigner1", title + "[*] - Rapor Dizayn"), report_(report), design_(layout),
      canvas_(new Canvas(design_)), fields_(new FieldList(report_.data())), canvasFrame_(scrolling(canvas_))
{
    addFileCommands();
    toolBar->addSeparator();
    addEditCommands();
    wrapHere();
    addInsertCommands();
    toolBar->addSeparator();
    addIconCommand(
        "barUzaklastir", "Uzaklaştır", "zoom-out", [this] { canvas_->zoomBy(0.8); }, QKeySequence::ZoomOut);
    addIconCommand(
        "barYakinlastir", "Yakınlaştır", "zoom-in", [this] { canvas_->zoomBy(1.25); }, QKeySequence::ZoomIn);
    addCloseCommand();

    auto* panes = new QSplitter;
    panes->addWidget(fieldPanel());
    panes->addWidget(canvasFrame_);
    panes->addWidget(scrolling(propertyPanel(design_, report_.data())));
    panes->setChildrenCollapsible(false);
    // Extra width goes to the canvas in the middle, while the side panes keep theirs.
    panes->setStretchFactor(1, 1);
    // The side panes take 240 and 260, together 500, so a window 1200 wide starts with 700 for the
    // canvas.
    panes->setSizes({240, width() - 500, 260});
    setCentralWidget(panes);
    statusBar()->addWidget(new QLabel("Alanları sayfaya sürükleyiniz. Nesneler fareyle ya da ok tuşlarıyla taşınır; "
                                      "Shift ile birkaçı birden seçilir. Bant, altındaki tutamaktan büyütülür."));

    connect(&design_, &Design::changed, this, &Designer::showState);
    connect(canvas_, &Canvas::itemDoubleClicked, this, &Designer::editText);
    connect(canvas_, &Canvas::fieldDropped, this, [this](QPointF spot) { addField(false, spot); });
    // No change has been signalled yet, so the commands get their first state by hand.
    showState();
    canvas_->setFocus();
}

Designer::~Designer()
{
    // The panes refer to the design, which would otherwise go first.
    delete centralWidget();
}

void Designer::addFileCommands()
{
    // The preview is made from the draft in memory, so it includes unsaved changes and leaves the
    // file alone.
    const auto preview = [this] {
        showPreview(this, std::make_shared<const Document>(report_.name(), design_.draft().layout, report_.data()));
    };
    addCommand(
        "barKaydet", "&Kaydet", "document-save", [this] { save(); }, QKeySequence::Save);
    addCommand("barOnizle", "Ö&nizle", "document-print-preview", preview, {"Ctrl+P"});
    // The page has no selection of its own; its properties appear beside the band's while no item
    // is selected.
    addCommand("barSayfa", "&Sayfa", "document-properties", [this] { design_.select(design_.draft().band); });
}

// Wraps a change to the draft as a toolbar command that runs through Design::edit. The action is
// returned so that it can be listed in conditions_.
QAction* Designer::addEditCommand(const QString& name, const QString& caption, const QString& icon,
                                  std::function<void(Draft&)> change, const QKeySequence& shortcut)
{
    return addIconCommand(
        name, caption, icon, [this, change = std::move(change)] { design_.edit(change); }, shortcut);
}

void Designer::addEditCommands()
{
    // A negative index means that no band is selected.
    const auto hasBand = [this] { return design_.draft().band >= 0; };
    // Copying leaves the design unchanged and so signals nothing; showState is called here to
    // enable the paste command.
    const auto copy = [this] {
        copied_ = design_.draft().selectedItems();
        showState();
    };
    // A disabled action does not react to its shortcut either. The handlers rely on that:
    // barSilClick uses the selected band and barYapistirClick reads the first copied item without
    // checking that there is one.
    conditions_ = {
        {addIconCommand(
             "barGeriAl", "Geri Al", "edit-undo", [this] { design_.undo(); }, QKeySequence::Undo),
         [this] { return design_.canUndo(); }},
        {addIconCommand("barYinele", "Yinele", "edit-redo", [this] { design_.redo(); }, {"Ctrl+Y"}),
         [this] { return design_.canRedo(); }},
        {addIconCommand("barKopyala", "Kopyala", "edit-copy", copy, QKeySequence::Copy),
         [this] { return !design_.draft().items.empty(); }},
        {addIconCommand(
             "barYapistir", "Yapıştır", "edit-paste", [this] { barYapistirClick(); }, QKeySequence::Paste),
         [this] { return !copied_.empty(); }},
        {addIconCommand(
             "barSil", "Sil", "edit-delete", [this] { barSilClick(); }, Qt::Key_Delete),
         hasBand},
        {addEditCommand("barBantYukari", "Bandı Yukarı Taşı", "go-up", [](Draft& draft) { draft.moveBand(-1); }),
         hasBand},
        {addEditCommand("barBantAsagi", "Bandı Aşağı Taşı", "go-down", [](Draft& draft) { draft.moveBand(1); }),
         hasBand},
    };
}

void Designer::addInsertCommands()
{
    auto* kinds = new QMenu(this);
    kinds->setToolTipsVisible(true);
    // The index doubles as the Band::Kind, so bandWords must list its entries in the order of the
    // enumerators.
    for (int kind = 0; kind < int(bandWords.size()); ++kind) {
        QAction* action = kinds->addAction(bandWords[kind].name, this, [this, kind] {
            design_.edit([&](Draft& draft) { draft.addBand(Band::Kind(kind), likelyDataset()); });
        });
        action->setObjectName("barBant" + QString::number(kind));
        action->setToolTip(bandWords[kind].explanation);
    }
    QAction* addBand = toolBar->addAction(QIcon::fromTheme("edit-table-insert-row-below"), "Bant Ekle");
    addBand->setMenu(kinds);
    // The action does nothing by itself, so a plain click on the button has to open the menu.
    static_cast<QToolButton*>(toolBar->widgetForAction(addBand))->setPopupMode(QToolButton::InstantPopup);

    // A new barcode takes the field that is marked in the list.
    const auto addCode = [this](Item::Kind kind) {
        const auto field = fields_->currentField();
        addItem(newItem(kind, field ? field->text() : "1234567890"));
    };
    // addItem gives the focus to the canvas, so editText has to come after it to leave the cursor
    // in the text editor.
    addCommand("barMetin", "&Metin", "insert-text", [this] {
        addItem(newItem(Item::Kind::Text, "Metin"));
        editText();
    });
    addCommand("barCizgi", "Çi&zgi", "draw-line", [this] { addItem(newItem(Item::Kind::Line, {})); });
    addCommand("barLogo", "&Logo", "insert-image",
               [this] { addItem(newItem(Item::Kind::Picture, fieldText("dbFirmaBil", "AMPLEM"))); });
    addCommand("barBarkod", "&Barkod", "view-barcode", [=] { addCode(Item::Kind::Barcode); });
    addCommand("barKarekod", "Kar&ekod", "view-barcode-qr", [=] { addCode(Item::Kind::QrCode); });
}

QWidget* Designer::fieldPanel()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->addWidget(fields_);
    const auto addButton = [&](const QString& name, const QString& caption, bool asSum) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        // The buttons start disabled because currentItemChanged is emitted only when the current
        // row changes.
        button->setEnabled(false);
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this, [=, this] { addField(asSum); });
        connect(fields_, &FieldList::currentItemChanged, button, [=, this] {
            const auto field = fields_->currentField();
            // A sum needs a dataset, which the page and date fields lack. On a group heading there
            // is no field, and both buttons are off.
            button->setEnabled(field && !(asSum && field->dataset.isEmpty()));
        });
    };
    addButton("btnAlanEkle", "Alanı Ekle", false);
    addButton("btnToplamEkle", "Toplamını Ekle", true);
    connect(fields_, &FieldList::itemActivated, this, [this] { addField(false); });
    return panel;
}

void Designer::showState()
{
    setWindowModified(design_.isModified());
    for (const auto& [action, isOfUse] : conditions_)
        action->setEnabled(isOfUse());
}

void Designer::save()
{
    // A layout that cannot be printed must not replace one that can.
    const Document trial(report_.name(), design_.draft().layout, withoutRows(report_.data()));
    // If this throws, markSaved is not reached, and the design still counts as modified when the
    // window is closed.
    saveLayout(design_.draft().layout, report_.layoutPath());
    design_.markSaved();
    statusBar()->showMessage("Kaydedildi...", 3000);
}

void Designer::barSilClick()
{
    const Draft& draft = design_.draft();
    // Selected items and an empty band go without a question. It is asked only when the band
    // itself is to go and still holds items.
    if (draft.items.empty() && !draft.selectedBand()->items.empty() &&
        showBox(this, QMessageBox::Question, "Onay", "Bant, içindeki nesnelerle birlikte silinsin mi?",
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    design_.edit(&Draft::removeSelection);
}

void Designer::barYapistirClick()
{
    // The comparison has to come before addItems, or the pasted item would be counted as its own
    // original. Only the first copied item is compared, and it decides whether the whole paste is
    // shifted.
    design_.edit([this](Draft& draft) {
        // A copy that lay exactly on its original could not be seen.
        const bool coversOriginal = draft.band >= 0 && std::ranges::count(draft.selectedBand()->items, copied_[0]) > 0;
        draft.addItems(copied_);
        if (coversOriginal)
            draft.moveItems({3, 3});
    });
}

void Designer::addItem(Item item, std::optional<QPointF> spot)
{
    // Both cases end in moveItems. An item dropped at (20, 5) starts at the origin and is moved by
    // that much; without a spot it starts at the free place and is moved by nothing.
    design_.edit([&](Draft& draft) {
        item.box.moveTo(spot ? QPointF() : draft.freeSpot(item.box.width()));
        draft.addItems({item});
        draft.moveItems(spot.value_or(QPointF()));
    });
    canvas_->setFocus();
    // ensureVisible expects a point on the canvas, while the box is given relative to its band,
    // hence the conversion.
    const QPoint centre =
        canvas_->toCanvas(design_.draft().band, design_.draft().selectedItem()->box).center().toPoint();
    canvasFrame_->ensureVisible(centre.x(), centre.y());
}

void Designer::addField(bool asSum, std::optional<QPointF> spot)
{
    const auto field = fields_->currentField();
    if (!field)
        return;
    // The first field of a list says which rows the list is about.
    const Band* band = design_.draft().selectedBand();
    // Only an empty band that prints rows is bound this way. Once it holds an item, a field from
    // another dataset no longer changes the binding.
    if (band && band->printsRows() && band->items.empty() && !field->dataset.isEmpty())
        design_.edit([&](Draft& draft) { draft.layout.bands[draft.band].dataset = field->dataset; });
    addItem(asSum ? field->sumItem() : field->item(), spot);
}

void Designer::editText()
{
    // The editor belongs to the property panel and is found by the object name given in
    // addItemRows, so the two must match. It is hidden for items without text, such as lines, and
    // then nothing happens.
    if (auto* text = findChild<QPlainTextEdit*>("txtMetin"); text->isVisible()) {
        text->setFocus();
        text->selectAll();
    }
}

QString Designer::likelyDataset() const
{
    // The marked field decides; otherwise the dataset with the most rows is taken. Sizes of 1, 40
    // and 12 give the one with 40, and among equals the first.
    if (const auto field = fields_->currentField(); field && !field->dataset.isEmpty())
        return field->dataset;
    const auto rowCount = [](const auto& named) { return named.second->size(); };
    return std::ranges::max_element(report_.data().datasets, {}, rowCount)->first;
}

void Designer::closeEvent(QCloseEvent* event)
{
    // A close event arrives accepted, so returning here lets the window close.
    if (!design_.isModified())
        return;
    const int answer = showBox(this, QMessageBox::Question, "Onay", "Tasarımdaki değişiklikler kaydedilsin mi?",
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel keeps the window open. Yes closes it only if showingErrors reports that the save went
    // through.
    event->setAccepted(answer == QMessageBox::No || (answer == QMessageBox::Yes && showingErrors([this] { save(); })));
}

} // namespace report
