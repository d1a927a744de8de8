/*
 * Fills a tree with the fields of each dataset and of the page, and turns a chosen field into a
 * layout item. The constructor collects the fields, addGroup creates their rows and remembers
 * which field belongs to which row, and currentField looks the current row up again.
 */
#include "report/designer/FieldList.h"

#include "report/Fields.h"
#include "report/designer/Design.h"

#include <QHeaderView>

namespace report {
namespace {

// Two decimals, aligned to the end, so that the amounts of a column line up.
Item asAmount(Item item)
{
    item.format = ",0.00";
    item.align = Item::Align::End;
    item.box.setWidth(25);
    return item;
}

} // namespace

QString FieldList::Field::text() const
{
    return dataset.isEmpty() ? name : fieldText(dataset, name);
}

Item FieldList::Field::item() const
{
    // The sample's type decides: bytes become a picture, anything else text, with numbers
    // formatted as amounts.
    const Item item = newItem(sample.type() == Value::Type::Bytes ? Item::Kind::Picture : Item::Kind::Text, text());
    return sample.type() == Value::Type::Number ? asAmount(item) : item;
}

Item FieldList::Field::sumItem() const
{
    return asAmount(newItem(Item::Kind::Text, sumText(dataset, name)));
}

FieldList::FieldList(const Data& data)
{
    setObjectName("lstAlanlar");
    setHeaderLabels({"Alan", "Örnek"});
    setIndentation(12);
    setDragEnabled(true);
    header()->resizeSection(0, 150);
    header()->resizeSection(1, 50);
    for (const auto& [dataset, rows] : data.datasets) {
        std::vector<Field> fields;
        // The sample comes from the first row, which is read only if there is one.
        for (const std::string& column : rows->columns())
            fields.push_back({dataset, column.c_str(), rows->isEmpty() ? Value() : rows->value(0, column)});
        std::ranges::sort(fields, {}, &Field::name);
        addGroup(dataset, fields);
    }
    std::vector<Field> general;
    for (const QString& name : systemFields)
        general.push_back({{}, name});
    addGroup("Sayfa ve Tarih", general);
}

void FieldList::addGroup(const QString& caption, const std::vector<Field>& fields)
{
    auto* group = new QTreeWidgetItem(this, {caption});
    // Without the selectable and drag flags a heading cannot be dragged to the page.
    group->setFlags(Qt::ItemIsEnabled);
    group->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    group->setFont(0, bold);
    for (const Field& field : fields) {
        auto* row = new QTreeWidgetItem(group, {field.name, field.sample.toString().simplified()});
        // Escaped, so that a value containing tags is shown literally.
        row->setToolTip(1, row->text(1).toHtmlEscaped());
        fields_[row] = field;
    }
}

std::optional<FieldList::Field> FieldList::currentField() const
{
    // With no current row the lookup is for null, which is never a key.
    const auto found = fields_.find(currentItem());
    return found == fields_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace report
