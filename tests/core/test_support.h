// A fresh game state on a fresh headless host for every test.
#pragma once

#include <gtest/gtest.h>

#include "core/state.h"
#include "headless/headless_host.h"
#include "phases/engine_tick.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setHost(&host);
        game.randomSeed = 1;
        resetGameState();
        saved_handlers_ = std::to_array(phaseHandlers);
    }
    void TearDown() override {
        std::copy(saved_handlers_.begin(), saved_handlers_.end(), phaseHandlers);
        setHost(nullptr);
    }
    HeadlessHost host;

  private:
    std::array<PhaseHandler, kPhaseCount> saved_handlers_{};
};
