#pragma once

#include "report/Fields.h"

#include <QHash>
#include <QImage>

class QPainter;

namespace report {

/// A band of the layout together with the data that its items show.
class FilledBand {
public:
    FilledBand(Band band, const Data& data, double width);

    const Band& band() const { return band_; }
    /// With its long texts wrapped. Throws for a barcode that could not be drawn.
    double measure(const Place& place) const;
    /// With the painter's origin at the band's top left corner.
    void paint(QPainter& painter, const Place& place) const;

private:
    /// The items' boxes once the long texts have grown and pushed down what lies beneath them.
    std::vector<QRectF> boxes(const Place& place) const;
    const QImage& picture(const QByteArray& bytes) const;

    Band band_;
    double width_;
    Condition condition_;
    std::vector<Content> contents_;
    std::vector<Condition> itemConditions_;
    std::vector<std::size_t> topDown_;
    /// A PDF holds the logo once only if every page draws the very same image.
    mutable QHash<QByteArray, QImage> pictures_;
};

} // namespace report
