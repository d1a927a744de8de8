#pragma once

#include "Station.h"

// These run on both books in turn.

/// The login, the voucher form and the pickers, scans and saves.
void measureCounter(Station& station);
/// The first rows of every page of every list, and their refresh.
void measureLists(Station& station);

// These need only the large book.

/// Taking in half a million rows, the memory they need, and finding, filtering and sorting among them.
void measureLongLists(Station& station);
/// The longest of the scans, the save and the next scan, with whatever list is open behind the voucher.
double longestFreezeOfASale(Station& station);
/// Ten thousand sales in a row.
void measureEndurance(Station& station);
/// A sale beside its own statements run bare. The repeated statements leave the book unsound.
void measureOverhead(Station& station);
