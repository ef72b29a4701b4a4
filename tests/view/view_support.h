// Shared by the drawing tests: a fresh game on the headless host with the
// real artwork loaded, PNG files of surfaces, and golden-image comparison.
#pragma once

#include <gtest/gtest.h>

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

// Compares the part (x, y, w, h) of a surface, as palette indices, with
// tests/view/golden/<name>.png; KORVANE_UPDATE_GOLDEN=1 rewrites the file
// (and a screenshot beside it in the build folder to look at).
void expectGolden(const std::string& name, const Surface& s, int x, int y, int w, int h);

// True when the w x h block of `a` at (ax, ay) equals the one of `b` at (bx, by).
bool sameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h);

// Reads back the large digits drawn by drawNumber at (x, y): a digit, '*'
// for an asterisk, ' ' for a blank, '?' for anything else.
std::string readNumber(const Surface& s, int x, int y, int digits);
// The same for drawSmallNumber, with the point shown as '.'.
std::string readSmallNumber(const Surface& s, int x, int y, int decimals);
