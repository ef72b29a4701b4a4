// The platform without a screen, on which korvane-sim runs the game: a
// virtual clock that pauses and waits advance instead of sleeping, the
// input a driver queues, windows shown or hidden as plain flags, files
// through the POSIX file service, and nothing else: no menus, no dialogs
// but the name a driver gives, no sound. Tests watch more through TestHost
// (tests/support/test_host.h), which derives from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/host.h"

class NullHost : public Host {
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
    void showWindowActivated(WindowId window) override { shown[window] = true; }
    void invalidateWindow(WindowId) override {}
    void enableToolWindows(bool) override {}
    void setMenuChecked(int, bool) override {}
    void setMenuEnabled(int, bool) override {}
    // Kept in `messages` (a driver reports the game's own words); a question
    // is answered no.
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override;

    // No window stands anywhere: a save file records places of 0.
    WindowRecords measureWindowRecords() override { return {}; }
    void applyWindowRecords(const WindowRecords&, bool) override {}
    bool fullScreen() override { return false; }

    // Nothing is shown; what changed is forgotten.
    void present(WindowId window) override;
    bool showsFrames() override { return false; }
    void setGamePalette(const uint32_t (&)[256]) override {}

    PointerState pollPointer(WindowId) override;
    void setCursor(CursorShape) override {}
    uint32_t caretBlinkTime() override { return kCaretBlinkTime; }
    uint32_t doubleClickTime() override { return 500; }

    // Leaving a game goes on; file dialogs are cancelled.
    MessageAnswer askAbandon(AbandonQuestion) override { return MessageAnswer::Ok; }
    std::string openFileDialog() override { return {}; }
    std::string saveFileDialog(const std::string&) override { return {}; }
    std::string nationNameDialog() override { return nationName; }
    void aboutDialog() override {}
    void showHelp() override {}
    std::string programDirectory() override { return "."; }
    std::string saveDirectory() override { return "."; }
    std::string autosavePath() override { return {}; }
    void quitProgram() override {}

    ReadResult readWholeFile(const std::string& path, std::size_t limit) override;
    bool writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                        NamedBy namedBy) override;

    void playTune(int, bool) override {}
    void stopTune() override {}
    void playEffect(int) override {}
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
    static constexpr uint32_t kCaretBlinkTime = 530;
    // Asked for more pointer states when a loop polls with none queued (a
    // script's following lines); returns whether it queued any.
    std::function<bool()> pointerFeed;

    uint32_t now = 1000;   // the millisecond count; tests may set it anywhere
    uint32_t timerId = 0;  // the running engine timer, 0 = none
    uint32_t timerDue = 0;
    uint32_t timerPeriod = 0;
    uint32_t nextTimerId = 1;
    // Since the running timer was made, the engine said it needs no tick
    // before input or, if given, before restUntil.
    bool engineResting = false;
    std::optional<uint32_t> restUntil;
    std::map<WindowId, bool> shown;
    std::vector<ShownMessage> messages;
    std::string nationName;  // what the player types in the name dialog
    // The pointer as last polled. Once the queue is empty the button is up
    // where the pointer last was; a loop that still polls for long (an open
    // menu waiting for a second click) then gets a click outside every
    // window, so that no loop waits for ever.
    PointerState pointer;
    std::deque<PointerState> pointerQueue;
    int pointerRests = 0;  // further polls that see `pointer` unchanged
    int idlePolls = 0;
};
