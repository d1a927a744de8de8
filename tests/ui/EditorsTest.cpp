/*
 * Checks the editors of a form as somebody typing meets them: how the input is read and shown
 * again, where the focus goes and when a command is held back. The sample form's command notes the
 * weight and date it sees, so the list shows both that it ran and with which values.
 */
#include "data/Queries.h"
#include "support/User.h"
#include "ui/Form.h"
#include "ui/LookupEdit.h"

namespace {

class SampleForm : public Form {
public:
    SampleForm() : Form("sample", "Deneme")
    {
        addCommand(
            "barKaydet", "Kaydet", "document-save", [this] { saved << weight->shownText() + u' ' + date->text(); },
            Qt::Key_F2);
        QLayout* nameRow = lay::row({name, sideButton("side", "Yan", "list-add", [this] { saved << "side"; })});
        setContent(lay::fields({{"Ad", nameRow}, {"Gram", weight}, {"Tarih", date}, {"Saat", time}, {"Grup", group}}));
        showFloating(nullptr);
    }

    TextEdit* name = new TextEdit("name", 12, TextEdit::UpperCase);
    NumberEdit* weight = new NumberEdit("weight", formats::quantity);
    DateEdit* date = new DateEdit("date");
    TimeEdit* time = new TimeEdit("time");
    LookupEdit* group = new LookupEdit("group", QryStokUrunLkp2(), "URUNGRUPADI");
    QStringList saved;
};

struct Editors : FormTest {
    SampleForm* form = new SampleForm;
};

TEST_F(Editors, AFormIsFilledWithEnterAndTheArrows)
{
    // The name is cut to its 12 characters and capitalised the Turkish way, i to İ. The weight
    // 1.5004 comes out as 1.5, "5.3.24" as a full date, "930" as half past nine, and "çey" is
    // enough to find ÇEYREK.
    user.type("kırmızı iğneler\n1.5004\n5.3.24\n930\nçey\n");
    EXPECT_EQ(form->name->value(), "KIRMIZI İĞNE");
    EXPECT_EQ(form->weight->value(), 1.5_d);
    EXPECT_EQ(form->date->text(), "05.03.2024");
    EXPECT_EQ(form->time->value(), QTime(9, 30));
    EXPECT_EQ(form->group->value(), seeded::urunCeyrek);
    EXPECT_EQ(form->group->text(), "ÇEYREK");

    user.press("Del");
    EXPECT_TRUE(form->group->isEmpty());
    user.press("Up");
    EXPECT_EQ(focusedName(), "time");
}

TEST_F(Editors, AButtonBesideAnEditorIsReachedByTabAlone)
{
    // Enter passes over the button beside the name and Up returns to the name; Tab does stop at
    // the button, where Enter then pushes it.
    user.type("\n");
    user.press("Up");
    EXPECT_EQ(focusedName(), "name");
    user.type("\t\n");
    EXPECT_EQ(form->saved, QStringList{"side"});
}

TEST_F(Editors, ANumberShowsItsFormatButIsEditedBare)
{
    form->weight->setValue(1234.5_d);
    EXPECT_EQ(form->weight->text(), "1.234,5");
    // Down moves the focus into the weight, which takes out the grouping dot but keeps the decimal
    // comma.
    user.press("Down");
    EXPECT_EQ(form->weight->text(), "1234,5");
    form->weight->setValue(0);
    EXPECT_EQ(form->weight->text(), "");
}

TEST_F(Editors, WhatIsBeingTypedCountsForACommandAndNonsenseStopsIt)
{
    // F2 is pressed with the focus still in the editor, so the command has to take over the text
    // itself, and must not run when that fails.
    user.fill(form, "weight", "1,5,3");
    user.press("F2");
    EXPECT_EQ(user.message(), "Geçerli bir sayı yazınız...");
    EXPECT_TRUE(form->weight->property("invalid").toBool());
    user.fill(form, "weight", "2000,25");
    user.press("F2");
    EXPECT_FALSE(form->weight->property("invalid").toBool());
    user.fill(form, "date", "31.02.2024");
    user.press("F2");
    EXPECT_THAT(user.message().toStdString(), testing::HasSubstr("Geçerli bir tarih"));
    EXPECT_TRUE(form->date->property("invalid").toBool());
    // Digits without dots are read as day, month and year; 2024 is a leap year, so the 29th of
    // February exists.
    user.fill(form, "date", "29022024");
    user.press("F2");
    EXPECT_FALSE(form->date->property("invalid").toBool());
    // The two refused attempts added nothing. The first entry ends in a blank because the date was
    // still empty.
    EXPECT_EQ(form->saved, QStringList({"2.000,25 ", "2.000,25 29.02.2024"}));
}

} // namespace
