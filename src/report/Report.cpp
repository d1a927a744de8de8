/*
 * Gathers row sets and texts by name, then joins them with a layout read from disk for one output.
 * Preview, print and PDF all take their document from prepare(), so what was bound by then is what
 * they show.
 */
#include "report/Report.h"

#include "data/Queries.h"
#include "data/uDm.h"
#include "platform/ProgramFolder.h"
#include "report/LayoutFile.h"
#include "report/Output.h"
#include "report/Preview.h"

Report::Report(QString name) : name_(std::move(name))
{
    bind("dbFirmaBil", QryFirmaBil());
}

Report& Report::bind(const QString& dataset, RowSet rows)
{
    // Puts a new pointer under the name and leaves the old rows alone, so an earlier copy of
    // `data_` keeps them.
    data_.datasets[dataset] = std::make_shared<const RowSet>(std::move(rows));
    return *this;
}

Report& Report::bind(const QString& dataset, const Query& query)
{
    return bind(dataset, DM->db.select(query));
}

Report& Report::setText(const QString& itemName, const QString& text)
{
    data_.texts[itemName] = text;
    return *this;
}

void Report::preview(QWidget* owner) const
{
    report::showPreview(owner, prepare());
}

void Report::print() const
{
    report::printDirectly(*prepare());
}

void Report::exportPdf(const QString& path) const
{
    report::exportPdf(*prepare(), path);
}

QString Report::layoutPath() const
{
    return ProgramYolu() + "raporlar/" + name_ + ".fr3";
}

std::shared_ptr<const report::Document> Report::prepare() const
{
    return std::make_shared<const report::Document>(name_, report::loadLayout(layoutPath()), data_);
}
