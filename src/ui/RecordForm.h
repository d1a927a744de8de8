#pragma once

#include "ui/Form.h"
#include "ui/Mode.h"
#include "ui/WriteFrame.h"

/// A form on one record or document. Openers pass a mode and a key; the form reads the rest itself.
class RecordForm : public Form {
    Q_OBJECT
public:
    /// Loads the record, shows the commands of `mode`, and disables the panel in the views that only delete or restore.
    void open(Mode mode, int id = 0);

    int id() const { return EditKayitID; }

    /// Throws when what the window shows is no longer what is stored, because another window or station has changed
    /// it. The write frame asks before its question; each write checks again in its own transaction.
    virtual void requireCurrent(Reader& db) const;

protected:
    using Form::Form;

    /// Fills the editors for mode() and id(), and sets the caption. Throws when the record is gone.
    virtual void load() = 0;

    /// Each is visible only in its own modes.
    QAction* addSaveCommand(Handler handler);
    QAction* addDeleteCommand(Handler handler, const QString& caption = "&Sil");
    QAction* addRestoreCommand(Handler handler);
    QAction* addEraseCommand(Handler handler);

    Mode mode() const { return mode_; }
    bool isNew() const { return EditKayitID == 0; }
    /// `newCaption`, or `subject` followed by " - DÜZENLE" or " - SİL".
    void setCaptions(const QString& newCaption, const QString& subject);

    /// Saves a master record; `work` returns its ID. From then on the form edits that record.
    bool save(Changes changes, const std::function<int(Transaction&)>& work);
    /// Deletes a master record and closes the form.
    void remove(Changes changes, const std::function<void(Transaction&)>& work);

    int EditKayitID = 0;

private:
    QAction* showOnlyIn(QAction* command, std::vector<Mode> modes);

    Mode mode_ = Mode::New;
    std::vector<std::pair<QAction*, std::vector<Mode>>> modeCommands_;
};

/// Makes a record form from `arguments`, opens it on a record and shows it.
template <typename FormType, typename... Arguments>
FormType* showRecord(QWidget* owner, Mode mode, int id = 0, Arguments&&... arguments)
{
    auto form = std::make_unique<FormType>(std::forward<Arguments>(arguments)...);
    form->open(mode, id);
    form->showFloating(owner);
    return form.release();
}
