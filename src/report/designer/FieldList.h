#pragma once

#include "report/LayoutModel.h"
#include "report/ReportData.h"

#include <QTreeWidget>

#include <optional>

namespace report {

/// The datasets with their fields, each beside a value from the books that shows what it holds.
class FieldList : public QTreeWidget {
public:
    explicit FieldList(const Data& data);

    struct Field {
        /// Empty for the page number and its like.
        QString dataset;
        QString name;
        Value sample;

        QString text() const;
        /// An item that shows the field the way its kind of value is usually shown.
        Item item() const;
        Item sumItem() const;
    };
    /// None while a dataset's own row is the current one.
    std::optional<Field> currentField() const;

private:
    void addGroup(const QString& caption, const std::vector<Field>& fields);

    std::map<const QTreeWidgetItem*, Field> fields_;
};

} // namespace report
