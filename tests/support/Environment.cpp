/*
 * Points the Qt platform, the message output and Firebird's lock folder at values for tests,
 * through environment variables and a message handler.
 */
#include "support/Environment.h"

#include "support/Paths.h"

#include <QTemporaryDir>

void isolateEnvironment()
{
    // ZIRKANO_TEST_PLATFORM=xcb shows the windows on the screen.
    const QString offscreen = "offscreen:configfile=" + sourceFolder() + "tests/support/screen.json";
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ZIRKANO_TEST_PLATFORM", offscreen).toUtf8());
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
                print(type, context, message);
        });
    qunsetenv("ISC_PASSWORD");
    // Static, so that the folder exists until the program ends and not just until this function
    // returns.
    static const QTemporaryDir lockFolder;
    qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
}
