#include "web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/nation_name.h"
#include "app/window_records.h"
#include "phases/paint.h"
#include "posix/files.h"
#include "resources/embedded.h"
#include "resources/strings.h"
#include "sound/music.h"
#include "view/city_list.h"
#include "view/graphics.h"
#include "view/surface.h"
#include "web/web_saves.h"

// The page's side of every call: `Module.page`, set by the page before the
// module starts (game/web/page/host.js).
// clang-format off
EM_JS(void, pagePresent, (int window, const uint8_t* pixels, int width, int height, int left,
                          int top, int right, int bottom), {
    Module.page.present(window, HEAPU8.subarray(pixels, pixels + width * height), width, height,
                        left, top, right, bottom);
});
// Where the page shows the main window's game area (in the page's pixels)
// and the tool windows (their client corners in game pixels from it), and
// the city list's client size in game pixels.
EM_JS(void, pageMeasurePlaces, (int* out), {
    const m = Module.page.measurePlaces();
    const all = [...m.main, ...m.tenKey, ...m.cityList, ...m.market];
    for (let i = 0; i < all.length; ++i) HEAP32[(out >> 2) + i] = Math.round(all[i]);
});
// The same to show; a window whose `use` is 0 goes to its default place.
EM_JS(void, pageApplyPlaces, (const int* places), {
    const v = (i) => HEAP32[(places >> 2) + i];
    Module.page.applyPlaces({
        tenKey: v(0) ? [v(1), v(2)] : null,
        cityList: v(3) ? [v(4), v(5), v(6), v(7)] : null,
        market: v(8) ? [v(9), v(10)] : null,
    });
});
EM_JS(void, pageSetPalette, (const uint32_t* rgb), {
    Module.page.setPalette(HEAPU32.slice(rgb >> 2, (rgb >> 2) + 256));
});
EM_JS(void, pageShowWindow, (int window, int show), { Module.page.showWindow(window, !!show); });
EM_JS(void, pageSetMenu, (int id, int checked, int enabled), {
    Module.page.setMenu(id, checked, enabled);
});
EM_JS(void, pageEngineTimer, (int period), { Module.page.engineTimer(period); });
EM_JS(void, pageRestEngine, (int hasUntil, uint32_t until), {
    Module.page.restEngine(hasUntil ? until >>> 0 : null);
});
EM_JS(void, pageDiscardInput, (), { Module.page.discardInput(); });
EM_JS(void, pageEnableToolWindows, (int enable), { Module.page.enableToolWindows(!!enable); });
EM_JS(void, pageSetCursor, (int shape), { Module.page.setCursor(shape); });
EM_JS(void, pageQuit, (), { Module.page.quit(); });
EM_ASYNC_JS(int, pageMessageBox, (const char* caption, const char* text, int icon,
                                  const char* const* buttons, int count), {
    const labels = [];
    for (let i = 0; i < count; ++i) labels.push(UTF8ToString(HEAPU32[(buttons >> 2) + i]));
    return await Module.page.messageBox(UTF8ToString(caption), UTF8ToString(text), icon, labels);
});
EM_ASYNC_JS(void, pagePollPointer, (int window, int* out), {
    const p = await Module.page.pollPointer(window);
    HEAP32[out >> 2] = p.x;
    HEAP32[(out >> 2) + 1] = p.y;
    HEAP32[(out >> 2) + 2] = p.down ? 1 : 0;
});
EM_ASYNC_JS(char*, pageNameDialog, (const char* caption, const char* prompt, const char* suffix,
                                    const char* initial, const char* refusal), {
    const name = await Module.page.nameDialog(UTF8ToString(caption), UTF8ToString(prompt),
                                              UTF8ToString(suffix), UTF8ToString(initial),
                                              UTF8ToString(refusal));
    const size = lengthBytesUTF8(name) + 1;
    const out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});
EM_JS(void, pagePlayTune, (int tune, int loop), { Module.page.playTune(tune, !!loop); });
EM_JS(void, pageStopTune, (), { Module.page.stopTune(); });
EM_JS(void, pagePlayEffect, (int id), { Module.page.playEffect(id); });
EM_JS(void, pageStopEffect, (), { Module.page.stopEffect(); });
EM_JS(int, pageTakeTuneFinished, (), { return Module.page.takeTuneFinished(); });
EM_ASYNC_JS(void, pageAbout, (const char* caption, const char* version, const uint8_t* picture,
                              int pictureSize), {
    await Module.page.about(UTF8ToString(caption), UTF8ToString(version),
                            HEAPU8.slice(picture, picture + pictureSize));
});
EM_JS(void, pageShowHelp, (), { Module.page.showHelp(); });
// clang-format on

namespace {

// What a yes/no box's buttons say, from the game's texts (the desktop's
// boxes take them from the window system in the same language).
const char* answerText(MessageAnswer a) {
    switch (a) {
        case MessageAnswer::Ok:
            return "OK";
        case MessageAnswer::Yes:
            return loadString(StringId::YesButton);
        case MessageAnswer::No:
            return loadString(StringId::NoButton);
        case MessageAnswer::Cancel:
            return loadString(StringId::CancelButton);
    }
    return "";
}

MessageAnswer askWithButtons(const std::string& caption, const std::string& text, MessageIcon icon,
                             std::initializer_list<MessageAnswer> answers) {
    const char* labels[4];
    int n = 0;
    for (MessageAnswer a : answers) labels[n++] = answerText(a);
    const int chosen = pageMessageBox(caption.c_str(), text.c_str(), int(icon), labels, n);
    // Escape answers the last button, as closing the desktop's box does.
    const int index = chosen >= 0 && chosen < n ? chosen : n - 1;
    return *(answers.begin() + index);
}

}  // namespace

WebHost::WebHost() {
    // The main window is up from the start; its picture comes with the first refresh.
    views_[WindowId::Main].shown = true;
    views_[WindowId::Main].needsPaint = true;
    setHost(this);
}

WebHost::~WebHost() {
    if (&host() == this) setHost(nullptr);
}

uint32_t WebHost::tickCount() {
    // The page's clock (performance.now()), which its timers use too.
    return uint32_t(uint64_t(emscripten_get_now()));
}

void WebHost::waitSince(uint32_t start, uint32_t ms) {
    // The page runs on meanwhile: its input waits in its queue.
    for (uint32_t passed; (passed = tickCount() - start) < ms;) emscripten_sleep(ms - passed);
}

uint32_t WebHost::createEngineTimer(uint32_t periodMs) {
    if (++lastTimerId_ == 0) ++lastTimerId_;
    timerId_ = lastTimerId_;
    pageEngineTimer(int(periodMs ? periodMs : 1));
    return timerId_;
}

void WebHost::destroyEngineTimer(uint32_t id) {
    if (timerId_ == 0 || id != timerId_) return;
    timerId_ = 0;
    pageEngineTimer(0);
}

void WebHost::restEngineTimer(std::optional<uint32_t> until) {
    if (timerId_ == 0) return;
    pageRestEngine(until.has_value(), until.value_or(0));
}

void WebHost::discardMessages(int, int) {
    pageDiscardInput();
}

void WebHost::showWindow(WindowId window, bool show) {
    View& v = views_[window];
    // A window that comes up shows what the game holds now.
    if (show && !v.shown) v.needsPaint = true;
    v.shown = show;
    pageShowWindow(int(window), show);
}

void WebHost::invalidateWindow(WindowId window) {
    views_[window].needsPaint = true;
}

void WebHost::enableToolWindows(bool enable) {
    pageEnableToolWindows(enable);
}

void WebHost::setMenuChecked(int itemId, bool checked) {
    pageSetMenu(itemId, checked ? 1 : 0, -1);
}

void WebHost::setMenuEnabled(int itemId, bool enabled) {
    pageSetMenu(itemId, -1, enabled ? 1 : 0);
}

MessageAnswer WebHost::messageBox(const std::string& caption, const std::string& text,
                                  MessageIcon icon, MessageButtons buttons) {
    using A = MessageAnswer;
    switch (buttons) {
        case MessageButtons::Ok:
            return askWithButtons(caption, text, icon, {A::Ok});
        case MessageButtons::YesNo:
            return askWithButtons(caption, text, icon, {A::Yes, A::No});
        case MessageButtons::YesNoCancel:
            break;
    }
    return askWithButtons(caption, text, icon, {A::Yes, A::No, A::Cancel});
}

MessageAnswer WebHost::askAbandon(AbandonQuestion question) {
    using A = MessageAnswer;
    if (question == AbandonQuestion::SaveBeforeLeaving)
        return askWithButtons("KORVANE", loadString(StringId::SaveBeforeLeaving),
                              MessageIcon::Question, {A::Yes, A::No, A::Cancel});
    return askWithButtons("KORVANE", loadString(StringId::LoseTheGame), MessageIcon::Question,
                          {A::Ok, A::Cancel});
}

// The page is the browser's screen: it lays its windows out as a desktop
// without frames would, with the usual frame sizes standing in where a
// record counts them (the city list's size).
WindowRecords WebHost::measureWindowRecords() {
    int m[10] = {};
    pageMeasurePlaces(m);
    // The file keeps places as at the first window scale: the tool windows
    // as many game pixels from the game area as the page shows them.
    const ScreenBox main{m[0], m[1], 0, 0};
    auto at = [&](int x, int y, int width, int height) {
        return ScreenBox{main.x + x, main.y + y, width, height};
    };
    ClientBoxes c;
    c.main = main;
    c.tenKey = at(m[2], m[3], 0, 0);
    c.cityList = at(m[4], m[5], m[6], m[7]);
    c.market = at(m[8], m[9], 0, 0);
    return recordsFromClients(c, FrameMetrics{});
}

void WebHost::applyWindowRecords(const WindowRecords& records, bool withMarket) {
    // Wherever the desktop that wrote the file had its screens, the places
    // relative to the main window are kept; the page keeps the windows in
    // sight. Only a file written without windows (records of zero) leaves
    // them at their default places.
    const std::vector<ScreenBox> everywhere{{INT16_MIN, INT16_MIN, 65536, 65536}};
    const UsableRecords usable = usableRecords(records, withMarket, everywhere);
    const FrameMetrics m;
    const WindowPlacements p = placementsFromRecords(records, withMarket, m);
    const int mainX = records.mainLeft, mainY = records.mainTop;
    const int places[11] = {usable.tenKey,
                            records.tenKeyLeft - mainX,
                            records.tenKeyTop - mainY,
                            usable.cityList,
                            records.listLeft - mainX,
                            records.listTop - kListTopShift - mainY,
                            p.cityList.width - 2 * m.cxFrame,
                            p.cityList.height - m.cyCaption - 2 * m.cyFrame,
                            usable.market,
                            records.marketLeft - mainX,
                            records.marketTop - mainY};
    pageApplyPlaces(places);
}

bool WebHost::fullScreen() {
    return false;
}

void WebHost::present(WindowId window) {
    // Inside a window's own paint the picture is shown when the paint ends.
    const View& v = views_[window];
    if (v.painting || !v.shown) return;
    showChanges(window);
    if (window == WindowId::CityList) showPaneChanges();
}

void WebHost::showChanges(WindowId window) {
    Surface& s = windowSurface(window);
    const std::vector<ScreenRect> changed = s.takeChanged();
    if (changed.empty() || s.empty()) return;
    // One rectangle around them all: the page converts it in one pass.
    ScreenRect box = changed.front();
    for (const ScreenRect& r : changed) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    pagePresent(int(window), s.pixels.data(), s.width, s.height, box.left, box.top, box.right,
                box.bottom);
}

void WebHost::showPaneChanges() {
    // The city list's panes: pictures of the whole table that the page
    // shows from its scroll bars' origin.
    for (ListPane pane : kListPanes) {
        Surface& s = listPaneSurface(pane);
        const std::vector<ScreenRect> changed = s.takeChanged();
        if (changed.empty() || s.empty()) continue;
        pagePresent(kPaneWindowBase + int(pane), s.pixels.data(), s.width, s.height, 0, 0, s.width,
                    s.height);
    }
}

void WebHost::refreshWindows() {
    for (auto& [id, v] : views_) {
        if (!v.shown) continue;
        if (v.needsPaint) {
            v.needsPaint = false;
            v.painting = true;
            paintWindow(id);
            v.painting = false;
        }
        showChanges(id);
        if (id == WindowId::CityList) showPaneChanges();
    }
}

void WebHost::setGamePalette(const uint32_t (&rgb)[256]) {
    pageSetPalette(rgb);
    // New colours: every shown window again, whole.
    for (auto& [id, v] : views_) windowSurface(id).markAllChanged();
    for (ListPane pane : kListPanes) listPaneSurface(pane).markAllChanged();
}

PointerState WebHost::pollPointer(WindowId window) {
    int p[3] = {0, 0, 0};
    pagePollPointer(int(window), p);
    return {p[0], p[1], p[2] != 0};
}

void WebHost::setCursor(CursorShape shape) {
    pageSetCursor(int(shape));
}

std::string WebHost::openFileDialog() {
    return chooseFileToOpen();
}

std::string WebHost::saveFileDialog(const std::string& initialPath) {
    return chooseFileToSave(initialPath);
}

std::string WebHost::nationNameDialog() {
    // The page's field takes what the player types (through the system's
    // input method); what the game cannot take is refused here and asked
    // again, as the desktop's field refuses the keystroke.
    std::string name, refusal;
    for (;;) {
        char* typed = pageNameDialog(
            loadString(StringId::NameDialogCaption), loadString(StringId::NamePrompt),
            loadString(StringId::NationSuffix), name.c_str(), refusal.c_str());
        name = typed;
        std::free(typed);
        switch (checkNationName(name)) {
            case NameCheck::Acceptable:
                return name;
            case NameCheck::Unstorable:
                refusal = loadString(StringId::NameNotStorable);
                break;
            case NameCheck::TooLong:
                name = acceptableNameStart(name);
                refusal.clear();
                break;
        }
    }
}

void WebHost::aboutDialog() {
    // The desktop's box: the version picture of the game's language and the
    // program's version.
    std::string version = loadString(StringId::VersionText);
    version.replace(version.find("%1"), 2, KORVANE_VERSION);
    const auto picture = resourceData(kVersionPicture, ".bmp");
    pageAbout(loadString(StringId::AboutCaption), version.c_str(), picture.data(),
              int(picture.size()));
}

void WebHost::showHelp() {
    // The page has the manual of the game's language from the start (F1
    // brings it up even while the game waits).
    pageShowHelp();
}

void WebHost::playTune(int tune, bool loop) {
    pagePlayTune(tune, loop ? 1 : 0);
}

void WebHost::stopTune() {
    pageStopTune();
}

void WebHost::playEffect(int id) {
    pagePlayEffect(id);
}

void WebHost::stopEffect() {
    pageStopEffect();
}

bool WebHost::serviceMusicNotification() {
    // The page keeps the end of the tune it played last, never of one it
    // replaced or was told to stop.
    const int tune = pageTakeTuneFinished();
    if (tune <= 0) return false;
    onMusicNotify(tune);
    return true;
}

void WebHost::quitProgram() {
    pageQuit();
}

std::string WebHost::saveDirectory() {
    return saveFolder();
}

std::string WebHost::autosavePath() {
    return autosaveFilePath();
}

ReadResult WebHost::readWholeFile(const std::string& path, std::size_t limit) {
    return readSaveFile(path, limit);
}

bool WebHost::writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                             NamedBy namedBy) {
    return writeSaveFile(path, bytes, namedBy);
}
