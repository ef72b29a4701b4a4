/*
 * Implements the headless host's timer, pointer, message and dialog calls against plain fields.
 * tick moves the virtual clock to the timer's due time and runs one engine tick, and pollPointer
 * hands out queued pointer states. The other calls record what was asked and return the answers
 * set beforehand.
 */
#include "headless/headless_host.h"

#include <algorithm>

#include "phases/engine_tick.h"
#include "view/surface.h"

uint32_t HeadlessHost::createEngineTimer(uint32_t periodMs) {
    // Identifiers skip 0 when the counter wraps, because 0 means that no timer runs.
    timerId = nextTimerId++;
    if (nextTimerId == 0) nextTimerId = 1;
    timerPeriod = periodMs;
    timerDue = now + periodMs;
    // A new timer clears any rest the engine asked for on the previous one.
    engineResting = false;
    restUntil.reset();
    return timerId;
}

void HeadlessHost::destroyEngineTimer(uint32_t id) {
    // A call with an identifier other than the running timer's leaves the running timer alone.
    if (id != timerId) return;
    timerId = 0;
    engineResting = false;
    restUntil.reset();
}

MessageAnswer HeadlessHost::messageBox(const std::string& caption, const std::string& text,
                                       MessageIcon icon, MessageButtons buttons) {
    messages.push_back({caption, text, icon});
    // A message with only an OK button is answered OK; any other gets the preset answer.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

void HeadlessHost::applyWindowRecords(const WindowRecords& records, bool withMarket) {
    appliedRecords = records;
    appliedWithMarket = withMarket;
    ++applyCount;
}

bool HeadlessHost::tick() {
    if (timerId == 0) return false;
    // The clock only moves forward. If a wait already took it past the due time, the tick happens
    // now and the next one is due one period later.
    if (int32_t(timerDue - now) > 0) now = timerDue;
    timerDue = now + timerPeriod;
    // Polls between ticks are the hover state looking, not a loop waiting.
    idlePolls = 0;
    engineTick(timerId);
    return true;
}

PointerState HeadlessHost::pollPointer(WindowId) {
    constexpr int kIdlePollLimit = 10000;
    // The feed is asked only when the current state has finished resting and nothing is queued.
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
        queuePointer(-1, -1, false);
    }
    return pointer;
}

void HeadlessHost::present(WindowId window) {
    std::vector<ScreenRect> changed = windowSurface(window).takeChanged();
    if (changed.empty()) return;
    ++presents[window];
    lastPresented[window] = std::move(changed);
}

void HeadlessHost::setGamePalette(const uint32_t (&rgb)[256]) {
    std::copy_n(rgb, 256, palette);
}

MessageAnswer HeadlessHost::askAbandon(AbandonQuestion question) {
    abandonQuestions.push_back(question);
    return abandonAnswer;
}

std::string HeadlessHost::saveFileDialog(const std::string& initialPath) {
    saveDialogInitial = initialPath;
    return savePath;
}
