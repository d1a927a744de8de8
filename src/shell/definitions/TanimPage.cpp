#include "shell/definitions/TanimPage.h"

#include "data/uDm.h"
#include "platform/Text.h"
#include "shell/definitions/LogoEdit.h"
#include "shell/definitions/Sifreleme.h"
#include "ui/Layout.h"

namespace {

void keepUpperCase(MemoEdit* memo)
{
    QObject::connect(memo, &MemoEdit::textChanged, memo, [memo] {
        const QString upper = turkishUpper(memo->toPlainText());
        if (upper == memo->toPlainText())
            return;
        const int position = memo->textCursor().position();
        memo->setText(upper);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    });
}

} // namespace

TanimPage::TanimPage(const TanimTuru& kind) : kind(kind), grid(kind.grid ? new Grid(kind.grid) : nullptr)
{
    setObjectName(kind.tab);
    std::vector<lay::Field> fields;
    for (const TanimAlani& field : kind.fields) {
        editors_.push_back(makeEditor(field));
        fields.push_back({field.caption, editors_.back().widget});
    }
    if (grid) {
        grid->setColumns({col::text(kind.fields.front().caption, kind.fields.front().column)});
    } else {
        logo_ = new LogoEdit;
        fields.push_back({"Amplem", logo_});
    }
    setLayout(lay::column({lay::fields(fields), grid ? lay::grow(grid) : lay::space}));
    layout()->setContentsMargins(0, 10, 0, 0);
    setFocusProxy(editors_.front().widget);
}

TanimPage::Editor TanimPage::makeEditor(const TanimAlani& field)
{
    const auto describe = [&field](auto* editor) {
        return Editor{field, editor, [editor] { return editor->value(); },
                      [editor](const QString& text) { editor->setText(text); }};
    };
    if (!(field.flags & TanimAlani::Memo)) {
        const auto style = field.flags & TanimAlani::Masked ? TextEdit::Password : TextEdit::Plain;
        return describe(new TextEdit(field.editor, field.maxLength, style));
    }
    auto* memo = new MemoEdit(field.editor, field.maxLength);
    if (field.flags & TanimAlani::UpperCase)
        keepUpperCase(memo);
    return describe(memo);
}

void TanimPage::setId(int id)
{
    EditKayitID = id;
    emit idChanged();
}

void TanimPage::load()
{
    if (grid) {
        grid->clearFilter();
        grid->clearSorting();
        grid->load(kind.query());
    } else if (const std::optional<Record> card = DM->db.first(kind.query())) {
        showRow(*card);
    } else {
        setId(0);
    }
}

void TanimPage::showRow(const Record& row)
{
    for (const Editor& editor : editors_) {
        if (editor.field.flags & TanimAlani::NotShownAgain)
            continue;
        const QString stored = row[editor.field.column].toString().trimmed();
        editor.setText(editor.field.flags & TanimAlani::Enciphered ? TSifreleme::Coz(stored) : stored);
    }
    if (logo_)
        logo_->setData(row["AMPLEM"].toBytes());
    setId(row["ID"].toInt());
}

void TanimPage::clear()
{
    for (const Editor& editor : editors_)
        editor.setText({});
    if (logo_)
        logo_->setData({});
    else
        setFocus();
    setId(0);
}

Record TanimPage::readEditors() const
{
    if (const Editor& name = editors_.front(); name.text().isEmpty())
        throw Refusal(kind.nameMissing).at(name.field.editor);
    Record columns;
    for (const Editor& editor : editors_)
        columns.set(editor.field.column, editor.text());
    if (logo_)
        columns.set("AMPLEM", logo_->png().isEmpty() ? Value() : logo_->png());
    return columns;
}
