#pragma once

class QWidget;

/// The buttons that fetch or clear the prices. The strip is hidden and nothing shows it: prices are typed by hand.
QWidget* makePriceStrip();
