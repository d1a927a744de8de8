/*
 * Checks which owner a payment form proposes when it is started from the main menu: the current
 * row of the open list if that list holds the right kind of owner, otherwise nobody.
 */
#include "MainWindowTest.h"
#include "operations/tahodm/uTahOdmIslem.h"

namespace {

using CollectionLaunch = MainWindowTest;

TEST_F(CollectionLaunch, TakesItsOwnKindOfOwnerFromTheOpenList)
{
    const auto preselected = [&](const char* menuItem, const char* editor) {
        user.click(&frmMain, menuItem);
        auto* form = shown<TfrmTahOdmIslem>();
        const QString owner = child<LookupEdit>(form, editor)->text();
        user.click(form, "barKapat");
        return owner;
    };
    insert("TBLBNKHSP", {{"BNKHSPKOD", "HS000002"}, {"BANKAID", 2}, {"HESAPADI", "VADELİ"}});
    EXPECT_EQ(preselected("barBnkHspGelenEFT", "txtSecilenBnkHsp"), "");

    user.click(&frmMain, "barBankaHspList");
    user.press("Down");
    EXPECT_EQ(preselected("barBnkHspGelenEFT", "txtSecilenBnkHsp"), "VADELİ");
    // The list of bank accounts is still in front, so a cash payment gets no owner.
    EXPECT_EQ(preselected("barKasaOdeme", "txtSecilenKasa"), "");

    user.click(&frmMain, "barKasaList");
    EXPECT_EQ(preselected("barKasaOdeme", "txtSecilenKasa"), "MERKEZ");
}

} // namespace
