// A fresh game state on a fresh headless host for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/scenario.h"
#include "core/state.h"
#include "phases/engine_tick.h"
#include "support/test_host.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setHost(&host);
        game.randomSeed = 1;
        resetGameState();
        saved_handlers_ = phaseHandlers;
    }
    void TearDown() override {
        phaseHandlers = saved_handlers_;
        setHost(nullptr);
    }
    TestHost host;

  private:
    std::array<PhaseHandler, kPhaseCount> saved_handlers_{};
};

// The whole of a file, and a file written with exactly these bytes.
inline std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
