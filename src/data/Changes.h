#pragma once

#include <QFlags>

/// What a committed write has touched. Whoever shows such data listens to TDM::changed.
enum class Changed {
    Cari = 1 << 0, ///< accounts, their balances or their movements; likewise the next two
    Kasa = 1 << 1,
    BnkHsp = 1 << 2,
    Stok = 1 << 3,     ///< stock items or their counters
    StokUrun = 1 << 4, ///< product groups, their prices or their counters
    Fis = 1 << 5,
    Silinenler = 1 << 6, ///< the recycle bin
    Notlar = 1 << 7,
    Kullanici = 1 << 8,
    Tanimlar = 1 << 9,
};
Q_DECLARE_FLAGS(Changes, Changed)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

inline constexpr Changes everyChange = ~Changes();
