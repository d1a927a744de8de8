#pragma once

#include "shell/uMain.h"
#include "support/User.h"

/// The main window with "Admin" logged in, as large as it is on a 1366 × 768 screen.
class MainWindowTest : public FormTest {
protected:
    MainWindowTest()
    {
        frmMain.showLoggedIn();
        frmMain.showNormal();
        frmMain.resize(1366, 738);
        user.settle();
    }

    TfrmMain frmMain;
};
