// Synthesizes the game's eight sound effects (WAVE resources 159..166):
//   make-sounds <output folder>
// Each effect has its fixed length; everything is computed from seeded noise
// and formulas, so the files come out the same on every run.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

using namespace synth;

namespace {

double sec(int i) {
    return double(i) / kRate;
}

// A sum of sine partials; `phase` runs in cycles of the fundamental.
double partials(double phase, std::initializer_list<double> amps) {
    double v = 0;
    int k = 1;
    for (double a : amps) v += a * std::sin(2 * kPi * phase * k++);
    return v;
}

// A struck bell-like tone: partials dying away faster the higher they are.
Signal bell(double freq, double seconds, double decay) {
    Signal s(size_t(samplesFor(seconds)));
    const double ratio[] = {1.0, 2.0, 3.0, 4.2};
    const double amp[] = {1.0, 0.32, 0.12, 0.05};
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i)), v = 0;
        for (int p = 0; p < 4; ++p)
            v += amp[p] * std::sin(2 * kPi * freq * ratio[p] * t) *
                 attackDecay(t, 0.003, decay / (1 + p * 0.8));
        s[i] = v;
    }
    return s;
}

// A low drum hit whose pitch falls from `high` to `low`.
Signal thump(double high, double low, double seconds, double decay) {
    Signal s(size_t(samplesFor(seconds)));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        phase += (low + (high - low) * std::exp(-t / 0.06)) / kRate;
        s[i] = std::sin(2 * kPi * phase) * attackDecay(t, 0.002, decay);
    }
    return s;
}

// A burst of noise through a band-pass, struck and dying away.
Signal crack(Noise& noise, double centre, double q, double seconds, double decay) {
    Signal s(size_t(samplesFor(seconds)));
    Biquad f;
    f.bandPass(centre, q);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = f.process(noise.next()) * attackDecay(sec(int(i)), 0.001, decay);
    return s;
}

// An explosion: noise under a low-pass that closes from `open` to `closed`.
Signal blast(Noise& noise, double seconds, double open, double closed, double sweep, double decay) {
    Signal s(size_t(samplesFor(seconds)));
    Biquad a, b;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        double cutoff = closed + (open - closed) * std::exp(-t / sweep);
        a.lowPass(cutoff, 0.7);
        b.lowPass(cutoff, 0.7);
        s[i] = b.process(a.process(noise.next())) * attackDecay(t, 0.004, decay);
    }
    return s;
}

// 159: the chime that opens the command menu of the player's city.
Signal menuChime() {
    Signal s(size_t(samplesFor(0.43)));
    mixInto(s, bell(784.0, 0.43, 0.10), 0, 0.8);                   // G5
    mixInto(s, bell(1174.7, 0.34, 0.11), samplesFor(0.085), 1.0);  // D6
    return s;
}

// 160: an air-raid siren over war drums, announcing an invasion.
Signal invasionAlarm() {
    const double length = 3.98;
    Signal s(size_t(samplesFor(length)));
    double phase1 = 0, phase2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        double wail = 0.5 - 0.5 * std::cos(2 * kPi * t / 1.32);
        double f = 430 + 420 * wail;
        phase1 += f / kRate;
        phase2 += f * 1.007 / kRate;
        double tone =
            partials(phase1, {1, 0.5, 0.3, 0.18, 0.1}) + 0.6 * partials(phase2, {1, 0.4, 0.2});
        double env = std::min(1.0, t / 0.2) * std::min(1.0, (length - t) / 0.45);
        s[i] = tone * env * 0.55;
    }
    for (double at = 0.0; at < length - 0.4; at += 0.66) {
        mixInto(s, thump(140, 62, 0.5, 0.16), samplesFor(at), 1.4);
        mixInto(s, thump(150, 70, 0.4, 0.12), samplesFor(at + 0.33), 0.8);
    }
    return s;
}

// 161: one round of battle: rifle and machine-gun fire, cannon, a low din.
Signal battleRound() {
    const double length = 3.95;
    Signal s(size_t(samplesFor(length)));
    Noise noise(161);
    Biquad din;
    din.lowPass(180, 0.7);
    for (size_t i = 0; i < s.size(); ++i) s[i] = din.process(noise.next()) * 0.5;
    auto shot = [&](double at, double gain) {
        mixInto(s, crack(noise, 1700, 0.9, 0.12, 0.022), samplesFor(at), gain * 3.5);
        mixInto(s, thump(220, 110, 0.08, 0.02), samplesFor(at), gain * 1.2);
    };
    const double bursts[][3] = {{0.10, 9, 0.9}, {1.45, 12, 0.7}, {2.55, 8, 0.85}};
    for (const auto& b : bursts)
        for (int k = 0; k < int(b[1]); ++k)
            shot(b[0] + k * 0.085 + noise.uniform() * 0.012, b[2] * (0.7 + 0.3 * noise.uniform()));
    for (int k = 0; k < 10; ++k) shot(0.3 + noise.uniform() * 3.2, 0.35 + 0.3 * noise.uniform());
    const double cannons[][2] = {{0.55, 1.0}, {1.95, 1.3}, {3.05, 0.9}};
    for (const auto& c : cannons) {
        int at = samplesFor(c[0]);
        mixInto(s, crack(noise, 3000, 0.5, 0.05, 0.008), at, 1.5 * c[1]);
        mixInto(s, blast(noise, 0.9, 1400, 160, 0.08, 0.25), at, 2.6 * c[1]);
        mixInto(s, thump(90, 38, 0.7, 0.2), at, 1.3 * c[1]);
    }
    return s;
}

// 162: a nuclear hit: the flash crack, the blast, a long rolling rumble and
// falling debris.
Signal nuclearHit() {
    const double length = 5.89;
    Signal s(size_t(samplesFor(length)));
    Noise noise(162);
    mixInto(s, crack(noise, 2500, 0.4, 0.12, 0.03), 0, 1.2);
    mixInto(s, blast(noise, length, 3500, 90, 0.7, 2.3), 0, 4.0);
    // Rolling rumble: deep noise whose loudness wanders slowly.
    Biquad deep1, deep2, wander;
    deep1.lowPass(110, 0.8);
    deep2.lowPass(110, 0.8);
    wander.lowPass(3, 0.7);
    double sub = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        double roll = 0.6 + 12 * wander.process(noise.next());
        double env = std::min(1.0, t / 0.35) * std::exp(-t / 3.4);
        s[i] += deep2.process(deep1.process(noise.next())) * env * roll * 6;
        sub += (26 + 40 * std::exp(-t / 0.8)) / kRate;
        s[i] += std::sin(2 * kPi * sub) * attackDecay(t, 0.05, 1.3) * 0.5;
    }
    for (int k = 0; k < 26; ++k) {
        double at = 1.2 + noise.uniform() * 4.0;
        double gain = 0.12 + 0.25 * noise.uniform() * std::exp(-(at - 1.2) / 2.0);
        mixInto(s, crack(noise, 900 + 1500 * noise.uniform(), 1.2, 0.1, 0.02), samplesFor(at),
                gain);
    }
    double fadeFrom = length - 0.8;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        if (t > fadeFrom) s[i] *= std::max(0.0, (length - t) / 0.8);
    }
    return s;
}

// 163: a launch is announced: three warning tones, then the rocket ignites,
// roars and climbs away.
Signal nuclearLaunch() {
    const double length = 5.85;
    Signal s(size_t(samplesFor(length)));
    Noise noise(163);
    for (int k = 0; k < 3; ++k) {
        Signal beep(size_t(samplesFor(0.22)));
        for (size_t i = 0; i < beep.size(); ++i) {
            double t = sec(int(i));
            double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.22 - t) / 0.02);
            beep[i] = partials(988.0 * t, {1, 0, 0.3, 0, 0.15}) * env;
        }
        mixInto(s, beep, samplesFor(0.05 + k * 0.38), 0.45);
    }
    const double ignition = 1.25, away = 3.6;
    Biquad roar1, roar2, hiss;
    double whine = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i)) - ignition;
        if (t < 0) continue;
        double rise = 1 - std::exp(-t / 0.45);
        double fall = t > away - ignition ? std::exp(-(t - (away - ignition)) / 0.9) : 1.0;
        double cutoff = 250 + 1500 * rise * (0.3 + 0.7 * fall);
        roar1.lowPass(cutoff, 0.9);
        roar2.lowPass(cutoff, 0.9);
        hiss.bandPass(2600 * (0.5 + 0.5 * fall), 1.5);
        double n = noise.next();
        double v = roar2.process(roar1.process(n)) * 2.2 + hiss.process(n) * 0.35 * rise;
        // A whine that drops as the missile leaves.
        whine += (420 + 260 * fall) / kRate;
        v += std::sin(2 * kPi * whine) * 0.08 * rise * fall;
        // Rocket crackle.
        if (noise.uniform() < 0.02 * rise) v += noise.next() * 0.8 * fall;
        s[i] += v * rise * fall;
    }
    mixInto(s, thump(120, 40, 1.0, 0.35), samplesFor(ignition), 0.9);
    return s;
}

// 164: the sonar ping of an attack submarine, and its echo off the enemy hull.
Signal sonarPing() {
    const double length = 3.24;
    Signal s(size_t(samplesFor(length)));
    Noise noise(164);
    auto ping = [&](double freq, double seconds, double decay, double bright) {
        Signal p(size_t(samplesFor(seconds)));
        double phase = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            double t = sec(int(i));
            phase += freq * (1 - 0.015 * (1 - std::exp(-t / 0.3))) / kRate;
            p[i] =
                partials(phase, {1, bright * 0.18, bright * 0.05}) * attackDecay(t, 0.006, decay);
        }
        return p;
    };
    mixInto(s, ping(1190, 1.5, 0.32, 1.0), samplesFor(0.02), 1.0);
    Signal echo = ping(1172, 1.4, 0.26, 0.2);
    Biquad muffle;
    muffle.lowPass(1500, 0.7);
    for (double& v : echo) v = muffle.process(v);
    mixInto(s, echo, samplesFor(1.62), 0.3);
    addEcho(s, 0.13, 0.42, 7, 0.85);
    Biquad sea;
    sea.lowPass(260, 0.7);
    for (size_t i = 0; i < s.size(); ++i) s[i] += sea.process(noise.next()) * 0.25;
    return s;
}

// 165: a warhead shot down: its whistle, the air burst, falling debris.
Signal interception() {
    const double length = 3.28, burst = 1.1;
    Signal s(size_t(samplesFor(length)));
    Noise noise(165);
    double phase = 0;
    Biquad air;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = sec(int(i));
        if (t > burst) break;
        double f = 2300 - 1300 * (t / burst);
        phase += f / kRate;
        air.bandPass(f * 1.5, 3);
        double env = std::min(1.0, t / 0.5) * 0.6 + 0.1;
        s[i] = (std::sin(2 * kPi * phase) * 1.0 + air.process(noise.next()) * 1.6) * env;
    }
    int at = samplesFor(burst);
    mixInto(s, crack(noise, 3200, 0.5, 0.15, 0.012), at, 2.0);
    mixInto(s, blast(noise, length - burst, 4200, 260, 0.3, 0.75), at, 4.5);
    mixInto(s, thump(100, 45, 0.8, 0.25), at, 0.9);
    for (int k = 0; k < 18; ++k) {
        double when = burst + 0.3 + noise.uniform() * 1.7;
        mixInto(s, crack(noise, 1800 + 2500 * noise.uniform(), 2, 0.06, 0.01), samplesFor(when),
                1.2 * std::exp(-(when - burst) / 1.2));
    }
    addEcho(s, 0.27, 0.3, 3, 0.7);
    return s;
}

// 166: a submarine torpedoed: the clang on the hull, a muffled underwater
// blast, bubbles rising.
Signal torpedoHit() {
    const double length = 2.66;
    Signal s(size_t(samplesFor(length)));
    Noise noise(166);
    Signal clang(size_t(samplesFor(0.9)));
    const double modes[][2] = {{412, 1.0}, {1123, 0.6}, {1861, 0.35}, {2687, 0.2}};
    for (size_t i = 0; i < clang.size(); ++i) {
        double t = sec(int(i)), v = 0;
        for (const auto& m : modes) v += m[1] * std::sin(2 * kPi * m[0] * t);
        clang[i] = v * attackDecay(t, 0.001, 0.16);
    }
    mixInto(s, clang, 0, 0.5);
    Signal boom = blast(noise, length, 900, 120, 0.25, 0.75);
    mixInto(s, boom, samplesFor(0.03), 5.0);
    mixInto(s, thump(75, 32, 1.2, 0.4), samplesFor(0.03), 1.2);
    for (int k = 0; k < 34; ++k) {
        double when = 0.35 + noise.uniform() * 2.0;
        double base = 260 + 520 * noise.uniform(), dur = 0.03 + 0.05 * noise.uniform();
        Signal bubble(size_t(samplesFor(dur + 0.05)));
        double phase = 0;
        for (size_t i = 0; i < bubble.size(); ++i) {
            double t = sec(int(i));
            phase += base * (1 + 1.2 * t / dur) / kRate;
            bubble[i] = std::sin(2 * kPi * phase) * attackDecay(t, 0.003, dur * 0.5);
        }
        mixInto(s, bubble, samplesFor(when), 0.7 * std::exp(-(when - 0.35) / 1.6));
    }
    return s;
}

struct Effect {
    const char* file;
    std::function<Signal()> make;
    double peak;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    // Peaks stay below full scale; the quiet chime is heard often and
    // should not startle.
    const Effect effects[] = {
        {"159-menu-chime.wav", menuChime, 0.6},
        {"160-invasion-alarm.wav", invasionAlarm, 0.85},
        {"161-battle-round.wav", battleRound, 0.88},
        {"162-nuclear-hit.wav", nuclearHit, 0.92},
        {"163-nuclear-launch.wav", nuclearLaunch, 0.85},
        {"164-sonar-ping.wav", sonarPing, 0.8},
        {"165-interception.wav", interception, 0.88},
        {"166-torpedo-hit.wav", torpedoHit, 0.9},
    };
    for (const Effect& e : effects) {
        std::string path = dir + "/" + e.file;
        if (!writeWave(path, finish(e.make(), e.peak, 0.006))) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
