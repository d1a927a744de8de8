#include "Measures.h"
void measureCounter(Station& station) { station.record("login until the main window", limits::opening, station.loginTime); }
void measureEndurance(Station&) {}
void measureOverhead(Station&) {}
