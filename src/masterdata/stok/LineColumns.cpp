/*
 * Builds the column lists for grids of voucher lines; it reads no data, and the field names have
 * to match those of the rows shown. The two statements differ in their piece, gram and labour
 * figures, so these are passed to statementColumns(), which appends prices and totals, and
 * lineColumns() then puts the descriptive columns in front. acilisColumns() stands apart with a
 * shorter list of its own.
 */
#include "masterdata/stok/LineColumns.h"

namespace {

/// `figures` are the pieces, grams and labour, which the two statements show differently.
std::vector<Column> statementColumns(std::vector<Column> figures, const QString& unitCaption)
{
    // `figures` is a copy, so appending to it leaves the caller's list alone. The discount rate is
    // averaged in the footer because a sum of percentages has no meaning: lines with 10 % and 20 %
    // would show 30 %. BIRIMFIYAT and KDVORAN get no footer figure for the same reason.
    figures.insert(figures.end(),
                   {
                       summedFigure("Miktar", "TOPMIKTAR", formats::quantity),
                       col::number("Fiyat", "BIRIMFIYAT", formats::unitPrice, 80),
                       summedFigure("Tutar", "TUTAR", formats::money, 110).hidden(),
                       col::number("İsk.%", "ISKORAN", formats::rate, 70).averaged(formats::amount).hidden(),
                       summedFigure("İskonto", "ISKTUTAR", formats::money, 100).hidden(),
                       col::number("Kdv", "KDVORAN", formats::wholeRate, 50).hidden(),
                       summedFigure("Kdv Tutar", "KDVTUTAR", formats::money, 100).hidden(),
                       summedFigure("Net Tutar", "NETTUTAR", formats::money, 110),
                       col::brief(unitCaption, "HESAPBIRIM", 50),
                   });
    return lineColumns(figures);
}

} // namespace

Column summedFigure(const QString& caption, const char* field, const NumberFormat& format, int width)
{
    return col::number(caption, field, format, width).summed(formats::amount);
}

std::vector<Column> lineColumns(const std::vector<Column>& figures)
{
    std::vector<Column> columns{
        col::text("Ünvan / Şirket", "UNVANSIRKET", 200), col::brief("Fiş Kodu", "KOD", 104),
        col::moment("İşlem Tarihi", "ISLEMTARIH"),       col::brief("Fiş Tipi", "FISTIPI"),
        col::text("Açıklama", "ACIKLAMA", 110),          col::text("Hesap Grubu", "URUNGRUPADI", 100),
        col::text("Stok Adı", "STOKADI", 230),
    };
    columns.insert(columns.end(), figures.begin(), figures.end());
    return columns;
}

std::vector<Column> stokLineColumns()
{
    return statementColumns({summedFigure("Adeti", "ADETI", formats::whole, 60),
                             summedFigure("Gramı", "GRAMI", formats::weight, 76),
                             summedFigure("Alış İşçilik", "ALISISCILIK", formats::amount),
                             summedFigure("Satış İşçilik", "SATISISCILIK", formats::amount)},
                            "Birim");
}

std::vector<Column> stokUrunLineColumns()
{
    // The labour columns are hidden rather than left out, so both statements have the same fields
    // in the same order. Pieces and grams take the general amount format here instead of their
    // own.
    return statementColumns({summedFigure("Adeti", "ADETI", formats::amount),
                             summedFigure("Gramı", "GRAMI", formats::amount),
                             summedFigure("Alış İşçilik", "ALISISCILIK", formats::amount).hidden(),
                             summedFigure("Satış İşçilik", "SATISISCILIK", formats::amount).hidden()},
                            "Hesap");
}

std::vector<Column> acilisColumns(const QString& groupCaption)
{
    return {
        col::brief("Kod", "KOD"),
        col::moment("İşlem Tarihi", "ISLEMTARIH"),
        col::brief("Fiş Tipi", "FISTIPI"),
        col::text("Açıklama", "ACIKLAMA", 220),
        col::text(groupCaption, "URUNGRUPADI", 130),
        col::text("Stok Adı", "STOKADI", 200),
        summedFigure("Miktar", "TOPMIKTAR", formats::quantity, 110),
        col::brief("Birim", "HESAPBIRIM", 70),
    };
}
