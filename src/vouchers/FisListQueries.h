#pragma once

#include "platform/Database.h"

/// The live vouchers of `day` and every voucher on hold, the newest first.
Query QryFisGunluk(QDate day);
/// The live vouchers, and the live voucher lines, from `first` to `last`: the oldest day first, and within a day the
/// newest first. Stock openings are left out, and an invalid date gives no rows. A `urunId` of 0 is every group.
Query QryFis(QDate first, QDate last);
Query QryFisHrktList(Reader& db, QDate first, QDate last, int urunId);
