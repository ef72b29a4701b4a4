// The main window's menu bar as a table, in the language the game speaks:
// its menus, items with their command ids and `&` mnemonics, the switches
// that carry check marks, separators and submenus. A host builds its menu
// bar from it.
#pragma once

#include <string>
#include <vector>

struct MenuNode {
    enum class Kind { Menu, Item, Separator };
    Kind kind = Kind::Item;
    std::string text;  // with the `&` before the mnemonic
    int id = 0;        // the command of an item
    bool checkable = false;
    std::vector<MenuNode> children;  // the items of a menu
};

// The menus of the bar, left to right.
std::vector<MenuNode> menuBarItems();
