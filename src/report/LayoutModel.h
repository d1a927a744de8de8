#pragma once

// What a layout file holds. Every length is in millimetres.

#include <QColor>
#include <QMarginsF>
#include <QRectF>

#include <vector>

namespace report {

struct Item {
    enum class Kind { Text, Line, Picture, Barcode, QrCode };
    enum class Align { Start, Centre, End };

    Kind kind = Kind::Text;
    QString name;
    /// Within the band. A line runs through the middle of its box, along the longer side.
    QRectF box;
    /// Words with fields in square brackets; for a picture, the one field that holds it.
    QString text;
    /// A number pattern such as ",0.00 ₺", or a date pattern such as "dd.MM.yyyy".
    QString format;
    QString font = "Noto Sans";
    /// In points: the size of the type, or the thickness of a line.
    double size = 9;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    /// Invalid for none.
    QColor fill;
    Align align = Align::Start;
    Align verticalAlign = Align::Centre;
    /// A long text makes its band taller. Otherwise its type shrinks until it fits.
    bool grows = false;
    /// Leaves out each line whose fields are all empty or zero.
    bool hidesEmpty = false;
    /// A field such as "dbFis.FIYATLI": the item prints only where it is neither empty nor zero.
    QString printIf;

    bool operator==(const Item&) const = default;
};

struct Band {
    enum class Kind { PageHeader, Title, Header, Data, Detail, Footer, Summary, PageFooter };

    Kind kind = Kind::Title;
    double height = 10;
    /// The rows of a data or detail band; for a footer, those of the list that it closes.
    QString dataset;
    /// A data band prints once for each value of this field rather than for each row.
    QString groupBy;
    /// A detail band prints the rows whose `linkField` equals the `masterField` of the data band above it.
    QString linkField;
    QString masterField;
    /// A field: the band prints, and takes room, only where it is neither empty nor zero.
    QString printIf;
    std::vector<Item> items;

    /// Never lower than its items; a line along its lower edge stays there.
    void resize(double wanted);
    bool printsRows() const { return kind == Kind::Data || kind == Kind::Detail; }
    bool operator==(const Band&) const = default;
};

struct Layout {
    QSizeF paper{210, 297};
    QMarginsF margins{10, 10, 10, 10};
    std::vector<Band> bands;

    /// The paper within the margins.
    QRectF body() const { return QRectF({}, paper).marginsRemoved(margins); }
    bool operator==(const Layout&) const = default;
};

/// No length in a layout exceeds this.
inline constexpr double longestLength = 2000;

} // namespace report
