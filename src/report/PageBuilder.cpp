/*
 * Turns a flat list of filled bands into pages. First `arrange` gathers the bands into sections: a
 * list with its headers, footers and details, or a single title or summary. Builder then does all
 * its work in the constructor: printList steps through the rows and queues measured bands in
 * `waiting_`, and flush places the queue as one block, on a new page if need be. Headers that have
 * been placed stay in `repeated_` until their list ends, so that later pages open with them. The
 * pages point to the given bands, which must outlive them.
 */
#include "report/PageBuilder.h"

#include "platform/Error.h"

#include <numeric>

namespace report {
namespace {

using Rows = std::shared_ptr<const std::vector<int>>;
using ScopePtr = std::shared_ptr<const Scope>;
using Bands = std::vector<const FilledBand*>;

/// A band with whatever belongs to it: for a data or detail band its headers, footers and details.
struct Section {
    const FilledBand* main;
    Bands headers;
    Bands footers;
    std::vector<Section> details;

    const Band& band() const { return main->band(); }
};

/// The innermost list that a footer can close.
Section& closedBy(const Band& footer, std::vector<Section>& sections)
{
    // A footer without a dataset closes whichever list is asked first; one with a dataset closes
    // only a list over the same dataset.
    const auto closes = [&](const Section& list) {
        return list.band().printsRows() && (footer.dataset.isEmpty() || footer.dataset == list.band().dataset);
    };
    if (!sections.empty()) {
        Section& last = sections.back();
        // The last detail is asked before its data band. With data band A and detail B, a footer
        // naming A closes the data band, and one that names nothing closes B. Earlier sections and
        // earlier details can no longer be closed.
        if (!last.details.empty() && closes(last.details.back()))
            return last.details.back();
        if (closes(last))
            return last;
    }
    throw Error("Rapor tasarımında bir liste sonu bandının üstünde, ait olduğu veri bandı yok.");
}

// Headers are held until the next data or detail band takes them, and the exchange leaves none for
// the list after it. Details hang side by side under the last data band, so sections are at most
// two levels deep. Page headers and page footers are passed over, since Builder handles them
// itself.
std::vector<Section> arrange(const std::vector<FilledBand>& bands)
{
    std::vector<Section> sections;
    Bands headers;
    for (const FilledBand& filled : bands) {
        switch (filled.band().kind) {
        case Band::Kind::Header:
            headers.push_back(&filled);
            break;
        case Band::Kind::Data:
            sections.push_back({&filled, std::exchange(headers, {})});
            break;
        case Band::Kind::Detail:
            // Only the last section counts, so a title or summary between a data band and its
            // detail is an error too.
            if (sections.empty() || !sections.back().band().printsRows())
                throw Error("Rapor tasarımında bir ayrıntı bandının üstünde veri bandı yok.");
            sections.back().details.push_back({&filled, std::exchange(headers, {})});
            break;
        case Band::Kind::Footer:
            closedBy(filled.band(), sections).footers.push_back(&filled);
            break;
        case Band::Kind::Title:
        case Band::Kind::Summary:
            sections.push_back({&filled});
            break;
        case Band::Kind::PageHeader:
        case Band::Kind::PageFooter:
            break;
        }
    }
    if (!headers.empty())
        throw Error("Rapor tasarımında bir liste başlığı bandının altında veri bandı yok.");
    return sections;
}

/// The rows that share each value of a column, in the order in which the values first appear.
std::vector<std::vector<int>> groupsOf(const RowSet& dataset, const std::vector<int>& rows, int column)
{
    std::vector<std::vector<int>> groups;
    // Maps each value to the index of its group, so that a value which comes back later joins its
    // earlier group: A, B, A gives the groups {0, 2} and {1}.
    QHash<QString, std::size_t> known;
    for (const int row : rows) {
        const QString key = dataset.value(row, column).toString();
        // A row without a value belongs to no group, so a grouped band does not print it.
        if (key.isEmpty())
            continue;
        if (!known.contains(key)) {
            known[key] = groups.size();
            groups.emplace_back();
        }
        groups[known[key]].push_back(row);
    }
    return groups;
}

class Builder {
public:
    Builder(const std::vector<FilledBand>& bands, const Data& data, double pageHeight) : data_(data), floor_(pageHeight)
    {
        for (const FilledBand& filled : bands) {
            if (filled.band().kind == Band::Kind::PageHeader)
                repeated_.push_back(measured(&filled, {}));
            if (filled.band().kind == Band::Kind::PageFooter)
                pageFooters_.push_back(measured(&filled, {}));
        }
        // Stacks the page footers upwards from the last one and leaves `floor_` at the top of the
        // first. On a page 277 high, footers of 10 and 5 get the tops 262 and 272, and the other
        // bands may fill 262.
        for (auto footer = pageFooters_.rbegin(); footer != pageFooters_.rend(); ++footer)
            footer->top = floor_ -= footer->height;
        // Comes after both kinds of page band are measured and `floor_` is final, because the new
        // page copies them.
        startPage();
        for (const Section& section : arrange(bands)) {
            checkDetails(section);
            if (section.band().printsRows())
                printList(section, nullptr);
            else
                waiting_.push_back(measured(section.main, {}));
            flush();
        }
    }

    std::vector<Page> pages;

private:
    static PlacedBand measured(const FilledBand* band, const ScopePtr& scope)
    {
        // Titles, summaries and page bands have no row: their scope is empty and measure gets a
        // null pointer.
        return {band, scope, band->measure({scope.get()})};
    }

    /// Also when there is no master row, so that a fault does not wait for the day when there is one.
    void checkDetails(const Section& master) const
    {
        for (const Section& detail : master.details) {
            findDataset(data_, detail.band().dataset);
            if (!detail.band().linkField.isEmpty()) {
                findField(data_, detail.band().dataset, detail.band().linkField);
                findField(data_, master.band().dataset, detail.band().masterField);
            }
        }
    }

    void startPage()
    {
        // The footers already have their tops, so they are copied in directly and do not move
        // `top_`.
        pages.push_back(pageFooters_);
        top_ = 0;
        for (const PlacedBand& band : repeated_)
            place(band);
        // Set last, because place clears it: a page that holds only repeated bands still counts as
        // fresh.
        isFresh_ = true;
    }

    void place(PlacedBand band)
    {
        band.top = top_;
        top_ += band.height;
        pages.back().push_back(std::move(band));
        isFresh_ = false;
    }

    /// Puts the waiting bands on one page, so that no heading is left alone at the foot of a page.
    void flush()
    {
        // Absorbs rounding in the summed heights, so that a block which just fits is not sent to a
        // new page.
        constexpr double tolerance = 0.01;
        double needed = 0;
        for (const PlacedBand& band : waiting_)
            needed += band.height;
        // A block too tall for any page is placed on a fresh one as it is; without the check for a
        // fresh page it would leave an empty page before it.
        if (!waiting_.empty() && top_ + needed > floor_ + tolerance && !isFresh_)
            startPage();
        // Headers join `repeated_` only once they are placed. Had they joined before startPage,
        // the page on which they first appear would show them twice.
        for (const PlacedBand& band : std::exchange(waiting_, {})) {
            place(band);
            if (band.band->band().kind == Band::Kind::Header)
                repeated_.push_back(band);
        }
    }

    // Starts with all row numbers of the dataset and, for a linked detail, keeps those whose link
    // value equals the master's. A detail without a `linkField` gets the whole dataset under every
    // master row.
    Rows rowsOf(const Section& list, const Section* master, const ScopePtr& masterRow) const
    {
        const Band& band = list.band();
        const RowSet& dataset = findDataset(data_, band.dataset);
        std::vector<int> rows(dataset.size());
        std::iota(rows.begin(), rows.end(), 0);
        if (master && !band.linkField.isEmpty()) {
            const int link = findField(data_, band.dataset, band.linkField);
            const int key = findField(data_, master->band().dataset, band.masterField);
            // For a grouped master, the current row is the first of its group, so that row's key
            // decides for the whole group.
            const Value wanted = masterRow->dataset->value(masterRow->current, key);
            std::erase_if(rows, [&](int row) { return dataset.value(row, link) != wanted; });
        }
        return std::make_shared<const std::vector<int>>(std::move(rows));
    }

    /// One scope for each time that the list's band is printed.
    std::vector<ScopePtr> stepsOf(const Band& band, const Rows& rows, const ScopePtr& outer) const
    {
        const RowSet& dataset = findDataset(data_, band.dataset);
        std::vector<ScopePtr> steps;
        if (band.groupBy.isEmpty()) {
            for (const int row : *rows)
                steps.push_back(std::make_shared<const Scope>(Scope{&dataset, row, rows, outer}));
            return steps;
        }
        for (const std::vector<int>& group : groupsOf(dataset, *rows, findField(data_, band.dataset, band.groupBy))) {
            const Rows members = std::make_shared<const std::vector<int>>(group);
            // The scope stands on the group's first row but holds all its members: if rows 0 and 2
            // share a value, the band prints once, at row 0, with both rows in its scope.
            steps.push_back(std::make_shared<const Scope>(Scope{&dataset, group.front(), members, outer}));
        }
        return steps;
    }

    // Calls itself for the details of each step, with that step's scope as `outer`.
    void printList(const Section& list, const Section* master, const ScopePtr& outer = {})
    {
        const Rows rows = rowsOf(list, master, outer);
        const std::vector<ScopePtr> steps = stepsOf(list.band(), rows, outer);
        // An empty list prints neither headers nor footers. Leaving here also keeps front and back
        // valid below, and `repeated_` untouched.
        if (steps.empty())
            return;
        // Headers and footers see the rows of the whole list, even when its band is grouped, and
        // take the first or the last step's row as the current one.
        const auto wholeListAt = [&](const ScopePtr& step) {
            return std::make_shared<const Scope>(Scope{step->dataset, step->current, rows, outer});
        };

        for (const FilledBand* header : list.headers)
            waiting_.push_back(measured(header, wholeListAt(steps.front())));
        for (const ScopePtr& step : steps) {
            waiting_.push_back(measured(list.main, step));
            // The data band is still waiting at this point, so it goes to the same page as the
            // first row of its first detail that has rows.
            for (const Section& detail : list.details)
                printList(detail, &list, step);
            // The last step is not flushed here, so that its band can wait for the footers.
            if (step != steps.back())
                flush();
        }
        // The totals take the last row along to a new page.
        for (const FilledBand* footer : list.footers)
            waiting_.push_back(measured(footer, wholeListAt(steps.back())));
        flush();
        // The flush above has put this list's headers into `repeated_` if they were not there yet,
        // and the details have removed their own. This list's headers are therefore the last ones,
        // and cutting the end removes just those.
        repeated_.resize(repeated_.size() - list.headers.size());
    }

    const Data& data_;
    // Lower limit for the bands, measured from the upper margin; the page footers lie beneath it.
    double floor_;
    double top_ = 0;
    // True until something other than the page footers and the repeated bands is placed on the
    // page.
    bool isFresh_ = true;
    /// What every new page starts with: the page header and the headers of the lists that go on.
    Page repeated_;
    // Their tops are fixed once, unlike those in `repeated_`, which place works out anew on each
    // page.
    Page pageFooters_;
    // Measured bands that must stay together; their tops are not known until flush places them.
    Page waiting_;
};

} // namespace

std::vector<Page> buildPages(const std::vector<FilledBand>& bands, const Data& data, double pageHeight)
{
    return Builder(bands, data, pageHeight).pages;
}

} // namespace report
