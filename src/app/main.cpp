#include "app/SingleInstance.h"
#include "data/uDm.h"
#include "shell/uMain.h"
#include "ui/Application.h"
#include "ui/Messages.h"

int main(int argc, char** argv)
{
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
