#include "headless/headless_host.h"

#include "phases/engine_tick.h"

uint32_t HeadlessHost::createEngineTimer(uint32_t periodMs) {
    timerId = nextTimerId++;
    if (nextTimerId == 0) nextTimerId = 1;
    timerPeriod = periodMs;
    timerDue = now + periodMs;
    return timerId;
}

void HeadlessHost::destroyEngineTimer(uint32_t id) {
    if (id == timerId) timerId = 0;
}

MessageAnswer HeadlessHost::messageBox(const std::string& caption, const std::string& text,
                                       MessageIcon icon, MessageButtons buttons) {
    messages.push_back({caption, text, icon});
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

void HeadlessHost::applyWindowRecords(const WindowRecords& records, bool withMarket) {
    appliedRecords = records;
    appliedWithMarket = withMarket;
    ++applyCount;
}

bool HeadlessHost::tick() {
    if (timerId == 0) return false;
    if (int32_t(timerDue - now) > 0) now = timerDue;
    timerDue = now + timerPeriod;
    engineTick(timerId);
    return true;
}
