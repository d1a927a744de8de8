#include "ui/WriteFrame.h"

#include "ui/RecordForm.h"

Outcome runWrite(QWidget* owner, const WriteKind& kind, Changes changes, const std::function<void(Transaction&)>& work)
{
    return runFramed(owner, kind, changes, [&] { DM->db.write(work); });
}

Outcome runFramed(QWidget* owner, const WriteKind& kind, Changes changes, const std::function<void()>& command)
{
    Outcome outcome = Outcome::Refused;
    guarded(owner, [&] {
        if (!confirm(owner, kind))
            return;
        try {
            command();
        } catch (const Refusal&) {
            throw;
        } catch (const std::exception& error) {
            outcome = Outcome::Failed;
            kind.failure.show();
            throw Error(QString("Hata Mesajı :") + error.what());
        }
        // From here on the write stands, whatever a listener makes of it.
        outcome = Outcome::Done;
        kind.success.show();
        emit DM->changed(changes);
    });
    return outcome;
}

bool confirm(QWidget* owner, const WriteKind& kind)
{
    DM->login.require(kind.right);
    if (!kind.question)
        return true;
    // A question about a record that has changed meanwhile would be answered in vain.
    if (const auto* form = qobject_cast<const RecordForm*>(owner))
        form->requireCurrent(DM->db);
    return ask(owner, kind.question, kind.questionCaption, kind.questionSign);
}
