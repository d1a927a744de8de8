#pragma once

#include "platform/Machine.h"
#include "ui/Form.h"

#include <QButtonGroup>
#include <QProgressBar>

/// What closing the program on a server station offers: back up and end, just end, or go back.
class TfrmYedekle : public Form {
    Q_OBJECT
public:
    TfrmYedekle();

signals:
    /// The program is to end.
    void ended();

private:
    QWidget* makeDriveGroup();
    void btnYedekleveKapatClick();
    bool makeArchive(const QString& folder);
    bool makeFullBackup(const QString& folder);
    void appendToLog(const QString& text);
    void reconnect();
    void endProgram();
    void closeEvent(QCloseEvent* event) override;

    const std::vector<Drive> drives_ = writableDrives();
    QButtonGroup* driveButtons_ = new QButtonGroup(this);
    QPlainTextEdit* MemoLog = new QPlainTextEdit;
    QProgressBar* ProgressBar1 = new QProgressBar;
    /// Disabled while a backup runs.
    QWidget* buttons_;
};
