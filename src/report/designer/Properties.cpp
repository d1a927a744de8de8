/*
 * Builds the property panel from three PropertyBox objects, for the item, the band and the page.
 * Each box hands its changes to Design::edit, and the changed signal fills the boxes again from
 * the draft. The helpers at the top supply the lists on offer, some of which depend on the
 * selected band and are worked out anew each time it is shown.
 */
#include "report/designer/Properties.h"

#include "report/designer/PropertyBox.h"

#include <QFontDatabase>

namespace report {
namespace {

using Options = PropertyBox<Item>::Options;

// The caption shows a sample as the format prints it, and the second part is what the item stores.
// An amount made by the field list has ",0.00" and therefore appears as "1.234,50".
const Options formatOptions{
    {"Olduğu gibi", ""},
    {"1.234,50", ",0.00"},
    {"1.234,50 ₺", ",0.00 ₺"},
    {"1.234,50 gr", ",0.00 gr"},
    {"1.234 ad", ",0 ad"},
    {"1.234", ",0"},
    {"1.234,567 (miktar)", "#,##0.###"},
    {"1.234,5678 ₺ (fiyat)", "#,##0.00## ₺"},
    {"31.12.2025", "dd.MM.yyyy"},
    {"31.12.2025 14:30", "dd.MM.yyyy HH:mm"},
    {"31 Aralık 2025", "d MMMM yyyy"},
    {"14:30", "HH:mm"},
};

const Options colours{
    {"Siyah", QColor(Qt::black)},        {"Lacivert", QColor(0x14, 0x2a, 0x66)},
    {"Altın", QColor(0xb8, 0x86, 0x1b)}, {"Kırmızı", QColor(0xb3, 0x26, 0x1e)},
    {"Yeşil", QColor(0x1e, 0x7a, 0x46)}, {"Koyu Gri", QColor(0x5b, 0x64, 0x74)},
    {"Gri", QColor(0xd5, 0xda, 0xe3)},   {"Açık Gri", QColor(0xec, 0xef, 0xf5)},
    {"Beyaz", QColor(Qt::white)},
};

// Width comes before height, in millimetres. An entry is matched by its exact size, so 210 × 297
// shows as "A4 Dikey", while 200 × 297 matches none of them.
const Options papers{
    {"A4 Dikey", QSizeF(210, 297)}, {"A4 Yatay", QSizeF(297, 210)},     {"A5 Dikey", QSizeF(148, 210)},
    {"A5 Yatay", QSizeF(210, 148)}, {"Etiket 80 × 40", QSizeF(80, 40)},
};

// `none` has to be of the same type as the other values, such as an empty string or an invalid
// colour, so that the stored value is found in the list.
Options orNone(Options options, const QVariant& none)
{
    options.insert(options.begin(), {"Yok", none});
    return options;
}

Options alignments(const QStringList& captions)
{
    Options options;
    // The number of options so far becomes the enumerator, so three captions stand for 0, 1 and 2
    // and must follow the order of Item::Align.
    for (const QString& caption : captions)
        options.emplace_back(caption, QVariant::fromValue(Item::Align(options.size())));
    return options;
}

Options named(const QStringList& names)
{
    Options options;
    for (const QString& name : names)
        options.emplace_back(name, name);
    return options;
}

Options fieldsOf(const Data& data, const QString& dataset)
{
    QStringList names;
    // A dataset that is not in the data leaves just the "Yok" entry, where at() alone would throw.
    if (data.datasets.contains(dataset)) {
        for (const std::string& column : data.datasets.at(dataset)->columns())
            names << QString::fromStdString(column);
    }
    names.sort();
    return orNone(named(names), "");
}

/// Every field of every dataset, as a condition names it.
Options conditions(const Data& data)
{
    QStringList names;
    for (const auto& [dataset, rows] : data.datasets) {
        for (const std::string& column : rows->columns())
            names << dataset + u'.' + QString::fromStdString(column);
    }
    return orNone(named(names), "");
}

/// The dataset of the data band above the selected one.
QString masterDataset(const Draft& draft)
{
    // With a data band at 0 and details at 1 and 2, the search from 2 passes over 1 and returns
    // the dataset of 0. Without a selected band the loop does not run, and the result is empty.
    for (int band = draft.band - 1; band >= 0; --band) {
        if (draft.layout.bands[band].kind == Band::Kind::Data)
            return draft.layout.bands[band].dataset;
    }
    return {};
}

PropertyBox<Item>::Getter<bool> isOneOf(std::set<Item::Kind> kinds)
{
    return [kinds = std::move(kinds)](const Item& item) { return kinds.contains(item.kind); };
}

/// A length that is kept in a Qt geometry type.
template <typename Target, typename Geometry, typename Get, typename Set>
void addLength(PropertyBox<Target>& box, const QString& name, const QString& caption, Geometry Target::*member, Get get,
               Set set, Range range = {})
{
    // `member` picks the geometry and `get` and `set` are its own methods: &Item::box with
    // &QRectF::left and &QRectF::moveLeft reads item.box.left() and calls
    // item.box.moveLeft(length).
    box.number(
        name, caption, [=](const Target& target) { return (target.*member.*get)(); },
        [=](Target& target, double length) { (target.*member.*set)(length); }, range);
}

// Text size and line thickness share Item::size, so they differ here only in name, caption and
// lower limit.
void addSize(PropertyBox<Item>& box, const QString& name, const QString& caption, double smallest)
{
    box.number(name, caption, &Item::size, [](Item& item, double size) { item.size = size; }, {smallest, 99, " pt"});
}

// Each call of when() governs the rows after it until the next one, so moving a row can change the
// kinds of item it is shown for.
void addItemRows(PropertyBox<Item>& box, const Data& data)
{
    using enum Item::Kind;
    box.when(isOneOf({Text, Picture, Barcode, QrCode}));
    // Designer::editText finds this editor by its name.
    box.memo("txtMetin", &Item::text);
    box.when(isOneOf({Text}));
    box.choice("txtBicim", "Biçim", box.always(formatOptions), &Item::format);
    box.when(isOneOf({Text, Barcode, QrCode}));
    box.choice("txtYaziTipi", "Yazı Tipi", box.always(named(QFontDatabase::families(QFontDatabase::Latin))),
               &Item::font);
    addSize(box, "txtPunto", "Yazı Boyu", 3);
    box.check("chkKalin", "Kalın", &Item::bold);
    box.check("chkItalik", "İtalik", &Item::italic);
    box.when(isOneOf({Line}));
    addSize(box, "txtKalinlik", "Kalınlık", 0.1);
    box.when(isOneOf({Text, Picture}));
    box.choice("txtHiza", "Hizalama", box.always(alignments({"Sola", "Ortaya", "Sağa"})), &Item::align);
    box.choice("txtDikeyHiza", "Dikey", box.always(alignments({"Üste", "Ortaya", "Alta"})), &Item::verticalAlign);
    box.when(isOneOf({Text, Line}));
    box.choice("txtRenk", "Renk", box.always(colours), &Item::colour);
    box.when(isOneOf({Text}));
    box.choice("txtZemin", "Zemin", box.always(orNone(colours, QColor())), &Item::fill);
    box.check("chkUzar", "Uzun yazı bandı büyütsün", &Item::grows);
    box.check("chkBosGizle", "Boş ya da sıfırsa yazılmasın", &Item::hidesEmpty);
    // An empty condition lifts the restriction, and the remaining rows are shown for every kind of
    // item.
    box.when({});
    box.choice("txtKosul", "Yalnızca Dolu İse", box.always(conditions(data)), &Item::printIf);
    // moveLeft and moveTop keep the size. For a box from 10 to 35, moveLeft(20) gives 20 to 45,
    // whereas setLeft(20) would cut its width from 25 to 15.
    addLength(box, "txtSol", "Soldan", &Item::box, &QRectF::left, &QRectF::moveLeft);
    addLength(box, "txtUst", "Üstten", &Item::box, &QRectF::top, &QRectF::moveTop);
    addLength(box, "txtGenislik", "Genişlik", &Item::box, &QRectF::width, &QRectF::setWidth);
    addLength(box, "txtYukseklik", "Yükseklik", &Item::box, &QRectF::height, &QRectF::setHeight);
    box.line("txtAd", "Adı", &Item::name);
}

void addBandRows(PropertyBox<Band>& box, const Design& design, const Data& data)
{
    QStringList datasets;
    for (const auto& [name, rows] : data.datasets)
        datasets << name;
    // These getters run at each showing, so the lists follow the band's current dataset. They hold
    // the data and the design by reference, and both must outlive the panel.
    const auto ownFields = [&data](const Band& band) { return fieldsOf(data, band.dataset); };
    const auto masterFields = [&](const Band&) { return fieldsOf(data, masterDataset(design.draft())); };

    box.note([](const Band& band) { return bandWords[int(band.kind)].explanation; });
    box.number("txtBantYukseklik", "Yükseklik", &Band::height, &Band::resize);
    box.when([](const Band& band) { return band.printsRows() || band.kind == Band::Kind::Footer; });
    box.choice("txtVeriKumesi", "Veri Kümesi", box.always(orNone(named(datasets), "")), &Band::dataset);
    box.when([](const Band& band) { return band.kind == Band::Kind::Data; });
    box.choice("txtGrupAlani", "Grupla", ownFields, &Band::groupBy);
    // A detail band is tied to its master by a pair of fields: one from its own dataset, one from
    // that of the data band above.
    box.when([](const Band& band) { return band.kind == Band::Kind::Detail; });
    box.choice("txtBagAlani", "Bağlanan Alan", ownFields, &Band::linkField);
    box.choice("txtUstAlan", "Üstteki Alan", masterFields, &Band::masterField);
    box.when({});
    box.choice("txtBantKosul", "Yalnızca Dolu İse", box.always(conditions(data)), &Band::printIf);
}

/// The columns keep their shares of the width, so that none falls off a smaller sheet.
void changePaper(Layout& layout, const QVariant& paper)
{
    // The width has to be taken before the paper changes. If the body grows from 190 to 285, the
    // scale is 1.5, and an item at 20 with a width of 40 moves to 30 and becomes 60 wide. Vertical
    // positions and heights stay.
    const double before = layout.body().width();
    layout.paper = paper.toSizeF();
    // Without a positive width on both sides there is no usable scale. The new paper is kept, and
    // the items stay where they are.
    if (before <= 0 || layout.body().width() <= 0)
        return;
    const double scale = layout.body().width() / before;
    for (Band& band : layout.bands) {
        for (Item& item : band.items)
            item.box.setRect(item.box.x() * scale, item.box.y(), item.box.width() * scale, item.box.height());
    }
}

void addPageRows(PropertyBox<Layout>& box)
{
    constexpr double smallestPaper = 10;
    // Picking a paper from the list rescales the items. The width and height editors below set the
    // size alone and leave the items in place.
    box.choice("txtKagit", "Kağıt", box.always(papers), &Layout::paper, changePaper);
    addLength(box, "txtKagitGenislik", "Genişlik", &Layout::paper, &QSizeF::width, &QSizeF::setWidth, {smallestPaper});
    addLength(box, "txtKagitYukseklik", "Yükseklik", &Layout::paper, &QSizeF::height, &QSizeF::setHeight,
              {smallestPaper});
    addLength(box, "txtSolBosluk", "Sol Boşluk", &Layout::margins, &QMarginsF::left, &QMarginsF::setLeft);
    addLength(box, "txtSagBosluk", "Sağ Boşluk", &Layout::margins, &QMarginsF::right, &QMarginsF::setRight);
    addLength(box, "txtUstBosluk", "Üst Boşluk", &Layout::margins, &QMarginsF::top, &QMarginsF::setTop);
    addLength(box, "txtAltBosluk", "Alt Boşluk", &Layout::margins, &QMarginsF::bottom, &QMarginsF::setBottom);
}

} // namespace

QWidget* propertyPanel(Design& design, const Data& data)
{
    // The change is applied through changeItems, so it is not tied to the one item whose values
    // are on show.
    auto* item = new PropertyBox<Item>("Nesne", [&design](const auto& change, const QString& editor) {
        design.edit([&](Draft& draft) { draft.changeItems(change); }, editor);
    });
    auto* band = new PropertyBox<Band>("Bant", [&design](const auto& change, const QString& editor) {
        // The index is used unchecked, which holds because this box is hidden while no band is
        // selected.
        design.edit([&](Draft& draft) { change(draft.layout.bands[draft.band]); }, editor);
    });
    auto* page = new PropertyBox<Layout>("Sayfa", [&design](const auto& change, const QString& editor) {
        design.edit([&](Draft& draft) { change(draft.layout); }, editor);
    });
    addItemRows(*item, data);
    addBandRows(*band, design, data);
    addPageRows(*page);

    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    for (QWidget* box : std::initializer_list<QWidget*>{item, band, page})
        column->addWidget(box);
    column->addStretch();

    // A selected item hides the other two boxes. Without one, the page is shown, and the band as
    // well if one is selected. The lambda outlives this function, so it copies the box pointers
    // and refers to the design itself.
    const auto showValues = [=, &design] {
        const Draft& draft = design.draft();
        item->showValues(draft.selectedItem());
        band->showValues(draft.selectedItem() ? nullptr : draft.selectedBand());
        page->showValues(draft.selectedItem() ? nullptr : &draft.layout);
    };
    // With the panel as context, the connection ends when the panel is deleted.
    QObject::connect(&design, &Design::changed, panel, showValues);
    showValues();
    return panel;
}

} // namespace report
