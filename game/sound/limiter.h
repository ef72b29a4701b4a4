// A peak limiter for the final mix of music and effects: where the sum of
// the two would pass full scale it turns the whole mix down at once, and
// lets it back up over a short release; below the ceiling it changes
// nothing.
#pragma once

#include <cstddef>

class Limiter {
  public:
    // `ceiling` is the largest magnitude let through (full scale is 1),
    // `releaseSamples` how many frames the gain takes to come most of the
    // way back.
    explicit Limiter(float ceiling = 0.98f, int releaseSamples = 4410);

    // Limits interleaved frames of `channels` samples in place.
    void process(float* samples, std::size_t frames, int channels);

  private:
    float ceiling_;
    float release_;  // per-frame step of the gain back towards 1
    float gain_ = 1.0f;
};
