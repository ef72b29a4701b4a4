// Everything the game asks of the platform. The Qt shell and the headless
// host implement it; the game reaches the one in use through host().
#pragma once

#include <cstdint>
#include <string>

// The windows of the game.
enum class WindowId { Main, CityList, Market, TenKey, Date, Report, TitleDialog };

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Where the tool windows stand, as a save file records them: the screen
// position of each window's client area (top, left), the city list's top
// moved down by 19 and its size in the file's encoding.
struct WindowRecords {
    int16_t mainTop = 0, mainLeft = 0;
    int16_t tenKeyTop = 0, tenKeyLeft = 0;
    int16_t listTop = 0, listLeft = 0;
    int16_t listHeightValue = 0, listWidthValue = 0;
    int16_t marketTop = 0, marketLeft = 0;
};

class Host {
  public:
    virtual ~Host() = default;

    // Time: a steady millisecond count that wraps at 2^32, and sleeping.
    virtual uint32_t tickCount() = 0;
    virtual void sleep(uint32_t ms) = 0;

    // The engine's periodic timer: returns its identifier (never 0).
    virtual uint32_t createEngineTimer(uint32_t periodMs) = 0;
    virtual void destroyEngineTimer(uint32_t id) = 0;

    // Handles at most one pending "tune finished" notice; true if one was handled.
    virtual bool serviceMusicNotification() = 0;
    // Drops pending input messages numbered first..last (mouse: 512..521).
    virtual void discardMessages(int first, int last) = 0;

    // Windows.
    virtual void showWindow(WindowId window, bool show) = 0;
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

    // Music and sound effects (the device side; the game decides what and when).
    virtual void playTune(int tune, bool loop) = 0;
    virtual void stopTune() = 0;
    virtual void playEffect(int id) = 0;
    virtual void stopEffect() = 0;
};

Host& host();
void setHost(Host* h);
