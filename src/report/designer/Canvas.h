#pragma once

#include "report/designer/Design.h"

#include <QWidget>

#include <optional>

namespace report {

/// The page with its bands, each under a strip with its name, to be worked on with the mouse and the arrow keys.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(Design& design);

    void zoomBy(double factor);
    void fitWidth(int pixels);
    /// Where a box of a band, given in millimetres, lies on the canvas.
    QRectF toCanvas(int band, const QRectF& box) const;

signals:
    void itemDoubleClicked();
    /// The band under the pointer has been selected; `spot` is in millimetres within it.
    void fieldDropped(QPointF spot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// What lies under the pointer.
    struct Hit {
        enum class Part { Nothing, Strip, Band, Grip, Item, Handle };
        Part part = Part::Nothing;
        int band = -1;
        int item = -1;
        Qt::Edges edges;
    };
    struct Drag {
        Hit hit;
        QPointF start;
        Draft before;
        bool hasMoved = false;
    };

    const Draft& draft() const { return design_.draft(); }
    QRectF bandRect(int band) const;
    QRectF stripRect(int band) const;
    QPointF toBand(int band, QPointF point) const;
    /// The squares by which the one selected item is resized.
    std::vector<std::pair<QRectF, Qt::Edges>> handles() const;
    Hit hitAt(QPointF point) const;
    void adjustToLayout();

    void dragItems(Draft& dragged, QPointF point) const;
    void dragHandle(Draft& dragged, QPointF distance) const;
    void selectWithin(const QRectF& lasso);

    void paintBand(QPainter& painter, int band) const;
    void paintSelection(QPainter& painter) const;

    Design& design_;
    double pixelsPerMm_ = 4;
    std::optional<Drag> drag_;
    QRectF lasso_;
};

} // namespace report
