/*
 * Builds the event report and shows or hides its window. composeReport stores the picture and the
 * text in game state, and showReport makes the window visible and invalidates it so it repaints
 * from that state.
 */
#include "resolution/report.h"

#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "resources/strings.h"

const char* cityName(int city) {
    // A number out of range gives an empty string, so its place in a report is simply left blank.
    return city >= 0 && city < kCityCount ? loadString(StringId::CityNames, city) : "";
}

const char* nationName(int nation) {
    return nation >= 0 && nation < kNationCount ? game.nationNames[nation] : "";
}

void composeText(char* dst, std::initializer_list<const char*> parts) {
    // The buffer is emptied first so the parts replace the old text; each append is bounded by
    // kTextSize.
    dst[0] = '\0';
    for (const char* part : parts) appendText(dst, part, kTextSize);
}

void composeReport(int picture, std::initializer_list<const char*> parts) {
    game.reportPicture = int16_t(picture);
    composeText(game.reportText, parts);
}

void showReport() {
    host().showWindow(WindowId::Report, true);
    host().invalidateWindow(WindowId::Report);
}

void hideReport() {
    host().showWindow(WindowId::Report, false);
}
