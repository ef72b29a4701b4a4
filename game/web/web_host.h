// The game's platform in a web page: the page shows the windows' surfaces on
// canvases, runs the engine's timer and queues input; waits and modal
// dialogs suspend the game's C++ (Asyncify) until the page answers.
#pragma once

#include <map>

#include "host/host.h"
#include "view/city_list.h"

// The city list's panes reach the page as windows of their own, numbered
// from here on by ListPane.
inline constexpr int kPaneWindowBase = 100;
inline constexpr ListPane kListPanes[] = {ListPane::Header, ListPane::Names, ListPane::Grid};

class WebHost : public Host {
  public:
    WebHost();
    ~WebHost() override;

    // After a tick, input or a command: windows asked to be painted are
    // painted, and every shown window shows what changed on it.
    void refreshWindows();
    uint32_t engineTimerId() const { return timerId_; }

    uint32_t tickCount() override;
    void waitSince(uint32_t start, uint32_t ms) override;
    uint32_t createEngineTimer(uint32_t periodMs) override;
    void destroyEngineTimer(uint32_t id) override;
    void restEngineTimer(std::optional<uint32_t> until) override;
    bool serviceMusicNotification() override;
    void discardMessages(int first, int last) override;
    void showWindow(WindowId window, bool show) override;
    void showWindowActivated(WindowId window) override { showWindow(window, true); }
    void invalidateWindow(WindowId window) override;
    void enableToolWindows(bool enable) override;
    void setMenuChecked(int itemId, bool checked) override;
    void setMenuEnabled(int itemId, bool enabled) override;
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override;
    WindowRecords measureWindowRecords() override;
    void applyWindowRecords(const WindowRecords& records, bool withMarket) override;
    bool fullScreen() override;
    void present(WindowId window) override;
    bool showsFrames() override { return true; }
    void setGamePalette(const uint32_t (&rgb)[256]) override;
    PointerState pollPointer(WindowId window) override;
    void setCursor(CursorShape shape) override;
    uint32_t caretBlinkTime() override { return 530; }
    uint32_t doubleClickTime() override { return 500; }
    MessageAnswer askAbandon(AbandonQuestion question) override;
    std::string openFileDialog() override;
    std::string saveFileDialog(const std::string& initialPath) override;
    std::string nationNameDialog() override;
    void aboutDialog() override;
    void showHelp() override;
    std::string programDirectory() override { return "/"; }
    // The saves live in the browser's storage (game/web/web_saves.h).
    std::string saveDirectory() override;
    std::string autosavePath() override;
    ReadResult readWholeFile(const std::string& path, std::size_t limit) override;
    bool writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                        NamedBy namedBy) override;
    void quitProgram() override;
    // The page's audio (game/web/page/sound.js): recordings of the tunes
    // and the effects' WAVE files through Web Audio.
    void playTune(int tune, bool loop) override;
    void stopTune() override;
    void playEffect(int id) override;
    void stopEffect() override;

  private:
    struct View {
        bool shown = false;
        bool needsPaint = false;
        bool painting = false;
    };
    // Shows what changed on a window's surface since it was last shown.
    void showChanges(WindowId window);
    void showPaneChanges();

    std::map<WindowId, View> views_;
    uint32_t timerId_ = 0;
    uint32_t lastTimerId_ = 0;
};
