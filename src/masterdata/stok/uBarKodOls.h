#pragma once

#include "ui/Form.h"

/// A barcode or a QR code of a stock item.
struct KodTuru {
    const char* caption;
    const char* editorName;
    const char* editorCaption;
    /// How the clock is written as a value.
    const char* clockFormat;
    const char* labelLayout;
};
inline constexpr KodTuru barKod{"BarKod Oluştur", "txtBarKod", "Barkod", "MMddHHmmsszzz", "rpStokBarKod"};
inline constexpr KodTuru kareKod{"KareKod Oluştur", "txtKareKod", "Kare Kod", "yyyyMMddHHmmsszzz", "rpStokKareKod"};

/// Makes a value from the clock, and hands it to the editor `VeriAl` of the stock item form.
class TfrmBarKodOls : public Form {
    Q_OBJECT
public:
    TfrmBarKodOls(const KodTuru& kind, TextEdit* VeriAl);
};
