#pragma once

#include "report/Report.h"
#include "report/ToolWindow.h"
#include "report/designer/Design.h"

class QScrollArea;

namespace report {

class Canvas;
class FieldList;

/// Edits a report's layout file. The rows bound to the report supply the fields on offer and fill the preview.
class Designer : public ToolWindow {
    Q_OBJECT
public:
    /// Opens the designer and returns at once. Throws for a file that it could not read, and so would only destroy.
    static void open(QWidget* owner, const Report& report, const QString& title);
    ~Designer() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Designer(QWidget* owner, const Report& report, const Layout& layout, const QString& title);

    void addFileCommands();
    void addEditCommands();
    void addInsertCommands();
    QAction* addEditCommand(const QString& name, const QString& caption, const QString& icon,
                            std::function<void(Draft&)> change, const QKeySequence& shortcut = {});
    QWidget* fieldPanel();
    void showState();

    void save();
    void barSilClick();
    void barYapistirClick();
    /// At `spot`, or else where the selected band has room.
    void addItem(Item item, std::optional<QPointF> spot = {});
    void addField(bool asSum, std::optional<QPointF> spot = {});
    void editText();
    /// The dataset that a new list most likely wants.
    QString likelyDataset() const;

    Report report_;
    Design design_;
    Canvas* canvas_;
    FieldList* fields_;
    QScrollArea* canvasFrame_;
    std::vector<Item> copied_;
    /// Each command with the state in which it is of use.
    std::vector<std::pair<QAction*, std::function<bool()>>> conditions_;
};

} // namespace report
