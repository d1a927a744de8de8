#pragma once

#include "platform/Database.h"

/// Which balances are listed.
enum class BakDurum { All, Borc, Alacak, Sifir };

/// A row for each account and product group, or for the one group `urunId` unless that is 0. ID is the account's.
/// An account without balance rows is listed only when nothing is filtered.
Query QryCariBky(BakDurum durum, int urunId);
/// The balances of all accounts, added up by product group and unit.
Query QryCariUrunTop();
