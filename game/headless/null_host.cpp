/*
 * A host with no screen that reads and writes real files. Its timer and pointer handling match the
 * headless host's. Messages are logged and answered No whenever a choice is offered, and presents
 * only drain each surface's changed rectangles.
 */
#include "headless/null_host.h"

#include "phases/engine_tick.h"
#include "posix/files.h"
#include "view/surface.h"

uint32_t NullHost::createEngineTimer(uint32_t periodMs) {
    timerId = nextTimerId++;
    if (nextTimerId == 0) nextTimerId = 1;
    timerPeriod = periodMs;
    // The first tick is due one period after creation on the virtual clock.
    timerDue = now + periodMs;
    engineResting = false;
    restUntil.reset();
    return timerId;
}

void NullHost::destroyEngineTimer(uint32_t id) {
    if (id != timerId) return;
    timerId = 0;
    engineResting = false;
    restUntil.reset();
}

MessageAnswer NullHost::messageBox(const std::string& caption, const std::string& text,
                                   MessageIcon icon, MessageButtons buttons) {
    messages.push_back({caption, text, icon});
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

bool NullHost::tick() {
    if (timerId == 0) return false;
    // The signed difference keeps the comparison right when the millisecond count wraps past 2^32.
    if (int32_t(timerDue - now) > 0) now = timerDue;
    timerDue = now + timerPeriod;
    // Polls between ticks are the hover state looking, not a loop waiting.
    idlePolls = 0;
    engineTick(timerId);
    return true;
}

PointerState NullHost::pollPointer(WindowId) {
    constexpr int kIdlePollLimit = 10000;
    if (pointerRests == 0 && pointerQueue.empty() && pointerFeed) pointerFeed();
    if (pointerRests > 0) {
        --pointerRests;
    } else if (!pointerQueue.empty()) {
        pointer = pointerQueue.front();
        pointerQueue.pop_front();
        pointerRests = kPollsPerPointerState - 1;
        idlePolls = 0;
    } else if (pointer.leftDown) {
        pointer.leftDown = false;
    } else if (++idlePolls >= kIdlePollLimit) {
        idlePolls = 0;
        pointer = {-1, -1, true};
        // The queued release follows the synthetic press, so the polling loop sees a whole click
        // outside every window.
        queuePointer(-1, -1, false);
    }
    return pointer;
}

void NullHost::present(WindowId window) {
    // The changed rectangles are taken and dropped so that they do not pile up from frame to
    // frame.
    windowSurface(window).takeChanged();
}

ReadResult NullHost::readWholeFile(const std::string& path, std::size_t limit) {
    // Reads the whole file through the platform helper, within the caller's size limit.
    return readSmallFile(path.c_str(), limit);
}

bool NullHost::writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                              NamedBy namedBy) {
    return writeFileSafely(path.c_str(), bytes, namedBy);
}
