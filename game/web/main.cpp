// The browser edition's entry points: the page calls these, one at a time
// and never while one of them waits for the page (game/web/page/engine.js).
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "app/language.h"
#include "app/menu_bar_items.h"
#include "app/startup.h"
#include "app/window_records.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "input/mouse.h"
#include "layout/window_places.h"
#include "phases/engine_tick.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "view/city_list.h"
#include "view/map_geometry.h"
#include "view/menu_table.h"
#include "view/surface.h"
#include "web/game_input.h"
#include "web/web_host.h"
#include "web/web_saves.h"

namespace {

WebHost* webHost = nullptr;

// The page's texts as JSON strings.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// An item's usual key by its role, for the page to bind as the browser allows.
const char* keyName(MenuKey key) {
    switch (key) {
        case MenuKey::None:
            break;
        case MenuKey::New:
            return "new";
        case MenuKey::Open:
            return "open";
        case MenuKey::Save:
            return "save";
        case MenuKey::SaveAs:
            return "saveAs";
        case MenuKey::Quit:
            return "quit";
        case MenuKey::Help:
            return "help";
    }
    return "";
}

std::string menuJson(const std::vector<MenuNode>& nodes) {
    std::string out = "[";
    for (const MenuNode& n : nodes) {
        if (out.size() > 1) out += ',';
        switch (n.kind) {
            case MenuNode::Kind::Separator:
                out += "{\"separator\":true}";
                break;
            case MenuNode::Kind::Menu:
                out += "{\"text\":" + quoted(n.text) + ",\"items\":" + menuJson(n.children) + "}";
                break;
            case MenuNode::Kind::Item:
                out += "{\"text\":" + quoted(n.text) + ",\"id\":" + std::to_string(n.id) +
                       ",\"checkable\":" + (n.checkable ? "true" : "false") + ",\"key\":\"" +
                       keyName(n.key) + "\"}";
                break;
        }
    }
    return out + "]";
}

// The manual of the language set (the English pages are in "help/en") and
// its window's texts.
std::string helpJson() {
    const bool english = currentLanguage() == Language::English;
    return ",\"help\":{\"folder\":" + quoted(english ? "help/en/" : "help/") +
           ",\"caption\":" + quoted(loadString(StringId::HelpCaption)) +
           ",\"contents\":" + quoted(loadString(StringId::HelpContents)) +
           ",\"back\":" + quoted(loadString(StringId::HelpBack)) +
           ",\"forward\":" + quoted(loadString(StringId::HelpForward)) + "}";
}

// The tool windows' places beside the main window, from the desktop's table.
std::string placesJson() {
    std::string out = "[";
    for (const WindowPlace& p : kWindowPlaces) {
        if (out.size() > 1) out += ',';
        out += "{\"window\":" + std::to_string(int(p.window)) +
               ",\"gameArea\":" + (p.origin == PlaceOrigin::GameArea ? "true" : "false") +
               ",\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
    }
    return out + "]";
}

// The tool windows' client sizes and the frames the page draws around
// them, as the desktop makes the windows on a 640 x 480 screen.
std::string windowsJson() {
    std::string out = ",\"sizes\":{";
    for (const WindowSize& s : kToolWindowSizes) {
        if (out.back() != '{') out += ',';
        out += "\"" + std::to_string(int(s.window)) + "\":[" + std::to_string(s.width) + "," +
               std::to_string(s.height) + "]";
    }
    const FrameMetrics m;
    return out + "},\"frame\":{\"border\":" + std::to_string(m.border) +
           ",\"caption\":" + std::to_string(m.cyCaption) +
           ",\"smallCaption\":" + std::to_string(m.cySmCaption) +
           ",\"menu\":" + std::to_string(m.cyMenu) + ",\"vScroll\":" + std::to_string(m.cxVScroll) +
           ",\"hScroll\":" + std::to_string(m.cyHScroll) + "}";
}

// The city list's table and the layout of its client area.
std::string listJson() {
    return ",\"list\":{\"tableWidth\":" + std::to_string(kListTableWidth) +
           ",\"tableHeight\":" + std::to_string(kListTableHeight) +
           ",\"cellWidth\":" + std::to_string(kListCellWidth) +
           ",\"rowHeight\":" + std::to_string(kListRowHeight) +
           ",\"paneLeft\":" + std::to_string(kListPaneLeft) +
           ",\"paneTop\":" + std::to_string(kListPaneTop) +
           ",\"headerHeight\":" + std::to_string(kListHeaderHeight) +
           ",\"namesWidth\":" + std::to_string(kListNamesWidth) +
           ",\"namesPaneWidth\":" + std::to_string(kListNamesPaneWidth) +
           ",\"minimumColumns\":" + std::to_string(kListMinimumColumns) +
           ",\"minimumRows\":" + std::to_string(kListMinimumRows) + "}";
}

}  // namespace

extern "C" {

// What the page builds before the game starts, in the language `language`
// ("ja" or "en"): the menu bar, the tool windows' captions, places, sizes and
// frames, the city list's layout, the title dialog's buttons and the command
// ids the page handles itself.
EMSCRIPTEN_KEEPALIVE const char* korvane_describe(const char* language) {
    setLanguage(languageFromCode(language).value_or(Language::Japanese));
    static std::string json;
    json = "{\"menuBar\":" + menuJson(menuBarItems()) + ",\"title\":[" +
           quoted(loadString(StringId::MenuNewGame)) + "," +
           quoted(loadString(StringId::TitleOpen)) + "," + quoted(loadString(StringId::MenuExit)) +
           "],\"caption\":" + quoted(loadString(StringId::MainCaption)) +
           ",\"ids\":{\"newGame\":" + std::to_string(kMenuNewGame) +
           ",\"open\":" + std::to_string(kMenuOpen) + ",\"saveAs\":" + std::to_string(kMenuSaveAs) +
           ",\"exit\":" + std::to_string(kMenuExit) +
           ",\"fullScreen\":" + std::to_string(kMenuFullScreen) +
           ",\"help\":" + std::to_string(kMenuHelp) +
           ",\"scale1\":" + std::to_string(kMenuWindowScale1) +
           ",\"scale3\":" + std::to_string(kMenuWindowScale3) +
           ",\"cityList\":" + std::to_string(kMenuCityList) +
           ",\"market\":" + std::to_string(kMenuMarket) +
           ",\"tenKey\":" + std::to_string(kMenuTenKey) +
           ",\"japanese\":" + std::to_string(kMenuJapanese) +
           ",\"english\":" + std::to_string(kMenuEnglish) + "},\"places\":" + placesJson() +
           ",\"captions\":{\"" + std::to_string(int(WindowId::CityList)) +
           "\":" + quoted(loadString(StringId::CityListCaption)) + ",\"" +
           std::to_string(int(WindowId::Market)) +
           "\":" + quoted(loadString(StringId::MarketCaption)) +
           "},\"titleDialogDrop\":" + std::to_string(kTitleDialogDrop) + windowsJson() +
           listJson() + helpJson() + "}";
    return json.c_str();
}

// The main window comes up: the game is created, speaking `language` (this
// visit's) with `nextLanguage` as the choice for the next start, seeded with
// `seed` when it is not negative (as korvane-sim seeds it) and its first
// picture shown.
EMSCRIPTEN_KEEPALIVE void korvane_start(const char* language, const char* nextLanguage,
                                        double seed) {
    const Language l = languageFromCode(language).value_or(Language::Japanese);
    setLanguage(l);
    languageSetting = languageFromCode(nextLanguage).value_or(l);
    mountSaveStorage();
    webHost = new WebHost;
    onCreate();
    if (seed >= 0) setRandomSeed(uint32_t(seed));
    webHost->refreshWindows();
}

EMSCRIPTEN_KEEPALIVE void korvane_tick() {
    if (webHost->engineTimerId() == 0) return;
    engineTick(webHost->engineTimerId());
    webHost->refreshWindows();
}

// The pointer on a window (WindowId), in its game pixels.
EMSCRIPTEN_KEEPALIVE void korvane_press(int window, int x, int y) {
    switch (WindowId(window)) {
        case WindowId::Main:
            onLeftButtonDown(x, y, webHost->tickCount());
            break;
        case WindowId::TenKey:
            onTenKeyButtonDown(x, y);
            break;
        case WindowId::Date:
        case WindowId::Report:
            onFloatingWindowClick();
            break;
        default:
            break;
    }
    webHost->refreshWindows();
}

EMSCRIPTEN_KEEPALIVE void korvane_move(int window, int x, int y) {
    if (WindowId(window) == WindowId::Main)
        onMouseMove(x, y);
    else if (WindowId(window) == WindowId::TenKey)
        onTenKeyMouseMove();
    webHost->refreshWindows();
}

// The city list: a press (and the second press of a double click) on its
// names or figures at a height in table pixels, and its client area resized
// to `width` x `height` game pixels.
EMSCRIPTEN_KEEPALIVE void korvane_listPress(int tableY, int doubleClick) {
    onListButtonDown(tableY);
    if (doubleClick) onListDoubleClick(tableY);
    webHost->refreshWindows();
}

EMSCRIPTEN_KEEPALIVE void korvane_listResize(int width, int height) {
    // The client's picture covers the window, as the desktop's does.
    resizeWindowSurface(WindowId::CityList, width, height);
    webHost->invalidateWindow(WindowId::CityList);
    webHost->refreshWindows();
}

// A key (GameKey) and the character it types (0 for none).
EMSCRIPTEN_KEEPALIVE void korvane_key(int key, int ch) {
    onKeyDown(GameKey(key));
    if (ch) onChar(char(ch));
    webHost->refreshWindows();
}

// A tune the page played came to its end: the game hears of it.
EMSCRIPTEN_KEEPALIVE void korvane_musicNotice() {
    while (webHost->serviceMusicNotification()) {
    }
    webHost->refreshWindows();
}

// A command of the menu bar or the title dialog.
EMSCRIPTEN_KEEPALIVE void korvane_command(int id) {
    onMenuCommand(id);
    afterCommand();
    webHost->refreshWindows();
}

// --- for tests and the curious: where things stand, read only ---

// The engine's phase, step and input mode, and the date.
EMSCRIPTEN_KEEPALIVE const char* korvane_state() {
    static std::string json;
    json = "{\"phase\":" + std::to_string(int(game.phase)) +
           ",\"step\":" + std::to_string(game.phaseStep) +
           ",\"inputMode\":" + std::to_string(game.inputMode) +
           ",\"year\":" + std::to_string(game.year) + ",\"month\":" + std::to_string(game.month) +
           ",\"turnIndex\":" + std::to_string(game.turnIndex) + "}";
    return json.c_str();
}

// The centre of city `city`'s marker where the map shows it now, and of the
// command panel's button `entry`, in the main window's game pixels (x * 65536 + y).
EMSCRIPTEN_KEEPALIVE int korvane_cityPoint(int city) {
    if (city < 0 || city >= kCityCount) return -1;
    const ScreenRect r = cityScreenRects(game.focusCity, city).marker;
    return (r.left + r.right) / 2 * 65536 + (r.top + r.bottom) / 2;
}

EMSCRIPTEN_KEEPALIVE int korvane_buttonPoint(int entry) {
    if (entry < 0 || entry >= kMenuEntryCount) return -1;
    const MenuRect& r = menuTable[entry].screenRect;
    return (r.left + r.right) / 2 * 65536 + (r.top + r.bottom) / 2;
}
}
