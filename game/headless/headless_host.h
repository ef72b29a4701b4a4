// The host without a screen: a virtual clock that pauses and waits advance
// instead of sleeping, windows and menus as plain records, audio as a log.
// Tests and korvane-sim drive the engine through it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/state.h"
#include "host/host.h"

class HeadlessHost : public Host {
  public:
    struct ShownMessage {
        std::string caption, text;
        MessageIcon icon;
    };

    uint32_t tickCount() override { return now; }
    void waitSince(uint32_t start, uint32_t ms) override {
        if (now - start < ms) now = start + ms;
    }
    uint32_t createEngineTimer(uint32_t periodMs) override;
    void destroyEngineTimer(uint32_t id) override;
    // Noted, but the ticks keep coming at the timer's period, as scripts and
    // replays count them.
    void restEngineTimer(std::optional<uint32_t> until) override {
        engineResting = true;
        restUntil = until;
    }
    bool serviceMusicNotification() override { return false; }
    void discardMessages(int, int) override {}

    void showWindow(WindowId window, bool show) override { shown[window] = show; }
    void showWindowActivated(WindowId window) override {
        shown[window] = true;
        activated = window;
    }
    void invalidateWindow(WindowId window) override { ++invalidations[window]; }
    void enableToolWindows(bool enable) override { toolWindowsEnabled = enable; }
    void setMenuChecked(int itemId, bool checked) override { menuChecked[itemId] = checked; }
    void setMenuEnabled(int itemId, bool enabled) override { menuEnabled[itemId] = enabled; }
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override;

    WindowRecords measureWindowRecords() override { return windowRecords; }
    void applyWindowRecords(const WindowRecords& records, bool withMarket) override;
    bool fullScreen() override { return fullScreenMode; }

    // Counts the presents that show something: a window whose surface did
    // not change since it was last shown is not shown again.
    void present(WindowId window) override;
    bool showsFrames() override { return watched; }
    void setGamePalette(const uint32_t (&rgb)[256]) override;

    PointerState pollPointer(WindowId) override;
    void setCursor(CursorShape shape) override { cursor = shape; }
    uint32_t caretBlinkTime() override { return blinkTime; }
    uint32_t doubleClickTime() override { return 500; }

    MessageAnswer askAbandon(AbandonQuestion question) override;
    std::string openFileDialog() override { return openPath; }
    std::string saveFileDialog(const std::string& initialPath) override;
    std::string nationNameDialog() override { return nationName; }
    void aboutDialog() override { ++aboutShown; }
    void showHelp() override { ++helpShown; }
    std::string programDirectory() override { return directory; }
    std::string saveDirectory() override { return saveFolder; }
    std::string autosavePath() override { return autosaveFile; }
    void quitProgram() override { quitRequested = true; }

    void playTune(int tune, bool loop) override { tunes.push_back(loop ? tune : -tune); }
    void stopTune() override { ++tuneStops; }
    void playEffect(int id) override { effects.push_back(id); }
    void stopEffect() override {}

    // Delivers one engine timer tick, advancing the clock to when it is due.
    // False when no engine timer is running.
    bool tick();

    // Queues a pointer state for the tracking loops. A press is queued before
    // it is routed, so that the loop sees it first; each state then rests
    // for a few polls, as a real pointer rests at a place while the loops
    // (one for each open level of the menu) look at it.
    void queuePointer(int x, int y, bool leftDown) {
        // New input ends the rest of the state that was current.
        if (pointerQueue.empty()) pointerRests = 0;
        pointerQueue.push_back({x, y, leftDown});
    }
    // Forgets the states no loop took (before the next press is routed).
    void clearPointerQueue() {
        pointerQueue.clear();
        pointerRests = 0;
    }
    static constexpr int kPollsPerPointerState = 8;
    // Asked for more pointer states when a loop polls with none queued (a
    // script's following lines); returns whether it queued any.
    std::function<bool()> pointerFeed;

    uint32_t now = 1000;       // the millisecond count; tests may set it anywhere
    uint32_t blinkTime = 530;  // UINT32_MAX: the caret does not blink
    uint32_t timerId = 0;      // the running engine timer, 0 = none
    uint32_t timerDue = 0;
    uint32_t timerPeriod = 0;
    uint32_t nextTimerId = 1;
    // Since the running timer was made, the engine said it needs no tick
    // before input or, if given, before restUntil.
    bool engineResting = false;
    std::optional<uint32_t> restUntil;
    bool toolWindowsEnabled = true;
    bool fullScreenMode = false;
    std::map<WindowId, bool> shown;
    std::map<WindowId, int> invalidations;
    std::map<int, bool> menuChecked, menuEnabled;
    std::vector<ShownMessage> messages;
    MessageAnswer answer = MessageAnswer::No;  // how yes/no questions are answered
    WindowRecords windowRecords{};             // what "measuring" the windows gives
    WindowRecords appliedRecords{};
    bool appliedWithMarket = false;
    int applyCount = 0;
    std::vector<int> tunes;  // tune numbers played; negative = played once
    int tuneStops = 0;
    std::vector<int> effects;
    std::map<WindowId, int> presents;
    bool watched = false;  // true: animations draw every frame, as on a screen
    std::map<WindowId, std::vector<ScreenRect>> lastPresented;  // the rectangles last shown
    uint32_t palette[256] = {};
    // The pointer as last polled. Once the queue is empty the button is up
    // where the pointer last was; a loop that still polls for long (an open
    // menu waiting for a second click) then gets a click outside every
    // window, so that no loop waits for ever.
    PointerState pointer;
    std::deque<PointerState> pointerQueue;
    int pointerRests = 0;  // further polls that see `pointer` unchanged
    int idlePolls = 0;
    CursorShape cursor = CursorShape::Arrow;
    std::vector<AbandonQuestion> abandonQuestions;
    MessageAnswer abandonAnswer = MessageAnswer::Ok;  // Ok/Yes: go on
    std::string openPath;                             // what the open dialog returns ("" = cancel)
    std::string savePath;                             // what the save dialog returns ("" = cancel)
    std::string saveDialogInitial;
    std::string nationName;  // what the player types in the name dialog
    int aboutShown = 0, helpShown = 0;
    std::string directory = ".";
    std::string saveFolder = ".";
    std::string autosaveFile;  // empty: no autosave
    bool quitRequested = false;
    std::optional<WindowId> activated;  // the window last shown activated
};
