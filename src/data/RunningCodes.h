#pragma once

#include "platform/Database.h"

/// One series of running codes, such as CR000001, CR000002, ...
struct CodeSeries {
    const char* table;
    const char* column;
    const char* firstCode;

    /// The code that follows `lastCode`. Exhausted digits grow by one: CR999999, CR1000000.
    QString after(QString lastCode) const;
    /// The code for the next row. Drawing needs a write, whose lock keeps two stations from drawing the same.
    QString operator()(Transaction& tx) const;
};

inline constexpr CodeSeries NextCariCode{"TBLCARI", "KOD", "CR000001"};
inline constexpr CodeSeries NextCariHrktCode{"TBLCARIURUNHRKT", "HRKTKOD", "CH0000000001"};
inline constexpr CodeSeries NextKasaCode{"TBLKASA", "KASAKOD", "KS000001"};
inline constexpr CodeSeries NextKasaHrktCode{"TBLKASAURUNHRKT", "HRKTKOD", "KH0000000001"};
inline constexpr CodeSeries NextBnkHspCode{"TBLBNKHSP", "BNKHSPKOD", "HS000001"};
inline constexpr CodeSeries NextBnkHspHrktCode{"TBLBNKHSPURUNHRKT", "HRKTKOD", "HH0000000001"};
inline constexpr CodeSeries NextStokCode{"TBLSTOK", "KOD", "ST0000001"};
inline constexpr CodeSeries NextStokUrunCode{"TBLSTOKURUN", "KOD", "SU0000001"};
inline constexpr CodeSeries NextFisCode{"TBLFIS", "KOD", "FK0000000001"};
