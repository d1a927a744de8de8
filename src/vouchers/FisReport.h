#pragma once

#include "report/Report.h"

/// The print of a voucher as it was last saved.
Report rpFisKayit(int fisId);
