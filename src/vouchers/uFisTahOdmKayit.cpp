/*
 * Takes one goods line of a voucher and turns it into a payment row through a cash register or a
 * bank account. The constructor builds row_ from the line and fills the editors from it; the user
 * picks the register or account and, where the voucher has a customer account, may change quantity
 * or amount. barEkleClick then puts the editors' values over row_ and passes the result to the
 * opener's callback.
 */
#include "vouchers/uFisTahOdmKayit.h"

#include "data/Queries.h"
#include "data/uDm.h"
#include "ui/LookupEdit.h"

// kind_ must stay declared before row_ in the class, since row_ is built from it. In this body
// VeriAlTahOdmKayit names the parameter, already moved from; the member is reached through
// barEkleClick.
TfrmFisTahOdmKayit::TfrmFisTahOdmKayit(const FisTuru& turu, TahOdmTuru::Means means, const Record& line,
                                       VeriAl VeriAlTahOdmKayit)
    : Form("frmFisTahOdmKayit", TahOdmTuru::of(turu, means).caption), kind_(TahOdmTuru::of(turu, means)),
      row_(newFisTahOdm(kind_, 0, line)), VeriAlTahOdmKayit(std::move(VeriAlTahOdmKayit))
{
    addCommand(
        "barEkle", "Ekle", "list-add", [this] { barEkleClick(); }, Qt::Key_F2);
    addCloseCommand();
    setClosesOnEscape();

    // A bank account takes a whole unit price, with halves going to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4. This has to precede the editors, as txtBirimFiyat is filled
    // from row_.
    if (!isKasa())
        row_.set("BIRIMFIYAT", row_["BIRIMFIYAT"].toDecimal().roundedToEven(0));
    txtSecilen = isKasa() ? new LookupEdit("txtKSecilenKasa", QryKasaLkp2(), "KASAADI")
                          : new LookupEdit("txtHSecilenBnkHsp", QryBnkHspLkp2(), "HESAPADI");
    txtSecilen->setValue(isKasa() ? DM->login.VarsayilanKasaID : DM->login.VarsayilanBnkHspID);
    txtSecilen->setMinimumWidth(280);
    txtSecilen->setSwallowsArrows(true);
    txtStok = fixedLookup("StokSecilenStok", QryStokLkp2({}), "STOKADI", "STOKID");
    txtAdeti = figure("Adeti", formats::amount, "ADETI");
    txtGrami = figure("Grami", formats::amount, "GRAMI");
    txtBirimFiyat = figure("BirimFiyat", formats::unitPrice, "BIRIMFIYAT");
    txtTutar = figure("Tutar", formats::money, "TUTAR");

    // Without an account nothing can stay owing, so a line is paid as it stands.
    if (turu.hasCari()) {
        // Only the quantity the item is accounted in is opened, together with the amount; the
        // other quantity stays as the line had it. Each editor passes itself along, so that
        // TahOdmHesapla knows which one was typed.
        for (NumberEdit* editor : {inGrams() ? txtGrami : txtAdeti, txtTutar}) {
            editor->setReadOnly(false);
            editor->setFocusPolicy(Qt::StrongFocus);
            connect(editor, &NumberEdit::valueEdited, this, [this, editor] { TahOdmHesapla(editor); });
        }
    }

    TextEdit* txtTOIslemTipi = kindLabel("txtTOIslemTipi");
    txtTOIslemTipi->setText(kind_.name);
    txtTOIslemTipi->setAlignment(Qt::AlignCenter);
    setContent(lay::column({
        txtTOIslemTipi,
        lay::fields({
            {isKasa() ? "Kasa" : "Hesap", txtSecilen},
            {"Stok", txtStok},
            {"Ürün Grubu", fixedLookup("StokUrunGrup", QryStokUrunLkp2({}), "URUNGRUPADI", "URUNID")},
            {"Birim", fixedLookup("HesapBirim", QryHesapBirim(), "HESAPBRMADI", "HESAPBIRIMID")},
            {"Adeti", txtAdeti},
            {"Gramı", txtGrami},
            {turu.prices == FisTuru::AlisPrices ? "Alış Fiyatı" : "Satış Fiyatı", txtBirimFiyat},
            {"Tutar", txtTutar},
        }),
        lay::space,
    }));
    txtSecilen->setFocus();
}

// Shows a value of row_ that the user can neither change nor tab into. barEkleClick does not read
// the stock, group or unit back from these editors; they reach the new row through row_ itself.
LookupEdit* TfrmFisTahOdmKayit::fixedLookup(const char* name, Query source, const char* shownField, const char* column)
{
    auto* editor = new LookupEdit(editorName(name), std::move(source), shownField);
    editor->setLocked(true);
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setValue(row_[column].toInt());
    return editor;
}

// Starts read-only and out of the tab order; the constructor opens two of these again for vouchers
// with an account.
NumberEdit* TfrmFisTahOdmKayit::figure(const char* name, const NumberFormat& format, const char* column)
{
    auto* editor = new NumberEdit(editorName(name), format);
    editor->setReadOnly(true);
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setValue(row_[column].toDecimal());
    return editor;
}

/// Of the quantity and the amount, the one that was not typed follows the other.
void TfrmFisTahOdmKayit::TahOdmHesapla(const NumberEdit* typed)
{
    const Decimal price = txtBirimFiyat->value();
    // An emptied editor leaves its counterpart as it was, and a zero price could not be divided
    // by. At a price of 50, typing an amount of 250 gives a quantity of 5, and typing 5 gives 250.
    if (typed->isEmpty() || price.isZero())
        return;
    guarded(this, [&] {
        if (typed == txtTutar)
            (inGrams() ? txtGrami : txtAdeti)->setValue(roundedQuotient(typed->value(), price));
        else
            txtTutar->setValue(roundedProduct(typed->value(), price));
    });
}

// Becomes the row's ACIKLAMA. It uses the texts as displayed, and names the grams only for items
// accounted in grams.
QString TfrmFisTahOdmKayit::description() const
{
    return txtSecilen->text() + u' ' + txtStok->text() + ", Adeti:" + txtAdeti->shownText() +
           (inGrams() ? ", Gramı:" + txtGrami->shownText() : QString()) + ", Fiyat:" + txtBirimFiyat->shownText() +
           ", Tutar:" + txtTutar->shownText();
}

void TfrmFisTahOdmKayit::barEkleClick()
{
    require(txtSecilen, isKasa() ? "KASA bilgisi yazılmalıdır..." : "BANKA HESAP bilgisi yazılmalıdır...");
    for (const NumberEdit* editor : {txtAdeti, txtGrami, txtTutar})
        requireCalculable(editor->value());
    // The unit price is not among the replaced fields, so the one in row_ goes along, rounded for
    // a bank. close() comes after the callback: if that throws, the window stays open with what
    // was typed.
    VeriAlTahOdmKayit(row_.with({{kind_.ledger().ownerColumn, txtSecilen->value()},
                                 {"ACIKLAMA", description()},
                                 {"ADETI", txtAdeti->value()},
                                 {"GRAMI", txtGrami->value()},
                                 {"TUTAR", txtTutar->value()}}));
    close();
}
