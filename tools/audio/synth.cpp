/*
 * Implements the sound-effect helpers: a linear congruential noise source, biquad filters rebuilt
 * from cutoff and Q, an attack/decay envelope, mixing and echo on float signals, and the packing
 * of a finished signal into an 8-bit mono WAVE file. A signal is built in doubles, may be echoed
 * with addEcho (which adds its copies through mixInto), then goes through finish to become bytes,
 * which writeWave stores. Each Biquad keeps two samples of input and output history, so one filter
 * object must be reused across a signal's samples for the filtering to be continuous.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

// Rounds to the nearest whole sample, halves away from zero: at 11025 Hz, 0.1 s gives 1102.5,
// stored as 1103.
int samplesFor(double seconds) {
    return int(std::lround(seconds * kRate));
}

// Stretches uniform's [0, 1) onto [-1, 1).
double Noise::next() {
    return uniform() * 2.0 - 1.0;
}

// The multiply and add wrap modulo 2^32 through unsigned overflow. The top 24 bits are kept, since
// the low bits of such a generator repeat quickly, and dividing by 2^24 keeps the result below 1.
double Noise::uniform() {
    state_ = state_ * 1664525u + 1013904223u;
    return double(state_ >> 8) / double(1u << 24);
}

// Dividing everything by a0 up front lets process run without a division; a0 itself is not stored.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::lowPass(double cutoff, double q) {
    // The clamp keeps the cutoff between 10 Hz and 0.45 of the rate (about 4961 Hz at 11025),
    // below Nyquist, so w stays inside (0, pi) and the formulas stay stable.
    double w = 2 * kPi * std::clamp(cutoff, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highPass(double cutoff, double q) {
    double w = 2 * kPi * std::clamp(cutoff, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandPass(double centre, double q) {
    double w = 2 * kPi * std::clamp(centre, 10.0, kRate * 0.45) / kRate;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Direct form I. Changing coefficients between calls keeps the stored history, which is what lets
// a sweep move smoothly.
double Biquad::process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// Rises linearly to 1 at t = attack, then decays from there. With attack 0.01 and decay 0.2, t =
// 0.21 gives exp(-1), about 0.37. A zero attack skips straight to the decay.
double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Samples that would land past the end of `into` are dropped; the target never grows.
void mixInto(Signal& into, const Signal& source, int at, double gain) {
    for (size_t i = 0; i < source.size(); ++i) {
        size_t j = size_t(at) + i;
        if (j >= into.size()) break;
        into[j] += source[i] * gain;
    }
}

// Each tap filters the untouched dry copy, so echoes never feed on earlier echoes. Tap n sits n
// delays late at gain feedback^n with cutoff 3000·damping^n. Feedback 0.5 and damping 0.7 give tap
// 2 at gain 0.25 with a cutoff of 1470 Hz.
void addEcho(Signal& s, double delaySeconds, double feedback, int taps, double damping) {
    Signal dry = s;
    int delay = samplesFor(delaySeconds);
    double gain = 1;
    Biquad dark;
    for (int tap = 1; tap <= taps; ++tap) {
        gain *= feedback;
        dark.lowPass(3000 * std::pow(damping, tap), 0.7);
        Signal wet(dry.size());
        for (size_t i = 0; i < dry.size(); ++i) wet[i] = dark.process(dry[i]);
        mixInto(s, wet, delay * tap, gain);
    }
}

std::vector<uint8_t> finish(Signal s, double peak, double fadeSeconds) {
    // Remove any offset first, so that silence sits exactly on the centre.
    double mean = 0;
    for (double v : s) mean += v;
    mean /= double(s.size());
    double top = 0;
    for (double& v : s) {
        v -= mean;
        top = std::max(top, std::abs(v));
    }
    // A signal that is all zero after the offset is removed gets scale 0 and comes out as pure
    // centre, 128.
    double scale = top > 0 ? peak / top : 0;
    int fade = samplesFor(fadeSeconds), n = int(s.size());
    std::vector<uint8_t> out(s.size());
    for (int i = 0; i < n; ++i) {
        double g = 1;
        // g ramps up over the first `fade` samples and down over the last; in a clip shorter than
        // two fades the smaller of the two wins.
        if (i < fade) g = double(i) / fade;
        if (n - 1 - i < fade) g = std::min(g, double(n - 1 - i) / fade);
        // A raised-cosine shape keeps the fades themselves free of corners.
        g = 0.5 - 0.5 * std::cos(kPi * g);
        // 128 is the 8-bit centre and ±127 full scale. With peak 0.9 and g = 1, the loudest sample
        // becomes 128 + 114.3, giving 242. The clamp keeps the range at 1..255, symmetric about
        // 128.
        long v = std::lround(128 + 127 * s[size_t(i)] * scale * g);
        out[size_t(i)] = uint8_t(std::clamp(v, 1L, 255L));
    }
    return out;
}

// Least significant byte first, as RIFF requires.
static void put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
}

static void put16(std::string& b, uint16_t v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char(v >> 8));
}

bool writeWave(const std::string& path, const std::vector<uint8_t>& samples) {
    uint32_t dataSize = uint32_t(samples.size());
    uint32_t padded = dataSize + (dataSize & 1);  // chunks keep an even length
    std::string b;
    b += "RIFF";
    // RIFF size: 4 for "WAVE", 8 + 16 for the fmt chunk, 8 for the data header, plus the padded
    // data.
    put32(b, 4 + 8 + 16 + 8 + padded);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);      // PCM
    put16(b, 1);      // mono
    put32(b, kRate);  // samples per second
    // One byte per frame, so bytes per second equals the sample rate.
    put32(b, kRate);  // bytes per second
    put16(b, 1);      // block alignment
    put16(b, 8);      // bits per sample
    b += "data";
    // The data chunk records the unpadded length; the pad byte lies outside it.
    put32(b, dataSize);
    b.append(reinterpret_cast<const char*>(samples.data()), samples.size());
    // The pad byte is 128, the silent level, in case a reader plays it.
    if (dataSize & 1) b.push_back(char(128));
    std::ofstream f(path, std::ios::binary);
    f.write(b.data(), std::streamsize(b.size()));
    // False if the file could not be opened or the write failed.
    return bool(f);
}

}  // namespace synth
