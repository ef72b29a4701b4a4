// Small building blocks for the sound effects: a seeded noise source, filters
// whose cutoff may move from sample to sample, envelopes, and the finishing of
// a float signal into 8-bit mono PCM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 11025;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Samples in `seconds`, rounded to the nearest sample.
int samplesFor(double seconds);

// Deterministic white noise in -1..1 (a 32-bit linear congruential generator,
// so every run and every machine makes the same sounds).
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next();
    // Uniform in [0, 1).
    double uniform();

  private:
    uint32_t state_;
};

// Second-order filter (the usual cookbook biquad). The coefficients may be
// set anew for every sample, which is how the sweeps are made.
class Biquad {
  public:
    void lowPass(double cutoff, double q);
    void highPass(double cutoff, double q);
    void bandPass(double centre, double q);
    double process(double x);

  private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear attack, exponential decay with time constant `decay` seconds.
double attackDecay(double t, double attack, double decay);

// Adds `source` into `into` from sample `at` on, scaled by `gain`.
void mixInto(Signal& into, const Signal& source, int at, double gain);

// Adds delayed, darkened copies (a simple echo of `taps` repeats).
void addEcho(Signal& s, double delaySeconds, double feedback, int taps, double damping);

// Scales the signal to the peak `peak` (of full scale 1), fades its first and
// last `fadeSeconds` so that it starts and ends at rest, and turns it into
// unsigned 8-bit samples centred on 128.
std::vector<uint8_t> finish(Signal s, double peak, double fadeSeconds);

// Writes a mono 8-bit PCM WAVE file at kRate.
bool writeWave(const std::string& path, const std::vector<uint8_t>& samples);

}  // namespace synth
