/*
 * Loads and saves a layout as XML. The describe() templates name the attributes of each element
 * once and are called with an AttributeReader or an AttributeWriter, so both directions use the
 * same names and the same usual values. Element names carry the kinds of bands and items. While
 * reading, faults are raised on the XML reader and not thrown, and loadLayout() turns them into
 * one Error. Saving goes to a temporary file that replaces the old one only when all has been
 * written.
 */
#include "report/LayoutFile.h"

#include "platform/Error.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace report {
namespace {

const QString rootName = "zirkanoReport";
const QString version = "1";

// In the order of their enumerations.
const QStringList itemKinds{"text", "line", "picture", "barcode", "qrcode"};
// A kind is stored as its name and found again by position: "detail" at index 4 becomes
// Band::Kind(4). A new kind needs the same place here and in the enumeration.
const QStringList bandKinds{"pageHeader", "title", "header", "data", "detail", "footer", "summary", "pageFooter"};
const QStringList aligns{"left", "center", "right"};
const QStringList verticalAligns{"top", "center", "bottom"};

// Each of these three lists the attributes of an element once, for reading and for writing.

template <typename Attributes>
void describe(Attributes& attribute, Item& item)
{
    // A default of Item is also what a missing attribute means, so changing one alters how
    // existing files read.
    const Item usual;
    // QRectF hands out no references to its sides, so they pass through locals; the writer puts
    // back what it took.
    double x = item.box.x(), y = item.box.y(), width = item.box.width(), height = item.box.height();
    attribute("name", item.name);
    attribute("x", x, 0);
    attribute("y", y, 0);
    attribute("width", width, 0);
    attribute("height", height, 0);
    attribute("font", item.font, usual.font);
    attribute("size", item.size, usual.size);
    attribute("bold", item.bold);
    attribute("italic", item.italic);
    attribute("color", item.colour, usual.colour);
    attribute("fill", item.fill, usual.fill);
    attribute("align", item.align, usual.align, aligns);
    attribute("valign", item.verticalAlign, usual.verticalAlign, verticalAligns);
    attribute("format", item.format);
    attribute("grow", item.grows);
    attribute("hideEmpty", item.hidesEmpty);
    attribute("printIf", item.printIf);
    item.box = {x, y, width, height};
}

template <typename Attributes>
void describe(Attributes& attribute, Band& band)
{
    attribute("height", band.height, 0);
    attribute("dataset", band.dataset);
    attribute("groupBy", band.groupBy);
    attribute("linkField", band.linkField);
    attribute("masterField", band.masterField);
    attribute("printIf", band.printIf);
}

template <typename Attributes>
void describe(Attributes& attribute, Layout& layout)
{
    const QMarginsF& margins = layout.margins;
    double left = margins.left(), top = margins.top(), right = margins.right(), bottom = margins.bottom();
    attribute("width", layout.paper.rwidth(), 0);
    attribute("height", layout.paper.rheight(), 0);
    attribute("left", left, 0);
    attribute("top", top, 0);
    attribute("right", right, 0);
    attribute("bottom", bottom, 0);
    layout.margins = {left, top, right, bottom};
}

class AttributeReader {
public:
    explicit AttributeReader(QXmlStreamReader& xml) : xml_(xml) {}

    void operator()(const QString& name, QString& value, const QString& usual = {}) { value = text(name, usual); }
    // With these two choices the index is the value, so "true" is an error.
    void operator()(const QString& name, bool& value) { (*this)(name, value, false, {"0", "1"}); }
    void operator()(const QString& name, double& value, double usual)
    {
        bool isNumber = false;
        value = text(name, QString::number(usual)).toDouble(&isNumber);
        // "nan" parses as a number but fails both comparisons.
        require(isNumber && value >= 0 && value <= longestLength, name);
    }
    void operator()(const QString& name, QColor& value, const QColor& usual)
    {
        const QString written = text(name, {});
        value = written.isEmpty() ? usual : QColor::fromString(written);
        require(written.isEmpty() || value.isValid(), name);
    }
    template <typename Choice>
    void operator()(const QString& name, Choice& value, Choice usual, const QStringList& choices)
    {
        // "center" is at index 1 of aligns. An unknown word must not be cast, so the usual value
        // stands in while the error is pending.
        const qsizetype index = choices.indexOf(text(name, choices[int(usual)]));
        require(index >= 0, name);
        value = index >= 0 ? Choice(index) : usual;
    }

private:
    QString text(const QString& name, const QString& usual) const
    {
        return xml_.attributes().hasAttribute(name) ? xml_.attributes().value(name).toString() : usual;
    }
    void require(bool valid, const QString& name)
    {
        // This does not leave the caller, but the reader yields no further elements, so the loops
        // in readLayout() end.
        if (!valid)
            xml_.raiseError(QString("\"%1\" değeri geçersiz.").arg(name));
    }

    QXmlStreamReader& xml_;
};

/// Leaves out whatever has its usual value.
class AttributeWriter {
public:
    explicit AttributeWriter(QXmlStreamWriter& xml) : xml_(xml) {}

    void operator()(const QString& name, const QString& value, const QString& usual = {})
    {
        if (value != usual)
            xml_.writeAttribute(name, value);
    }
    void operator()(const QString& name, bool value) { (*this)(name, value, false, {"0", "1"}); }
    // Both are compared as written, with six significant digits: 12.3456789 is saved as 12.3457.
    void operator()(const QString& name, double value, double usual)
    {
        (*this)(name, QString::number(value), QString::number(usual));
    }
    void operator()(const QString& name, const QColor& value, const QColor& usual)
    {
        if (value != usual)
            xml_.writeAttribute(name, value.name());
    }
    template <typename Choice>
    void operator()(const QString& name, Choice value, Choice usual, const QStringList& choices)
    {
        (*this)(name, choices[int(value)], choices[int(usual)]);
    }

private:
    QXmlStreamWriter& xml_;
};

/// An item or a band, whose kind is the name of its element.
template <typename Element>
Element readElement(QXmlStreamReader& xml, const QStringList& kinds)
{
    Element element;
    AttributeReader attributes(xml);
    // Attributes belong to the start element that the reader stands on, so they are read before
    // anything moves it on.
    describe(attributes, element);
    if (const qsizetype kind = kinds.indexOf(xml.name()); kind >= 0)
        element.kind = typename Element::Kind(kind);
    else
        xml.raiseError(QString("\"%1\" bilinmiyor.").arg(xml.name()));
    return element;
}

Layout readLayout(QXmlStreamReader& xml)
{
    Layout layout;
    AttributeReader attributes(xml);
    describe(attributes, layout);
    // The inner loop stops at the band's end tag, and readElementText() leaves the reader at the
    // item's, so each readNextStartElement() finds the next sibling.
    while (xml.readNextStartElement()) {
        Band& band = layout.bands.emplace_back(readElement<Band>(xml, bandKinds));
        while (xml.readNextStartElement()) {
            Item& item = band.items.emplace_back(readElement<Item>(xml, itemKinds));
            item.text = xml.readElementText();
        }
    }
    // Reads past the root element, so that faulty XML after it also counts as an error.
    while (!xml.atEnd())
        xml.readNext();
    return layout;
}

// By value, because describe() takes the members by reference and assigns to some of them.
void writeLayout(QXmlStreamWriter& xml, Layout layout)
{
    AttributeWriter attributes(xml);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(rootName);
    xml.writeAttribute("version", version);
    describe(attributes, layout);
    for (Band& band : layout.bands) {
        xml.writeStartElement(bandKinds[int(band.kind)]);
        describe(attributes, band);
        for (Item& item : band.items) {
            xml.writeStartElement(itemKinds[int(item.kind)]);
            describe(attributes, item);
            if (!item.text.isEmpty())
                xml.writeCharacters(item.text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Also closes the root element.
    xml.writeEndDocument();
}

} // namespace

Layout loadLayout(const QString& path)
{
    QFile file(path);
    // A missing file is no error: it gives a default layout.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Rapor dosyası okunamadı: %1\n%2").arg(path, file.errorString()));

    QXmlStreamReader xml(&file);
    // An empty file or one that is not XML has no start element and ends here too.
    if (!xml.readNextStartElement() || xml.name() != rootName || xml.attributes().value("version") != version)
        throw Error("Rapor dosyası bu programın biçiminde değil: " + path);
    Layout layout = readLayout(xml);
    if (xml.hasError())
        throw Error(QString("Rapor dosyası bozuk: %1\nSatır %2: %3")
                        .arg(path, QString::number(xml.lineNumber()), xml.errorString()));
    return layout;
}

void saveLayout(const Layout& layout, const QString& path)
{
    // A folder that cannot be made shows as a failed open below.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    QXmlStreamWriter xml(&file);
    if (file.open(QIODevice::WriteOnly))
        writeLayout(xml, layout);
    // If the file did not open, nothing was written and the writer has no error, so the next check
    // reports the cause. Throwing before commit() leaves an existing file untouched.
    if (xml.hasError())
        throw Error("Rapor dosyası kaydedilemedi: " + path + "\nDisk dolu ya da bir metinde geçersiz karakter var.");
    if (!file.isOpen() || !file.commit())
        throw Error(QString("Rapor dosyası kaydedilemedi: %1\n%2").arg(path, file.errorString()));
}

} // namespace report
