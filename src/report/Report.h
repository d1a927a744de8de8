#pragma once

#include "platform/Database.h"
#include "report/ReportData.h"

#include <memory>

class QWidget;

namespace report {
class Document;
}

/// A print: a layout of the "raporlar" folder with the rows that fill it (the file format is in docs/layouts.md).
///
///     Report report("rpFisKayit");
///     report.bind("dbFis", QryFisBulid(id)).bind("dbFisHrkt", QryFisHrkt(id));
///     report.preview(this);
///
/// For a list within a list, bind the lines of all master rows as one dataset. The layout's detail band names the
/// column that ties a line to its master: in "rpCariUrunAyrintili" each row of "dbCariUrunBkyTumu" gets the lines of
/// "dbCUEkstre" whose CARIURUNID is its ID, in the order in which they were bound.
///
/// The file is read anew for every output. A missing one gives an empty report; a damaged one, an unknown field, a
/// value that a barcode cannot hold, a missing printer and an unwritable path throw Error.
class Report {
public:
    /// The firm card is bound from the start, as "dbFirmaBil".
    explicit Report(QString name);

    Report& bind(const QString& dataset, RowSet rows);
    Report& bind(const QString& dataset, const Query& query);
    /// Replaces the content of the text or barcode of this name, if the layout has one. The text is taken literally.
    Report& setText(const QString& itemName, const QString& text);

    /// Opens the preview window and returns at once.
    void preview(QWidget* owner) const;
    /// On the default printer, without a dialog.
    void print() const;
    void exportPdf(const QString& path) const;

    const QString& name() const { return name_; }
    QString layoutPath() const;
    const report::Data& data() const { return data_; }

private:
    std::shared_ptr<const report::Document> prepare() const;

    QString name_;
    report::Data data_;
};
