#pragma once

// Times are in milliseconds.

#include <functional>

class Grid;
class QWidget;

using Action = std::function<void()>;

double timeOf(const Action& action);
/// From the start of `action` until the widget that `subject` then gives has been painted, and every visible grid in it
/// with its first rows.
double timeUntilPainted(const Action& action, const std::function<QWidget*()>& subject);

struct BusyTime {
    double total;
    /// The longest stretch in which the program would not have answered a key.
    double longestFreeze;
};
/// Runs `action`, and then the event loop until the visible grids of `form` have nothing left to do, and
/// `awaited`, if given, has rows.
BusyTime timeUntilIdle(const Action& action, QWidget* form, const Grid* awaited = nullptr);

/// Starts the peak anew from what is resident now.
void resetPeakMemory();
double peakMemoryMiB();
