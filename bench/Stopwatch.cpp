/*
 * Times an action until it returns, until its widget is painted or until its grids are idle, and
 * reads the process's peak memory from Linux's /proc. The two waiting measurements pump the event
 * loop themselves, so they need a QApplication and its thread. PaintWatch notes paint events as an
 * application-wide filter, while timeUntilIdle polls the grids between rounds of the loop.
 */
#include "Stopwatch.h"

#include "Station.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTableView>

namespace {

class Clock {
public:
    Clock() { timer_.start(); }
    double elapsed() const { return timer_.nsecsElapsed() / 1e6; }

private:
    QElapsedTimer timer_;
};

/// Stops its clock once the painting is over: before the next timer, which may take in further rows.
class PaintWatch : public QObject {
public:
    double run(const Action& action, const std::function<QWidget*()>& subject)
    {
        constexpr int patience = 60'000;
        // Installed before the action, so that paints which happen inside it count too. QObject
        // takes the filter away when the watch is destroyed.
        qApp->installEventFilter(this);
        action();
        subject_ = subject();
        while (!isPainted()) {
            if (clock_.elapsed() > patience)
                throw Error("Never painted: " + subject_->objectName());
            QCoreApplication::processEvents();
        }
        return *stopped_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && subject_)
            isPainted();
        if (event->type() != QEvent::Paint)
            return false;
        const auto* view = qobject_cast<QTableView*>(watched->parent());
        const auto* grid = view ? qobject_cast<Grid*>(view->parent()) : nullptr;
        // A paint of a grid that is still loading and has no rows shows nothing yet; one that
        // finished empty counts.
        if (!grid || grid->rowCount() > 0 || !grid->isLoading())
            painted_.insert(watched);
        return false;
    }

private:
    bool isPainted()
    {
        const auto hasRowsPainted = [this](Grid* grid) { return painted_.contains(grid->view()->viewport()); };
        const QList<Grid*> grids = visibleGrids(subject_);
        // Set once, so later checks keep the first time.
        if (!stopped_ && (grids.isEmpty() ? painted_.contains(subject_) : std::ranges::all_of(grids, hasRowsPainted)))
            stopped_ = clock_.elapsed();
        return stopped_.has_value();
    }

    Clock clock_;
    QWidget* subject_ = nullptr;
    QSet<const QObject*> painted_;
    std::optional<double> stopped_;
};

} // namespace

double timeOf(const Action& action)
{
    const Clock clock;
    action();
    return clock.elapsed();
}

double timeUntilPainted(const Action& action, const std::function<QWidget*()>& subject)
{
    return PaintWatch().run(action, subject);
}

BusyTime timeUntilIdle(const Action& action, QWidget* form, const Grid* awaited)
{
    const Clock clock;
    double longest = timeOf(action);
    const QList<Grid*> grids = visibleGrids(form);
    // One round more paints the result.
    for (bool busy = true; busy;) {
        busy = std::ranges::any_of(grids, &Grid::isLoading) || (awaited && awaited->rowCount() == 0);
        // With an action of 40 ms and rounds of 5 and 120 ms, the longest freeze is 120.
        longest = std::max(longest, timeOf([] { QCoreApplication::processEvents(); }));
    }
    return {clock.elapsed(), longest};
}

void resetPeakMemory()
{
    QFile file("/proc/self/clear_refs");
    // Unbuffered, so that a refusal by the kernel shows in the result of write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write("5") != 1)
        throw Error("Cannot write " + file.fileName());
}

double peakMemoryMiB()
{
    QFile file("/proc/self/status");
    file.open(QIODevice::ReadOnly);
    // A file that did not open reads as empty and ends in the error below. 204800 kB give 200 MiB.
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(file.readAll());
    if (!peak.hasMatch())
        throw Error("Cannot read " + file.fileName());
    return peak.captured(1).toDouble() / 1024;
}
