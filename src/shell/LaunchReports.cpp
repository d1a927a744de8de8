/*
 * Binds the report design command to a new floating TfrmRaporDizayn.
 */
#include "shell/reports/uRaporDizayn.h"
#include "shell/uMain.h"

void TfrmMain::bindReportCommands()
{
    bind("barRaporDizayn", [this] { (new TfrmRaporDizayn)->showFloating(this); });
}
