#include "data/uDm.h"

#include "data/Upgrade.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

TDM* DM = nullptr;

TDM::TDM()
{
    DM = this;
    db.shouldReconnect = [this] { return UniConnection1ConnectionLost(); };
}

TDM::~TDM()
{
    DM = nullptr;
}

void TDM::connectTo(const QString& fileName, const QString& serverIp)
{
    db.close();
    const IniFile ini = IniFile::settings();
    ConnectionSettings settings;
    if (const QString user = ini.read("Database", "User"); !user.isEmpty())
        settings.user = user;
    settings.port = ini.readInt("Database", "Port", settings.port);
    settings.password = qEnvironmentVariable("ISC_PASSWORD");
    if (settings.password.isEmpty())
        settings.password = ini.read("Database", "Password");
    settings.host = serverIp.isEmpty() && !settings.password.isEmpty() ? "localhost" : serverIp;
    settings.file = dataFolder() + fileName;
    settings.session = {{layoutVariable, QString::number(layoutVersion())}};
    db.open(settings);
}

void TDM::write(Changes changes, const std::function<void(Transaction&)>& work)
{
    db.write(work);
    emit changed(changes);
}

/// Two losses are retried and the third is reported, however much succeeded in between.
bool TDM::UniConnection1ConnectionLost()
{
    BaglantiKoptuSayaci = (BaglantiKoptuSayaci + 1) % 3;
    return BaglantiKoptuSayaci != 0;
}

QString dataFolder()
{
    return ProgramYolu() + "datalar/";
}
