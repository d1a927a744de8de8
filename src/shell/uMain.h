#pragma once

#include "data/uDm.h"
#include "shell/Desk.h"
#include "ui/Windows.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class TfrmGiris;

/// The main window: menu, toolbar, status bar and the lists as tabs. The menu is the table in MainMenu.cpp; each
/// bind…() function gives a family of its items their commands.
class TfrmMain : public QMainWindow, public Windows {
    Q_OBJECT
public:
    TfrmMain();
    ~TfrmMain() override;

    /// Runs the login, and shows this window when it succeeds.
    void start();
    /// Shows this window for the user who is logged in.
    void showLoggedIn();
    void comeToFront();

    /// An item of the menu, or a button of the toolbar.
    QAction* action(const QString& name) const;
    /// Gives a menu item its command. Whatever the command throws is shown.
    void bind(const QString& name, std::function<void()> command);

    /// The one tab of this kind; null while it is not open.
    template <typename FormType>
    FormType* findTab() const
    {
        for (int i = 0; i < desk_->count(); ++i) {
            if (auto* form = qobject_cast<FormType*>(desk_->widget(i)))
                return form;
        }
        return nullptr;
    }

    /// What the user is looking at in the list of this kind; 0 while it is not open.
    template <typename FormType>
    int preselectedId() const
    {
        const FormType* list = findTab<FormType>();
        return list ? list->preselectedId() : 0;
    }

    /// Brings the one tab of this kind to the front, after opening it if need be.
    template <typename FormType>
    void showTab()
    {
        if (!findTab<FormType>())
            desk_->addForm(new FormType);
        desk_->setCurrentWidget(findTab<FormType>());
    }

    /// Binds a menu item to a tab that shows the books, which takes the right to read them.
    template <typename FormType>
    void bindList(const QString& name)
    {
        bind(name, [this] {
            DM->login.require(Right::Oku);
            showTab<FormType>();
        });
    }

    void pickDefinition(QWidget* owner, Definition kind, std::function<void(int id)> VeriAl) override;
    void runMenuItem(const QString& name) override;
    void openMovement(QWidget* owner, const Ledger& ledger, int movementId, Mode mode) override;
    void openVoucher(QWidget* owner, int fisId, Mode mode) override;

signals:
    /// The program is to end.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void buildStatusBar();
    void endProgram();
    void showToolBar(bool shown);
    void showCaptions(bool shown);
    void barSagPanoAcKapaClick();

    void bindShopCommands();
    void bindHiddenCommands();
    void bindToolCommands();
    void bindReportCommands();
    void bindOwnerCommands();
    void bindWindowCommands();
    void bindStokCommands();
    void bindVoucherCommands();
    void bindCollectionCommands();
    void bindTransferCommands();
    void bindOpeningCommands();

    Desk* desk_ = new Desk;
    QToolBar* bmMainToolBar = nullptr;
    std::array<QLabel*, 4> statusPanels_{};
    bool captionsShown_ = false;
    QPointer<TfrmGiris> frmGiris;
};
