#pragma once

#include <QMessageBox>

namespace report {

/// Shows a message box and returns the button that answered it. Every box of the program is made here, the lowest
/// folder with windows, so that the preview and the designer show theirs as the forms do: its text is plain, so that a
/// name with "<" in it stays a name; "Evet" is the default where there is one; and a text too long for the screen
/// scrolls within the box, which stays whole on the screen with its picture and its buttons.
int showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, QString text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace report
