// What the resolution phases share: the event report in its floating
// window and texts built from parts.
#pragma once

#include <initializer_list>

#include "view/surface.h"

// A city's name, a nation's name.
const char* cityName(int city);
const char* nationName(int nation);

// Fills a 256-byte text buffer with the parts one after the other.
void composeText(char* dst, std::initializer_list<const char*> parts);

// Sets the report's picture (113..121) and text.
void composeReport(int picture, std::initializer_list<const char*> parts);
void showReport();
void hideReport();
