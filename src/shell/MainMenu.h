#pragma once

// The main menu and the main toolbar, as tables. What an item does is bound to its name in the main window.

#include <vector>

struct MenuItem {
    enum Flag { None = 0, BeginsGroup = 1, Hidden = 2 };

    const char* name;
    const char* caption;
    const char* icon = "";
    const char* shortcut = "";
    int flags = None;
};

struct Submenu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
    bool hidden = false;
};

struct ToolButton {
    enum Flag { None = 0, BeginsGroup = 1, KeepsCaption = 2, AlignedRight = 4 };

    const char* name;
    const char* caption;
    /// The menu item that it runs, and whose icon it shows.
    const char* menuItem;
    const char* colour;
    int flags = None;
};

extern const std::vector<Submenu> mainMenu;
extern const std::vector<ToolButton> mainToolBar;
