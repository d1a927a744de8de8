#pragma once

#include <QApplication>

/// The application object, in the program's look. An error that no command has caught is shown, not fatal.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
