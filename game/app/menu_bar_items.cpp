/*
 * Builds the menu bar description that a host turns into its own menus. Small constructors fill
 * MenuNode values: menus take their text from the string table, items carry a command id and may
 * be checkable, command items add a platform key, and separators are empty nodes. menuBarItems
 * assembles File, Options and Help from these, generating the wait and window-scale submenus in
 * loops.
 */
#include "app/menu_bar_items.h"

#include "host/menu_ids.h"
#include "resources/strings.h"

namespace {

MenuNode menu(StringId text, std::vector<MenuNode> children) {
    // A menu has no id of its own (0); only its children carry commands.
    return {MenuNode::Kind::Menu, loadString(text), 0, false, MenuKey::None, std::move(children)};
}
MenuNode item(int id, std::string text, bool checkable = false) {
    return {MenuNode::Kind::Item, std::move(text), id, checkable, MenuKey::None, {}};
}
MenuNode item(int id, StringId text, bool checkable = false) {
    return item(id, loadString(text), checkable);
}
// An item with the platform's usual key for its role.
MenuNode command(int id, StringId text, MenuKey key) {
    MenuNode n = item(id, text);
    n.key = key;
    return n;
}
MenuNode separator() {
    return {MenuNode::Kind::Separator, {}, 0, false, MenuKey::None, {}};
}

}  // namespace

std::vector<MenuNode> menuBarItems() {
    std::vector<MenuNode> wait;
    // There are five wait items, labelled with the digits 1 to 5 rather than a string, and each is
    // checkable so the current wait can be marked.
    for (int w = 1; w <= 5; ++w) wait.push_back(item(waitMenuItem(w), std::to_string(w), true));
    static const StringId scaleNames[] = {StringId::WindowScale1, StringId::WindowScale2,
                                          StringId::WindowScale3};
    std::vector<MenuNode> scale;
    // scaleNames holds one name per scale, indexed from 0 by scale s minus 1, so it needs an entry
    // for every scale up to kWindowScaleLargest.
    for (int s = 1; s <= kWindowScaleLargest; ++s)
        scale.push_back(item(windowScaleMenuItem(s), scaleNames[s - 1], true));
    return {
        menu(StringId::MenuFile,
             {command(kMenuNewGame, StringId::MenuNewGame, MenuKey::New),
              command(kMenuOpen, StringId::MenuOpen, MenuKey::Open), separator(),
              command(kMenuSave, StringId::MenuSave, MenuKey::Save),
              command(kMenuSaveAs, StringId::MenuSaveAs, MenuKey::SaveAs), separator(),
              command(kMenuExit, StringId::MenuExit, MenuKey::Quit)}),
        menu(StringId::MenuOptions,
             {item(kMenuMusic, StringId::MenuMusic, true),
              item(kMenuSound, StringId::MenuSound, true),
              item(kMenuFullScreen, StringId::MenuFullScreen, true),
              menu(StringId::MenuWait, std::move(wait)),
              menu(StringId::WindowScaleMenu, std::move(scale)), separator(),
              item(kMenuCityList, StringId::MenuCityList, true),
              item(kMenuMarket, StringId::MenuMarket, true),
              item(kMenuTenKey, StringId::MenuTenKey, true), separator(),
              // Each language by its own name, whichever the menus speak.
              menu(StringId::MenuLanguage,
                   {item(kMenuJapanese, loadString(Language::Japanese, StringId::LanguageName),
                         true),
                    item(kMenuEnglish, loadString(Language::English, StringId::LanguageName),
                         true)})}),
        menu(StringId::MenuHelp, {command(kMenuHelp, StringId::MenuHelpTopics, MenuKey::Help),
                                  separator(), item(kMenuAbout, StringId::MenuAbout)}),
    };
}
