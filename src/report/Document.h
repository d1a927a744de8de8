#pragma once

#include "report/PageBuilder.h"

namespace report {

/// A layout filled with data and broken into pages. A page's texts are made only when it is painted, so a statement
/// of thousands of pages stays small.
class Document {
public:
    /// Throws for whatever is wrong with the layout, so that painting cannot fail halfway.
    Document(QString name, const Layout& layout, Data data);
    Document(const Document&) = delete;

    const QString& name() const { return name_; }
    QSizeF paper() const { return paper_; }
    int pageCount() const { return int(pages_.size()); }
    bool isBlank() const { return bands_.empty(); }
    /// The painter counts millimetres from the paper's corner; pages count from 0.
    void paint(QPainter& painter, int page) const;

private:
    QString name_;
    QSizeF paper_;
    QRectF body_;
    Data data_;
    QDateTime printedAt_ = QDateTime::currentDateTime();
    std::vector<FilledBand> bands_;
    std::vector<Page> pages_;
};

} // namespace report
