#include "shell/Addresses.h"

#include "platform/IniFile.h"

#include <QDesktopServices>
#include <QUrl>

QString configuredAddress(const QString& key)
{
    return IniFile::settings().read("Addresses", key);
}

void openConfiguredAddress(const QString& key)
{
    if (const QString address = configuredAddress(key); !address.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
}
