// Shared by the drawing tests: a fresh game on the headless host with the
// real artwork loaded, PNG files of surfaces, and golden-image comparison.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/state.h"
#include "support/test_host.h"
#include "view/graphics.h"
#include "view/surface.h"

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    Surface& screen() { return windowSurface(WindowId::Main); }
    TestHost host;
};

// Writes the surface through the game palette (what the player sees),
// enlarged `scale` times without smoothing.
bool writeScreenshot(const Surface& s, const std::string& path, int scale = 1);

// Set by `view_tests --update-golden` (or KORVANE_UPDATE_GOLDEN=1 in the
// environment): expectGolden rewrites the golden images instead of comparing.
extern bool updateGolden;

// Compares the part (x, y, w, h) of a surface, as palette indices, with
// tests/view/golden/<name>.png. When they differ it writes <name>.actual.png,
// <name>.expected.png and <name>.diff.png (the differing pixels in red over a
// dimmed picture) through the game palette into the test output folder and
// names them in the failure. With updateGolden it rewrites the golden image
// instead (and a screenshot in the test output folder to look at).
void expectGolden(const std::string& name, const Surface& s, int x, int y, int w, int h);

// The number of pixels of `s` that are not black outside all of `shown`.
int litPixelsOutside(const Surface& s, std::initializer_list<ScreenRect> shown);

// True when the w x h block of `a` at (ax, ay) equals the one of `b` at (bx, by).
bool sameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h);

// Reads back the large digits drawn by drawNumber at (x, y): a digit, '*'
// for an asterisk, ' ' for a blank, '?' for anything else.
std::string readNumber(const Surface& s, int x, int y, int digits);
// The same for drawSmallNumber, with the point shown as '.'.
std::string readSmallNumber(const Surface& s, int x, int y, int decimals);
