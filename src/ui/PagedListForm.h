#pragma once

#include "ui/ListForm.h"
#include "ui/Pages.h"

/// A list whose pages each show one query in one grid. Only the page in front is read, and each page keeps its own
/// text of the "Bul" box.
class PagedListForm : public ListForm {
    Q_OBJECT
public:
    void barYenileClick() override;

protected:
    /// The name and the caption of a control.
    struct Label {
        const char* name;
        const char* caption;
    };
    struct Page {
        Grid* grid;
        std::function<Query()> query;
        /// Runs when the page comes to the front, before its rows are read.
        Handler prepare;
        QString findText;
    };

    PagedListForm(const QString& name, const QString& caption, Changes shows, const QString& pagesName);

    QWidget* addPage(const QString& name, const QString& caption, QLayout* content, Page page);
    /// Ends the constructor, once the toolbar and the pages are there.
    void showFirstPage();
    /// Reads the page in front from its first row, after what its query asks for has changed.
    void listAgain();

    Grid* activeGrid() const override { return frontPage().grid; }
    const Page& frontPage() const { return described_.at(pages->currentIndex()); }

    Pages* pages;

private:
    void enterPage();
    void readPage();

    std::vector<Page> described_;
};
