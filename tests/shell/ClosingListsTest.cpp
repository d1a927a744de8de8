// A list is closed while the windows that it opened are still up. The sanitizers see what the expectations cannot.

#include "MainWindowTest.h"
#include "support/GeneratedBook.h"
#include "support/Reports.h"
#include "ui/LookupEdit.h"
#include "ui/RecordForm.h"
#include "vouchers/Fis.h"

#include <QRegularExpression>

namespace {

class ClosingLists : public MainWindowTest, public testing::WithParamInterface<const char*> {
protected:
    ClosingLists()
    {
        generateBook(dm.db, {5, 20, 24, 1});
        installLayouts();
        insert("TBLNOTLAR", {{"BASNOTU", "Bilezik tamiri"}, {"BASTARIH", QDate::currentDate()}});
        dm.db.write([&](Transaction& tx) { binFis(tx, loadFis(tx, 1)); });
    }

    /// Whatever the page in front can open: records in each of their views, and previews.
    void openEverything(QWidget* list)
    {
        for (LookupEdit* chooser : list->findChildren<LookupEdit*>(QRegularExpression("^txtSecilen"))) {
            if (chooser->isVisible())
                chooser->setValue(1);
        }
        user.settle();
        for (QAction* command :
             list->findChildren<QAction*>(QRegularExpression("^bar(Duzenle|Sil|GeriYukle|Yeni[A-Z])|Yazdir|Onizle"),
                                          Qt::FindDirectChildrenOnly)) {
            if (command->isVisible() && command->isEnabled())
                command->trigger();
            user.settle();
        }
    }

    static QList<QPointer<QWidget>> windowsOf(QWidget* owner)
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : owner->findChildren<QWidget*>()) {
            if (widget->isWindow() && widget->isVisible() && widget->objectName() != "BilgiPenceresi")
                windows << widget;
        }
        return windows;
    }
};

TEST_P(ClosingLists, TakesItsWindowsAlongAndLeavesNothingListening)
{
    user.click(&frmMain, GetParam());
    const QPointer list = child<Desk>(&frmMain, {})->currentWidget();
    auto* pages = list->findChild<Pages*>();
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages)
            pages->setCurrentIndex(page);
        openEverything(list);
    }
    user.messages(); // some rows may not be deleted, and some pages have nothing to print

    // One form is left in the middle of a word, and every form that has a picker is left picking.
    if (auto* form = findShown<RecordForm>(); form && qobject_cast<QLineEdit*>(form->focusWidget()))
        static_cast<QLineEdit*>(form->focusWidget())->insert("1");
    for (QAction* pick : list->findChildren<QAction*>("barStokSec")) {
        if (qobject_cast<RecordForm*>(pick->parent()) && pick->isVisible() && pick->isEnabled())
            pick->trigger();
    }
    user.settle();
    const QList<QPointer<QWidget>> windows = windowsOf(list);
    ASSERT_FALSE(windows.isEmpty());

    list->close();
    emit dm.changed(everyChange);
    user.settle();
    emit dm.changed(everyChange);
    EXPECT_FALSE(list);
    EXPECT_EQ(windows.count(nullptr), windows.size());

    user.click(&frmMain, GetParam());
    EXPECT_EQ(child<Desk>(&frmMain, {})->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Menu, ClosingLists,
                         testing::Values("barCariList", "barKasaList", "barBankaHspList", "barStokList",
                                         "barUrunGrupList", "barFisList", "barGunlukRapor", "barSilinenKayitlar",
                                         "barKullaniciList", "barNotlar"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
