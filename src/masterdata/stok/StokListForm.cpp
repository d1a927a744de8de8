/*
 * Runs a list page and a statement page under shared commands, while a derived form supplies the
 * captions, the queries and the open and choose actions. The marked row of the list seeds
 * txtSecilen, whose value feeds the statement query. After showAsPicker() the form hands a row
 * back instead: activating it or pressing Enter in the find box leads to barKaydiAlClick(), which
 * closes the form and passes the ID to VeriAl_.
 */
#include "masterdata/stok/StokListForm.h"

#include "data/uDm.h"

#include <QKeyEvent>

namespace {

// The index holds only as long as the constructor calls addListPage() before addStatementPage().
constexpr int statementPage = 1;
constexpr int withoutColumnFilters = Grid::List & ~(Grid::FilterButtons | Grid::FilterRow);

} // namespace

StokListForm::StokListForm(const Description& description, UrunFilter filter)
    : PagedListForm(description.form.name, description.form.caption,
                    Changed::Stok | Changed::StokUrun | Changed::Fis | Changed::Cari | Changed::Tanimlar,
                    description.pages),
      filter_(filter),
      grList(new Grid(description.listGrid, filter == UrunFilter::All ? Grid::List : withoutColumnFilters)),
      grEkstre(new Grid(description.statementGrid)),
      txtSecilen(new LookupEdit(description.chosen.name,
                                {QString("SELECT ID, %1 FROM %2").arg(description.nameField, description.table)},
                                description.nameField))
{
    // The handler reaches a pure virtual method, so it must not run before the derived form has
    // been constructed; the lambda puts the call off until the command is used.
    barYeni = addCommand(description.newCommand.name, description.newCommand.caption, description.newIcon,
                         [this] { openNew(); });
    addOpenCommands([this](Mode mode) { openCurrent(mode); });
    barYenile = addRefreshCommand();
    barKaydiAl = addCommand("barKaydiAl", "Kaydı Al", "dialog-ok-apply", [this] { barKaydiAlClick(); });
    barKaydiAl->setVisible(false);
    addListPage(description);
    addStatementPage(description);
    addFindBox();
    addCloseCommand();
}

void StokListForm::addListPage(const Description& description)
{
    // The query pointer is copied into the lambda because `description` is a reference that need
    // not outlive the constructor.
    addPage(description.listPage.name, description.listPage.caption, lay::column({gbAktifPasif, lay::grow(grList)}),
            {grList, [this, query = description.listQuery] { return query(cxTabControl1->apid(), filter_); }});
    on(cxTabControl1, &QTabBar::currentChanged, [this] { grList->refresh(frontPage().query()); });
    on(grList, &Grid::activated, [this] { isPicker() ? barKaydiAlClick() : pages->setCurrentIndex(statementPage); });
}

void StokListForm::addStatementPage(const Description& description)
{
    const Handler chooseAnother = [this] { choose(); };
    QAction* barSec = addCommand(description.chooseCommand.name, description.chooseCommand.caption, "edit-find",
                                 chooseAnother, description.chooseShortcut);
    barSec->setVisible(false);
    on(pages, &Pages::currentChanged, [this, barSec] { barSec->setVisible(isInFront(grEkstre)); });

    txtSecilen->setLocked(true);
    txtSecilen->setFixedWidth(360);
    on(txtSecilen, &LookupEdit::valueChanged, [this] { listAgain(); });

    QLayout* head = lay::row({
        lay::labelled(description.chosen.caption, txtSecilen),
        button(description.chooseButton.name, description.chooseButton.caption, "edit-find", chooseAnother),
        lay::space,
    });
    // Entering the page takes over the row marked in the list. The blocker holds back
    // valueChanged, which would list the statement once more just before the page is read, and
    // clearing the rows keeps the previous statement from showing under the new name.
    const auto startWithCurrent = [this] {
        const QSignalBlocker pageIsReadNext(txtSecilen);
        txtSecilen->setValue(grList->currentId());
        grEkstre->setRows({});
    };
    addPage(description.statementPage.name, description.statementPage.caption, lay::column({head, lay::grow(grEkstre)}),
            {grEkstre, [this, query = description.statementQuery] { return query(DM->db, txtSecilen->value()); },
             startWithCurrent});
}

void StokListForm::showAsPicker(QWidget* owner, std::function<void(int id)> VeriAl)
{
    // isPicker() tests this member, so it is set before the form is restricted and shown.
    VeriAl_ = std::move(VeriAl);
    barKaydiAl->setVisible(true);
    restrictToPicking();
    resize(1280, 580);
    showModal(owner);
    barKayitBul->setFocus();
}

void StokListForm::barKaydiAlClick()
{
    // What is being looked for may be among the rows that are yet to arrive.
    if (grList->rowCount() == 0)
        grList->finishLoading();
    const int id = grList->currentId();
    // Without a marked row there is nothing to hand back, and a form that is no longer visible
    // must not do so a second time.
    if (id == 0 || !isVisible())
        return;
    closeAndHandBack([&] { VeriAl_(id); });
}

bool StokListForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool enterInFindBox =
        watched == barKayitBul && event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event));
    // An ordinary list, the statement page in front or an empty box leaves Enter to the base
    // class.
    if (!enterInFindBox || !isPicker() || !isInFront(grList) || barKayitBul->text().isEmpty())
        return PagedListForm::eventFilter(watched, event);
    barKaydiAl->trigger();
    return true;
}
