#include "support/Paths.h"
#include "ui/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // ZIRKANO_TEST_PLATFORM=xcb shows the windows on the screen.
    const QString offscreen = "offscreen:configfile=" + sourceFolder() + "tests/support/screen.json";
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ZIRKANO_TEST_PLATFORM", offscreen).toUtf8());
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
                print(type, context, message);
        });
    qunsetenv("ISC_PASSWORD");
    static const QTemporaryDir lockFolder;
    qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}
