#include "app/SingleInstance.h"
#include "data/uDm.h"
#include "shell/uMain.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // Whatever umask it was started with, nobody else may write what the program leaves in its folder: the program
    // runs what lies there.
    umask(umask(0) | S_IWGRP | S_IWOTH);
    Application application(argc, argv);

    SingleInstance instance;
    if (!instance.isFirst()) {
        warn(nullptr, "Program zaten çalışıyor!\r\nLütfen görev çubuğundaki simgeye tıklayarak mevcut uygulamayı açın.",
             "Diverududu Uygulaması");
        instance.wakeFirst();
        return 0;
    }

    TDM dataModule;
    TfrmMain frmMain;
    QObject::connect(&instance, &SingleInstance::woken, &frmMain, &TfrmMain::comeToFront);
    QObject::connect(
        &frmMain, &TfrmMain::ended, &application, [] { Application::exit(0); }, Qt::QueuedConnection);
    frmMain.start();
    return Application::exec();
}
