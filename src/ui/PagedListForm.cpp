/*
 * Ties each tab to a grid, a query and a search text, and reads a page whenever it comes to the
 * front.
 */
#include "ui/PagedListForm.h"

PagedListForm::PagedListForm(const QString& name, const QString& caption, Changes shows, const QString& pagesName)
    : ListForm(name, caption, shows), pages(new Pages(pagesName))
{
    setContent(lay::column({pages}));
}

QWidget* PagedListForm::addPage(const QString& name, const QString& caption, QLayout* content, Page page)
{
    // Entries are found by tab index, so they must be added in the order of the tabs.
    described_.push_back(std::move(page));
    return pages->addPage(name, caption, content);
}

void PagedListForm::showFirstPage()
{
    // The find box must exist by now. On a page change the index has already moved, so enterPage()
    // writes the new page's text back to itself.
    on(barKayitBul, &QLineEdit::textChanged,
       [this] { described_.at(pages->currentIndex()).findText = barKayitBul->text(); });
    on(pages, &Pages::currentChanged, [this] {
        enterPage();
        frontPage().grid->setFocus();
    });
    enterPage();
}

void PagedListForm::enterPage()
{
    const Page& page = frontPage();
    barKayitBul->setText(page.findText);
    if (page.prepare)
        page.prepare();
    page.grid->clearSorting();
    readPage();
}

void PagedListForm::barYenileClick()
{
    readPage();
}

void PagedListForm::readPage()
{
    // The filter is dropped on every read, but the sorting only on entering the page.
    frontPage().grid->clearFilter();
    frontPage().grid->refresh(frontPage().query());
}

void PagedListForm::listAgain()
{
    frontPage().grid->load(frontPage().query());
}
