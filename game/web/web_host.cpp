#include "web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/nation_name.h"
#include "phases/paint.h"
#include "resources/strings.h"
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
EM_ASYNC_JS(void, pageNotAvailable, (const char* what), {
    await Module.page.notAvailable(UTF8ToString(what));
});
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

WindowRecords WebHost::measureWindowRecords() {
    // The page keeps no window places yet: a save records the game area at
    // the origin and the tool windows nowhere in particular.
    return {};
}

void WebHost::applyWindowRecords(const WindowRecords&, bool) {}

bool WebHost::fullScreen() {
    return false;
}

void WebHost::present(WindowId window) {
    // Inside a window's own paint the picture is shown when the paint ends.
    const View& v = views_[window];
    if (v.painting || !v.shown) return;
    showChanges(window);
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
    }
}

void WebHost::setGamePalette(const uint32_t (&rgb)[256]) {
    pageSetPalette(rgb);
    // New colours: every shown window again, whole.
    for (auto& [id, v] : views_) windowSurface(id).markAllChanged();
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
    pageNotAvailable("about");
}

void WebHost::showHelp() {
    pageNotAvailable("help");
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
