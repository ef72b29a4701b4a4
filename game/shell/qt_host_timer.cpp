// The engine's timer on Qt: the tick count, waits with the music kept
// alive, and the 50 ms beat that rests while the game waits for input.
#include <QCoreApplication>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>

#include "phases/engine_tick.h"
#include "shell/audio.h"
#include "shell/qt_host.h"

uint32_t QtHost::tickCount() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void QtHost::waitSince(uint32_t start, uint32_t ms) {
    while (tickCount() - start < ms) {
        serviceMusicNotification();
        QThread::msleep(1);
    }
}

uint32_t QtHost::createEngineTimer(uint32_t periodMs) {
    // There is only ever one engine timer.
    stopTickTimer();
    enginePeriod_ = std::max(periodMs, 1u);
    startBeat();
    if (++lastEngineTimerId_ == 0) ++lastEngineTimerId_;
    engineTimerId_ = lastEngineTimerId_;
    return engineTimerId_;
}

void QtHost::destroyEngineTimer(uint32_t id) {
    if (engineTimerId_ == 0 || id != engineTimerId_) return;
    stopTickTimer();
    engineTimerId_ = 0;
    engineResting_ = false;
}

void QtHost::restEngineTimer(std::optional<uint32_t> until) {
    if (engineTimerId_ == 0) return;
    // The process sleeps instead of waking twenty times a second for nothing.
    stopTickTimer();
    engineResting_ = true;
    if (until) armTickOnBeat(*until);
}

void QtHost::wakeEngine() {
    if (!engineResting_) return;
    engineResting_ = false;
    stopTickTimer();
    armTickOnBeat(tickCount());
}

void QtHost::armTickOnBeat(uint32_t at) {
    // The tick comes when it would have come had the timer run on.
    const uint32_t now = tickCount();
    const uint32_t from = int32_t(at - now) > 0 ? at : now;
    const uint32_t sinceStart = int32_t(from - beatStart_) > 0 ? from - beatStart_ : 0;
    const uint32_t beats = std::max((sinceStart + enginePeriod_ - 1) / enginePeriod_, 1u);
    const uint32_t due = beatStart_ + beats * enginePeriod_;
    tickTimer_ = startTimer(std::chrono::milliseconds(due - now), Qt::PreciseTimer);
    wakeTick_ = true;
}

void QtHost::startBeat() {
    tickTimer_ = startTimer(std::chrono::milliseconds(enginePeriod_), Qt::PreciseTimer);
    wakeTick_ = false;
    engineResting_ = false;
    beatStart_ = tickCount();
}

void QtHost::stopTickTimer() {
    if (tickTimer_) killTimer(tickTimer_);
    tickTimer_ = 0;
    wakeTick_ = false;
}

void QtHost::timerEvent(QTimerEvent* event) {
    if (tickTimer_ == 0 || event->timerId() != tickTimer_) return;
    if (wakeTick_) {
        // The rest is over: the beat goes on from this tick.
        stopTickTimer();
        startBeat();
    }
    inTick_ = true;
    engineTick(engineTimerId_);
    inTick_ = false;
    refreshWindows();
    runPendingClose();
}

bool QtHost::serviceMusicNotification() {
    return audio_ && audio_->service();
}
