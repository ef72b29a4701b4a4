// Everything the game asks of the platform. The Qt shell and the headless
// host implement it; the game reaches the one in use through host().
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "host/whole_file.h"
#include "layout/window_id.h"
#include "layout/window_records.h"

enum class MessageIcon { Information, Warning, Error, Question };
enum class CursorShape { Arrow, Game };  // Game: the program's own pointer (cursor 155)
// The two questions asked before a game in progress is left.
enum class AbandonQuestion { SaveBeforeLeaving, LoseTheGame };

// The pointer as a tracking loop sees it, in the window's client coordinates.
struct PointerState {
    int x = 0, y = 0;
    bool leftDown = false;
};
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class Host {
  public:
    virtual ~Host() = default;

    // Time: a steady millisecond count that wraps at 2^32, and waiting
    // until `ms` have passed since the count `start`, the music kept alive
    // meanwhile (a wrap of the count mid-wait is harmless).
    virtual uint32_t tickCount() = 0;
    virtual void waitSince(uint32_t start, uint32_t ms) = 0;

    // The engine's periodic timer: returns its identifier (never 0).
    virtual uint32_t createEngineTimer(uint32_t periodMs) = 0;
    virtual void destroyEngineTimer(uint32_t id) = 0;
    // Said after a tick: the engine has nothing to do before the player's
    // next input or, if `until` is given, before the count reaches it. The
    // host may hold the timer's ticks back till then; input (or a new timer)
    // brings them back on the timer's beat.
    virtual void restEngineTimer(std::optional<uint32_t> until) = 0;

    // Handles at most one pending "tune finished" notice; true if one was handled.
    virtual bool serviceMusicNotification() = 0;
    // Drops pending input messages numbered first..last (mouse: 512..521).
    virtual void discardMessages(int first, int last) = 0;

    // Windows.
    // Tool windows are shown without being activated.
    virtual void showWindow(WindowId window, bool show) = 0;
    // Shows a window and brings it to the front (the player switched it on).
    virtual void showWindowActivated(WindowId window) = 0;
    virtual void invalidateWindow(WindowId window) = 0;
    virtual void enableToolWindows(bool enable) = 0;
    virtual void setMenuChecked(int itemId, bool checked) = 0;
    virtual void setMenuEnabled(int itemId, bool enabled) = 0;

    // Modal message box; the caller surrounds it with enableToolWindows.
    virtual MessageAnswer messageBox(const std::string& caption, const std::string& text,
                                     MessageIcon icon, MessageButtons buttons) = 0;

    // Window placement recorded in and restored from save files.
    virtual WindowRecords measureWindowRecords() = 0;
    // Moves the windows to the recorded places; `withMarket` is false for
    // files that carry no market window record (the market then goes to
    // its default place).
    virtual void applyWindowRecords(const WindowRecords& records, bool withMarket) = 0;
    // True while the game runs full screen (windows are not moved then).
    virtual bool fullScreen() = 0;

    // Presentation. Every game window draws into its own 8-bit surface of
    // palette indices (the view owns them); present() shows the window's
    // surface through the game palette now, invalidateWindow() asks for the
    // window to be painted anew later (the host then calls paintWindow()).
    virtual void present(WindowId window) = 0;
    // False when nobody watches the windows change, only what they hold in
    // the end (the headless host): an animation may then skip drawing the
    // in-between frames its last frame covers, taking their time all the same.
    virtual bool showsFrames() = 0;
    // The 256 colours (0xRRGGBB) through which surfaces are shown.
    virtual void setGamePalette(const uint32_t (&rgb)[256]) = 0;

    // Tracking loops: the pointer now (pending input is taken in and swallowed).
    virtual PointerState pollPointer(WindowId window) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual uint32_t caretBlinkTime() = 0;
    virtual uint32_t doubleClickTime() = 0;

    // Modal dialogs; the caller surrounds them with enableToolWindows.
    // askAbandon answers Yes/No/Cancel to the first question, Ok/Cancel to
    // the second.
    virtual MessageAnswer askAbandon(AbandonQuestion question) = 0;
    // The file chosen in the platform's open or save dialog (".kvd" files),
    // or an empty text when the player cancels.
    virtual std::string openFileDialog() = 0;
    virtual std::string saveFileDialog(const std::string& initialPath) = 0;
    // The nation-name dialog: modal, no cancel; returns what the player typed.
    virtual std::string nationNameDialog() = 0;
    virtual void aboutDialog() = 0;
    virtual void showHelp() = 0;

    // The directory of the running program, without a trailing separator.
    virtual std::string programDirectory() = 0;
    // The folder a new game's first save is proposed in: the program's
    // directory when the player may write there, else the documents folder.
    virtual std::string saveDirectory() = 0;
    // Where the game keeps its copy of the game at every month's start, or
    // an empty text when it keeps none.
    virtual std::string autosavePath() = 0;

    // Files, read and written whole. Reading takes a regular file of at
    // most `limit` bytes (anything else is Unreadable or TooLong), never
    // blocks on a pipe or a device and never reads more than `limit` + 1
    // bytes. Writing leaves the file with either its old contents or all of
    // the new ones, whenever the program is killed, and the new ones are
    // kept for good when it returns true; a symbolic link is followed only
    // to a file the player named, an existing file keeps its mode (and its
    // owner where the system allows), a file the player may not write is
    // left as it is (false), and anything but a plain file under the name is
    // never replaced.
    virtual ReadResult readWholeFile(const std::string& path, std::size_t limit) = 0;
    virtual bool writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                                NamedBy namedBy) = 0;

    // Ends the program once the current command has returned (after Exit).
    virtual void quitProgram() = 0;

    // Music and sound effects (the device side; the game decides what and when).
    // `tune` 1..8 is BGM1.MID .. BGM8.MID beside the program; `id` a sound resource.
    virtual void playTune(int tune, bool loop) = 0;
    virtual void stopTune() = 0;
    virtual void playEffect(int id) = 0;
    virtual void stopEffect() = 0;
};

Host& host();
void setHost(Host* h);
