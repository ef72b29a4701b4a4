// The headless platform as tests see it: NullHost, with everything the game
// asks of the platform kept for the test to look at (windows, menus,
// presents, sound, dialogs) and the answers of its dialogs set by the test.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "headless/null_host.h"
#include "view/surface.h"

class TestHost : public NullHost {
  public:
    void showWindowActivated(WindowId window) override {
        NullHost::showWindowActivated(window);
        activated = window;
    }
    void invalidateWindow(WindowId window) override { ++invalidations[window]; }
    void enableToolWindows(bool enable) override { toolWindowsEnabled = enable; }
    void setMenuChecked(int itemId, bool checked) override { menuChecked[itemId] = checked; }
    void setMenuEnabled(int itemId, bool enabled) override { menuEnabled[itemId] = enabled; }
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override {
        NullHost::messageBox(caption, text, icon, buttons);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
    }

    WindowRecords measureWindowRecords() override { return windowRecords; }
    void applyWindowRecords(const WindowRecords& records, bool withMarket) override {
        appliedRecords = records;
        appliedWithMarket = withMarket;
        ++applyCount;
    }
    bool fullScreen() override { return fullScreenMode; }

    // Counts the presents that show something: a window whose surface did
    // not change since it was last shown is not shown again.
    void present(WindowId window) override {
        std::vector<ScreenRect> changed = windowSurface(window).takeChanged();
        if (changed.empty()) return;
        ++presents[window];
        lastPresented[window] = std::move(changed);
    }
    bool showsFrames() override { return watched; }
    void setGamePalette(const uint32_t (&rgb)[256]) override { std::copy_n(rgb, 256, palette); }

    void setCursor(CursorShape shape) override { cursor = shape; }
    uint32_t caretBlinkTime() override { return blinkTime; }

    MessageAnswer askAbandon(AbandonQuestion question) override {
        abandonQuestions.push_back(question);
        return abandonAnswer;
    }
    std::string openFileDialog() override { return openPath; }
    std::string saveFileDialog(const std::string& initialPath) override {
        saveDialogInitial = initialPath;
        return savePath;
    }
    void aboutDialog() override { ++aboutShown; }
    void showHelp() override { ++helpShown; }
    std::string programDirectory() override { return directory; }
    std::string saveDirectory() override { return saveFolder; }
    std::string autosavePath() override { return autosaveFile; }
    void quitProgram() override { quitRequested = true; }

    void playTune(int tune, bool loop) override { tunes.push_back(loop ? tune : -tune); }
    void stopTune() override { ++tuneStops; }
    void playEffect(int id) override { effects.push_back(id); }

    uint32_t blinkTime = kCaretBlinkTime;  // UINT32_MAX: the caret does not blink
    bool toolWindowsEnabled = true;
    bool fullScreenMode = false;
    std::map<WindowId, int> invalidations;
    std::map<int, bool> menuChecked, menuEnabled;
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
    CursorShape cursor = CursorShape::Arrow;
    std::vector<AbandonQuestion> abandonQuestions;
    MessageAnswer abandonAnswer = MessageAnswer::Ok;  // Ok/Yes: go on
    std::string openPath;                             // what the open dialog returns ("" = cancel)
    std::string savePath;                             // what the save dialog returns ("" = cancel)
    std::string saveDialogInitial;
    int aboutShown = 0, helpShown = 0;
    std::string directory = ".";
    std::string saveFolder = ".";
    std::string autosaveFile;  // empty: no autosave
    bool quitRequested = false;
    std::optional<WindowId> activated;  // the window last shown activated
};
