// The game's platform on Qt: the main window with its menu, the tool
// windows, the engine timer, presentation through the game palette,
// tracking-loop input, dialogs and help. One class, its parts in files by
// concern: qt_host.cpp (the windows, menu commands, presentation, sound),
// qt_host_timer.cpp (the engine's timer), qt_host_layout.cpp (window places,
// scale and the records a save file keeps), qt_host_input.cpp (keys, mouse
// and tracking loops), qt_host_dialogs.cpp (modal dialogs and help),
// qt_host_files.cpp (folders and whole files).
#pragma once

#include <QCursor>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "app/window_records.h"
#include "host/host.h"

class Audio;
class QDialog;
class QWidget;
class MainWindow;
class SurfaceView;
class TitleDialog;
class HelpWindow;

// The folder of the game's autosave (the user's data folder), empty if the
// platform names none.
QString autosaveFolder();

class QtHost : public QObject, public Host {
  public:
    // Creates every window, hidden.
    QtHost();
    ~QtHost() override;

    MainWindow& mainWindow() { return *main_; }
    QWidget* window(WindowId id);
    SurfaceView* view(WindowId id);
    HelpWindow* helpWindow() { return help_; }
    TitleDialog& titleDialog() { return *title_; }
    // Exit has run: the program ends with the event loop.
    bool quitting() const { return quitting_; }

    // Shows the main window centred on the screen at the window scale the
    // player chose (or the largest that fits), then places the tool windows
    // that stand relative to it.
    void showMainWindow();
    // The window scale (1..3): the main window, its tool windows and their
    // places grow with it; the player's choice is kept in the settings.
    void setWindowScale(int scale);
    // The largest window scale whose whole main window, frame and menu bar
    // included, fits the screen's available area.
    int largestFittingScale();

    // A menu or title-dialog command, run as the main window runs it.
    void runCommand(int id);
    // The main window's close box: Exit, once the engine is between ticks.
    void requestClose();
    // Keys typed on the main window.
    void keyDown(int qtKey, const QString& text);
    // The main window moved (or the window system framed it): the title
    // dialog goes with it, and so do the owned tool windows until they are
    // first shown or placed by a saved game.
    void followMainWindow();
    // After input and ticks: every visible window shows what changed on it.
    void refreshWindows();

    // Opens the sound device; until then (and without one) the game is silent.
    void openAudio();
    Audio* audio() { return audio_.get(); }

    // The platform's frame sizes, measured on the real windows.
    FrameMetrics frameMetrics();

    // Runs a modal dialog; tests replace it to answer dialogs themselves.
    std::function<int(QDialog&)> runModal;

    // Host
    uint32_t tickCount() override;
    void waitSince(uint32_t start, uint32_t ms) override;
    uint32_t createEngineTimer(uint32_t periodMs) override;
    void destroyEngineTimer(uint32_t id) override;
    void restEngineTimer(std::optional<uint32_t> until) override;
    bool serviceMusicNotification() override;
    void discardMessages(int first, int last) override;
    void showWindow(WindowId window, bool show) override;
    void showWindowActivated(WindowId window) override;
    void invalidateWindow(WindowId window) override;
    void enableToolWindows(bool enable) override;
    void setMenuChecked(int itemId, bool checked) override;
    void setMenuEnabled(int itemId, bool enabled) override;
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override;
    WindowRecords measureWindowRecords() override;
    void applyWindowRecords(const WindowRecords& records, bool withMarket) override;
    bool fullScreen() override;
    bool showsFrames() override { return true; }
    void present(WindowId window) override;
    void setGamePalette(const uint32_t (&rgb)[256]) override;
    PointerState pollPointer(WindowId window) override;
    void setCursor(CursorShape shape) override;
    uint32_t caretBlinkTime() override;
    uint32_t doubleClickTime() override;
    MessageAnswer askAbandon(AbandonQuestion question) override;
    std::string openFileDialog() override;
    std::string saveFileDialog(const std::string& initialPath) override;
    std::string nationNameDialog() override;
    void aboutDialog() override;
    void showHelp() override;
    std::string programDirectory() override;
    std::string saveDirectory() override;
    std::string autosavePath() override;
    ReadResult readWholeFile(const std::string& path, std::size_t limit) override;
    bool writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                        NamedBy namedBy) override;
    void quitProgram() override;
    void playTune(int tune, bool loop) override;
    void stopTune() override;
    void playEffect(int id) override;
    void stopEffect() override;

  protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Takes in pending events; the mouse and keyboard input among them is
    // dropped (only the pointer's state is kept).
    void swallowPendingInput();
    // Routes a press (`route`) with its tracking loops fed from the trail.
    void trackFromPress(const std::function<void()>& route);
    void placeTitleDialog();
    void placeOwnedWindows();
    // Puts a tool window back at its default place beside the main window.
    void placeAtDefault(WindowId id);
    // Shows a tool window at its place against the game area at `area` (as
    // it stands, or will stand in a window): its own place, kept clear of
    // the menus and whole on the screen, which never changes the place
    // itself; or its default place, worked out for that area and scale.
    void showPlace(WindowId id, QRect area);
    void showPlaces(QRect area);
    // Takes in what moved since the places were last shown: a tool window
    // the player moved has its new place; when the main window moved, the
    // tool windows stayed on the screen, and their places are where they
    // stand.
    void syncPlaces();
    // Whether the screen has room for the city list and the market beside
    // the main window, and their default places there (their frames'
    // top-left corners; nothing where the column has no room).
    bool roomBeside();
    int columnWidth();
    std::optional<QPoint> besidePlace(WindowId id, QRect area);
    // The main window's frame around the game area at `area` in a window.
    QRect mainFrameAt(QRect area);
    void moveOnScreen(QWidget* window, QPoint framePosition);
    // The frame the window system gives (or will give) a window.
    QMargins expectedFrame(QWidget* w);
    // The main window's screen area for windows (the whole screen if none).
    QRect availableArea();
    // Shows the scales that fit, the current one checked.
    void updateWindowScaleItems();
    // The game area's client origin as a save file records it (in full
    // screen, where the window will come back to).
    QPoint recordedMainClient();
    // The close box used while the engine or a command was busy: Exit now.
    void runPendingClose();
    // The engine's ticks every period from now on.
    void startBeat();
    // Arms the engine's next tick on its beat, at `at` or the first beat after.
    void armTickOnBeat(uint32_t at);
    void stopTickTimer();
    // Input came: a resting engine ticks again from its next beat.
    void wakeEngine();

    QList<QRgb> palette_;
    MainWindow* main_ = nullptr;
    TitleDialog* title_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::map<WindowId, QWidget*> windows_;  // top-level windows
    std::map<WindowId, SurfaceView*> views_;
    // The engine timer as the game knows it (0 = none), its period and when
    // its beat started; the Qt timer that delivers its ticks (0 while the
    // engine rests till input), and whether that one is the single tick that
    // ends a rest.
    uint32_t engineTimerId_ = 0;
    uint32_t lastEngineTimerId_ = 0;
    uint32_t enginePeriod_ = 0;
    uint32_t beatStart_ = 0;
    int tickTimer_ = 0;
    bool wakeTick_ = false;
    bool engineResting_ = false;
    bool inTick_ = false;
    bool inCommand_ = false;
    bool ownedWindowsSettled_ = false;
    // The tool windows' own places (moved by the player, or from a save
    // file): client corners in game pixels from the game area's corner. A
    // window without one stands at its default place.
    std::map<WindowId, QPointF> places_;
    // Where each tool window's client corner was last put, and the game
    // area it was put against.
    std::map<WindowId, QPoint> putAt_;
    QRect placesArea_;
    // The main window's frame in a window.
    QMargins windowFrame_{4, 30, 4, 4};
    bool closePending_ = false;
    bool swallowing_ = false;
    QCursor gameCursor_;
    bool quitting_ = false;
    std::unique_ptr<Audio> audio_;
    QPoint pointer_;  // global position of the last mouse event
    bool leftDown_ = false;
    // While a press is routed: the pointer's states since the press, in
    // order, for the tracking loops to poll one by one.
    bool tracking_ = false;
    std::deque<std::pair<QPoint, bool>> pointerTrail_;
};
