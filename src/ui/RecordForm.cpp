/*
 * Ties one record's window to a mode and a key: open() stores both, sets which commands show and
 * then has the subclass load its data. Commands register their modes through showOnlyIn(), so they
 * have to be added before open() for their visibility to be set. save() and remove() hand the
 * caller's work to runWrite() and touch the form only when the outcome is Done.
 */
#include "ui/RecordForm.h"

void RecordForm::open(Mode mode, int id)
{
    mode_ = mode;
    EditKayitID = id;
    for (const auto& [command, modes] : modeCommands_)
        command->setVisible(std::ranges::count(modes, mode) > 0);
    gbZemin->setEnabled(mode == Mode::New || mode == Mode::Edit);
    // Comes last because load() reads mode() and id(), which must already be those of this call.
    load();
}

void RecordForm::requireCurrent(Reader&) const {}

QAction* RecordForm::showOnlyIn(QAction* command, std::vector<Mode> modes)
{
    modeCommands_.emplace_back(command, std::move(modes));
    return command;
}

QAction* RecordForm::addSaveCommand(Handler handler)
{
    return showOnlyIn(addCommand("barKaydet", "&Kaydet", "document-save", std::move(handler), Qt::Key_F2),
                      {Mode::New, Mode::Edit});
}

QAction* RecordForm::addDeleteCommand(Handler handler, const QString& caption)
{
    return showOnlyIn(addCommand("barKayitSil", withLetter(caption, "Sil"), "edit-delete", std::move(handler)),
                      {Mode::Delete});
}

QAction* RecordForm::addRestoreCommand(Handler handler)
{
    return showOnlyIn(addCommand("barGeriYukle", "&Geri Yükle", "edit-undo", std::move(handler)), {Mode::Restore});
}

QAction* RecordForm::addEraseCommand(Handler handler)
{
    return showOnlyIn(addCommand("barTamSil", "&Tam Sil", "edit-delete-shred", std::move(handler)), {Mode::Erase});
}

void RecordForm::setCaptions(const QString& newCaption, const QString& subject)
{
    setWindowTitle(mode_ == Mode::New ? newCaption : subject + (mode_ == Mode::Edit ? " - DÜZENLE" : " - SİL"));
}

bool RecordForm::save(Changes changes, const std::function<int(Transaction&)>& work)
{
    int savedId = 0;
    // The ID goes to a local first, so a refused or failed save leaves EditKayitID alone and a new
    // form stays new.
    const Outcome outcome = runWrite(this, isNew() ? writes::insert : writes::update, changes,
                                     [&](Transaction& tx) { savedId = work(tx); });
    if (outcome == Outcome::Done)
        EditKayitID = savedId;
    return outcome == Outcome::Done;
}

void RecordForm::remove(Changes changes, const std::function<void(Transaction&)>& work)
{
    if (runWrite(this, writes::remove, changes, work) == Outcome::Done)
        close();
}
