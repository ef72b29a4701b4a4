// The main window's menu bar as a table, in the language the game speaks:
// its menus, items with their command ids and `&` mnemonics, the switches
// that carry check marks, the platform's usual keys, separators and
// submenus. A host builds its menu bar from it.
#pragma once

#include <string>
#include <vector>

// The usual key of an item, by its role: each host binds the key its
// platform has for that role (Ctrl+S, Cmd+S, F1...), or none where the
// platform has none.
enum class MenuKey { None, New, Open, Save, SaveAs, Quit, Help };

struct MenuNode {
    enum class Kind { Menu, Item, Separator };
    Kind kind = Kind::Item;
    std::string text;  // with the `&` before the mnemonic
    int id = 0;        // the command of an item
    bool checkable = false;
    MenuKey key = MenuKey::None;
    std::vector<MenuNode> children;  // the items of a menu
};

// The menus of the bar, left to right.
std::vector<MenuNode> menuBarItems();
