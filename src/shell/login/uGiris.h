#pragma once

#include "ui/Form.h"
#include "ui/LookupEdit.h"

/// The login: chooses the books, connects, seeds them when they are empty, and checks the user's password.
class TfrmGiris : public Form {
    Q_OBJECT
public:
    TfrmGiris();

    /// Shows the form and goes as far as the remembered database and user allow.
    void start();
    /// The password that let the user in was empty.
    bool withoutPassword() const { return withoutPassword_; }

signals:
    /// The form has closed. With `loggedIn` the data module's login state is filled; without, the program ends.
    void finished(bool loggedIn);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeStatusBar();
    void addToolsMenu();
    void readSettings();
    void writeSettings() const;
    bool isTerminal() const { return pcTipi_ == "Terminal"; }
    QString databaseFile() const;
    QString databaseName() const;
    void listDatabases();
    /// Opens the form of new books, under its own caption unless `caption` names another.
    void createDatabase(const QString& caption = {});
    bool connectToBooks();
    QStringList upgradeWithProgress();
    void showUndecided(const QStringList& vouchers);
    void goToUser();
    void confirm(bool accepted);
    void finish(bool loggedIn);

    ComboEdit* txtDataBaseler = new ComboEdit("txtDataBaseler", {});
    TextEdit* txtServerIP = new TextEdit("txtServerIP", 253);
    TextEdit* txtServerData = new TextEdit("txtServerData", 100);
    LookupEdit* txtKullanicilar;
    TextEdit* txtSifre = new TextEdit("txtSifre", 100, TextEdit::Password);
    QFormLayout* fields_;

    QString pcTipi_;
    QString rememberedDatabase_;
    int SonKullaniciID = 0;
    /// The server and file last tried, so that merely passing through the fields does not try them again.
    QString triedServer_;
    bool finished_ = false;
    bool withoutPassword_ = false;
    /// While older books are brought up to date on another thread, the login's own connection must not be used.
    bool upgrading_ = false;
};
