/*
 * Passes event delivery through a try block, so that a standard exception from a handler becomes a
 * message and the event loop goes on.
 */
#include "ui/Application.h"

#include "ui/Messages.h"
#include "ui/Theme.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Diverududu Uygulaması");
    setQuitOnLastWindowClosed(false);
    theme::apply();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(activeWindow(), error.what());
        return true;
    }
}
