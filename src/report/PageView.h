#pragma once

#include "report/Document.h"

#include <QAbstractScrollArea>

namespace report {

/// The pages of a document, one beneath the other. Only those in sight are painted.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(std::shared_ptr<const Document> document);

    /// 100 is the paper's true size.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    void zoomBy(int steps);
    void fitPage();
    void fitWidth();

    /// Pages count from 0.
    int page() const { return page_; }
    void showPage(int page);

signals:
    /// The zoom or the page in sight.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperAt(int percent) const;
    /// From the top of one page to the top of the next.
    int pitch() const;
    void updateScrollBars();

    std::shared_ptr<const Document> document_;
    int zoom_ = 100;
    int page_ = 0;
};

} // namespace report
