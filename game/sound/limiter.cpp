/*
 * Each frame's gain first climbs back towards 1 by the release step, then drops just far enough
 * for the frame's loudest channel to meet the ceiling.
 */
#include "sound/limiter.h"

#include <algorithm>
#include <cmath>

Limiter::Limiter(float ceiling, int releaseSamples)
    : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / float(std::max(1, releaseSamples)))) {}

void Limiter::process(float* samples, std::size_t frames, int channels) {
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * std::size_t(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // The same gain on every channel keeps the stereo picture.
        gain_ += (1.0f - gain_) * release_;
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        for (int c = 0; c < channels; ++c) frame[c] *= gain_;
    }
}
