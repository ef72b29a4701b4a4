#include "sound/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Stereo frames: a tune at `music` amplitude, and from frame `from` to `to`
// an effect at `effect` amplitude on top of it.
std::vector<float> mix(int frames, float music, float effect, int from, int to) {
    std::vector<float> s(size_t(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        const float m = music * std::sin(float(f) * 0.031f);
        const float e = f >= from && f < to ? effect * std::sin(float(f) * 0.17f) : 0.0f;
        s[size_t(f) * 2] = m + e;
        s[size_t(f) * 2 + 1] = 0.5f * m + e;
    }
    return s;
}

TEST(Limiter, BelowTheCeilingNothingChanges) {
    std::vector<float> s = mix(20000, 0.5f, 0.4f, 5000, 9000);
    const std::vector<float> before = s;
    Limiter limiter;
    limiter.process(s.data(), s.size() / 2, 2);
    EXPECT_EQ(s, before);
}

TEST(Limiter, AnEffectOverLoudMusicNeverPassesTheCeilingAndTheMusicComesBack) {
    std::vector<float> s = mix(40000, 0.8f, 0.9f, 5000, 9000);
    const std::vector<float> before = s;
    Limiter limiter(0.98f, 4410);
    limiter.process(s.data(), s.size() / 2, 2);
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::fabs(v));
    EXPECT_LT(loudest, 0.9801f);
    EXPECT_GT(loudest, 0.9f) << "turned down no more than needed";
    // Both channels by the same gain, while limiting too.
    for (int f = 5000; f < 9000; f += 97) {
        if (std::fabs(before[size_t(f) * 2]) < 0.01f) continue;
        EXPECT_NEAR(s[size_t(f) * 2 + 1] / s[size_t(f) * 2],
                    before[size_t(f) * 2 + 1] / before[size_t(f) * 2], 1e-3f);
    }
    // Well after the effect, the tune is back at its own level.
    for (int f = 39000; f < 40000; ++f) EXPECT_NEAR(s[size_t(f) * 2], before[size_t(f) * 2], 0.01f);
}

}  // namespace
