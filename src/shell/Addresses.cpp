/*
 * Looks up web addresses in the settings by key and hands one that is set to xdg-open as a
 * detached process.
 */
#include "shell/Addresses.h"

#include "platform/IniFile.h"
#include "platform/Machine.h"

#include <QUrl>

QString configuredAddress(const QString& key)
{
    return IniFile::settings().read("Addresses", key);
}

void openConfiguredAddress(const QString& key)
{
    // fromUserInput() supplies a scheme where the setting has none.
    if (const QString address = configuredAddress(key); !address.isEmpty())
        startDetached("xdg-open", {QUrl::fromUserInput(address).toString(QUrl::FullyEncoded)});
}
