/*
 * Builds a multi-track MIDI score from compact text notations. The constructor fixes the bar
 * length and the tempo track's opening meta events. instrument() and drumPart() make Parts, each
 * with its own track and channel. chords() turns a chart into timed Chords, which pad, arpeggio,
 * bass and stabs voice as notes; melody, drums and hit add notes directly. All of them go through
 * note(), which appends a note-on/note-off pair. write() puts the conductor track first and hands
 * everything to midi::writeFile, cut at a bar count. Bad note data throws std::runtime_error.
 */
#include "score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace score {

namespace {

// One sixteenth is 120 ticks; every length written in the text notations counts sixteenths.
constexpr int kSixteenth = midi::kTicksPerQuarter / 4;
// Zero-based channel 9 is the General MIDI percussion channel, so melodic parts never use it.
constexpr int kDrumChannel = 9;

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int pitchClass(char letter) {
    // Indexed by letter - 'A', so A is 9, C is 0 and G is 7.
    static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (letter < 'A' || letter > 'G') throw std::runtime_error(std::string("bad note ") + letter);
    return classes[letter - 'A'];
}

// "C#5" -> 73 (middle C is C4 = 60).
int parsePitch(const std::string& text) {
    // Example: "Bb3" gives pitch class 11 - 1 = 10 and octave 3, so 12 * 4 + 10 = 58.
    if (text.size() < 2) throw std::runtime_error("bad pitch " + text);
    int pc = pitchClass(text[0]);
    size_t i = 1;
    if (text[i] == '#')
        ++pc, ++i;
    else if (text[i] == 'b')
        --pc, ++i;
    int octave = std::stoi(text.substr(i));
    // "C-1" gives 0; the caller checks the result against the 0..127 range.
    return 12 * (octave + 1) + pc;
}

std::vector<int> qualitySteps(const std::string& q) {
    // Steps are semitones above the root; an empty quality is a major triad.
    if (q.empty()) return {0, 4, 7};
    if (q == "m") return {0, 3, 7};
    if (q == "7") return {0, 4, 7, 10};
    if (q == "m7") return {0, 3, 7, 10};
    if (q == "maj7") return {0, 4, 7, 11};
    if (q == "dim") return {0, 3, 6};
    if (q == "sus4") return {0, 5, 7};
    throw std::runtime_error("bad chord quality " + q);
}

// Chord ranges are half-open, [tick, tick + length).
const Chord& chordAt(const std::vector<Chord>& chords, int tick) {
    for (const Chord& c : chords)
        if (tick >= c.tick && tick < c.tick + c.length) return c;
    throw std::runtime_error("no chord at tick " + std::to_string(tick));
}

}  // namespace

Song::Song(const std::string& title, double bpm, int beatsPerBar, int beatUnit, int sharps,
           bool minor)
    : title_(title), beatsPerBar_(beatsPerBar), beatUnit_(beatUnit) {
    // Example: 4/4 gives 4 * 480 * 4 / 4 = 1920 ticks; 6/8 gives 6 * 480 * 4 / 8 = 1440.
    barTicks_ = beatsPerBar * midi::kTicksPerQuarter * 4 / beatUnit;
    tempoMap_.push_back(midi::timeSignatureEvent(0, beatsPerBar, beatUnit));
    tempoMap_.push_back(midi::keySignatureEvent(0, sharps, minor));
    tempoMap_.push_back(midi::tempoEvent(0, bpm));
}

int Song::instrument(const std::string& name, int program, int volume, int pan, int reverb) {
    // The drum part takes a slot in parts_ but uses channel 9, so it is not counted, and channel 9
    // is skipped. With parts melody, drums, bass, the bass gets channel 1. That leaves 15 melodic
    // channels.
    int channel = int(parts_.size());
    if (drumTrack_ >= 0) --channel;
    if (channel >= kDrumChannel) ++channel;
    if (channel > 15) throw std::runtime_error("too many instruments");
    Part p;
    p.track.name = name;
    p.channel = channel;
    uint8_t ch = uint8_t(channel);
    // Bank select 0, program change, then controllers 7 volume, 10 pan, 91 reverb and 93 chorus
    // (set to 0).
    p.track.events = {
        {0, {uint8_t(0xB0 | ch), 0, 0}},  // bank 0: plain General MIDI sounds
        {0, {uint8_t(0xC0 | ch), uint8_t(program)}},
        {0, {uint8_t(0xB0 | ch), 7, uint8_t(volume)}},
        {0, {uint8_t(0xB0 | ch), 10, uint8_t(pan)}},
        {0, {uint8_t(0xB0 | ch), 91, uint8_t(reverb)}},
        {0, {uint8_t(0xB0 | ch), 93, 0}},
    };
    parts_.push_back(p);
    // The returned part index is the `track` argument for note() and the pattern methods, not the
    // channel.
    return int(parts_.size()) - 1;
}

void Song::tempo(int bar, double bpm) {
    // Appended out of order; trackChunk sorts by tick when writing.
    tempoMap_.push_back(midi::tempoEvent(bar * barTicks_, bpm));
}

// Each group between "|" fills one bar evenly. In 4/4, "C | Am F" gives C for 1920 ticks, then Am
// and F for 960 each. Three chords give 640 each; seven throw. An empty group such as "| |" is
// skipped without taking up a bar.
std::vector<Chord> Song::chords(int bar, const std::string& chart) const {
    std::vector<Chord> out;
    std::vector<std::string> group;
    int tick = bar * barTicks_;
    auto close = [&] {
        if (group.empty()) return;
        if (barTicks_ % int(group.size())) throw std::runtime_error("chords do not divide the bar");
        int length = barTicks_ / int(group.size());
        for (const std::string& name : group) {
            Chord c;
            c.tick = tick;
            c.length = length;
            size_t i = 1;
            c.root = pitchClass(name[0]);
            if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
                c.root += name[1] == '#' ? 1 : -1;
                i = 2;
            }
            // Wraps the root into 0..11, so "Cb" gives root 11.
            c.root = (c.root + 12) % 12;
            c.steps = qualitySteps(name.substr(i));
            out.push_back(c);
            tick += length;
        }
        group.clear();
    };
    for (const std::string& w : words(chart)) {
        if (w == "|")
            close();
        else
            group.push_back(w);
    }
    close();
    return out;
}

void Song::note(int track, int tick, int length, int key, int velocity) {
    if (key < 0 || key > 127) throw std::runtime_error("note out of range");
    Part& p = parts_[size_t(track)];
    uint8_t ch = uint8_t(p.channel);
    // Clamped to at least 1 because a velocity-0 note-on would be read as a note-off.
    velocity = std::clamp(velocity, 1, 127);
    p.track.events.push_back({tick, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(velocity)}});
    p.track.events.push_back({tick + length, {uint8_t(0x80 | ch), uint8_t(key), 64}});
}

// Words are "pitch:sixteenths" (for example "E5:4"), chords joined by "+", "r" for a rest, a
// trailing "~" to tie into the next word with the same pitch, "vN" to set the velocity, and "|" to
// check that the bar adds up to barTicks_.
void Song::melody(int track, int bar, const std::string& notes, int transpose) {
    int start = bar * barTicks_, tick = start, barStart = start;
    int velocity = parts_[size_t(track)].velocity;
    // Notes tied into the next one: key -> where the tied note began.
    std::vector<std::pair<int, int>> tied;
    for (const std::string& w : words(notes)) {
        if (w == "|") {
            // The message gives the bar's content in sixteenths.
            if (tick - barStart != barTicks_)
                throw std::runtime_error(
                    title_ + ": bar at tick " + std::to_string(barStart) + " holds " +
                    std::to_string((tick - barStart) / kSixteenth) + " sixteenths: " + notes);
            barStart = tick;
            continue;
        }
        if (w[0] == 'v') {
            velocity = std::stoi(w.substr(1));
            continue;
        }
        size_t colon = w.find(':');
        if (colon == std::string::npos) throw std::runtime_error("no length in " + w);
        std::string lengthText = w.substr(colon + 1);
        bool tie = !lengthText.empty() && lengthText.back() == '~';
        if (tie) lengthText.pop_back();
        int length = std::stoi(lengthText) * kSixteenth;
        std::string pitches = w.substr(0, colon);
        std::vector<std::pair<int, int>> stillTied;
        std::vector<int> used;
        if (pitches != "r") {
            std::istringstream in(pitches);
            for (std::string p; std::getline(in, p, '+');) {
                int key = parsePitch(p) + transpose;
                used.push_back(key);
                int begin = tick;
                auto found = std::find_if(tied.begin(), tied.end(),
                                          [&](const auto& t) { return t.first == key; });
                // A tied pitch keeps the tick where its first part began, so the tied words sound
                // as one note.
                if (found != tied.end()) begin = found->second;
                // A tie defers the note; a later untied word with the same key writes it in full.
                if (tie) {
                    stillTied.push_back({key, begin});
                    continue;
                }
                // A small lift on the first beat of the bar gives the line its pulse.
                int accent = begin % barTicks_ == 0 ? 6 : 0;
                // Released a little early so repeated notes stay distinct.
                note(track, begin, tick + length - begin - 8, key, velocity + accent);
            }
        }
        // A tie that this note does not continue ends where it starts.
        for (const auto& [key, begin] : tied)
            if (std::find(used.begin(), used.end(), key) == used.end())
                note(track, begin, tick - begin - 8, key, velocity);
        // Only ties made by this word stay open.
        tied = stillTied;
        tick += length;
    }
    // The last bar may be left without a closing "|", but it must then be exactly full.
    if (tick - barStart != 0 && tick - barStart != barTicks_)
        throw std::runtime_error(title_ + ": last bar incomplete: " + notes);
}

// Places each chord tone in the octave window [centre - 5, centre + 6]. Example: C major with
// centre 60 gives 60, 64 and 55, sorted to 55, 60, 64.
std::vector<int> Song::voicing(const Chord& c, int centre) const {
    std::vector<int> keys;
    for (int step : c.steps) {
        int pc = (c.root + step) % 12;
        int key = centre - 5 + ((pc - (centre - 5)) % 12 + 12) % 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Song::pad(int track, const std::vector<Chord>& chords, int centre, int velocity) {
    for (const Chord& c : chords)
        for (int key : voicing(c, centre)) note(track, c.tick, c.length - 10, key, velocity);
}

void Song::arpeggio(int track, const std::vector<Chord>& chords, const std::string& pattern,
                    int step, int centre, int velocity) {
    // Indices point into the sorted voicing; an index past the chord size moves up octaves. For a
    // triad, "3" is keys[0] + 12 and "4" is keys[1] + 12. The pattern restarts at each chord.
    std::vector<std::string> indices = words(pattern);
    for (const Chord& c : chords) {
        std::vector<int> keys = voicing(c, centre);
        int n = int(keys.size());
        size_t k = 0;
        for (int t = 0; t < c.length; t += step * kSixteenth, ++k) {
            const std::string& w = indices[k % indices.size()];
            if (w == "r") continue;
            int i = std::stoi(w);
            int key = keys[size_t(i % n)] + 12 * (i / n);
            // The last step is cut to end with the chord.
            int length = std::min(step * kSixteenth, c.length - t);
            note(track, c.tick + t, length - 6, key, velocity + (t == 0 ? 6 : 0));
        }
    }
}

void Song::bass(int track, const std::vector<Chord>& chords, const std::string& pattern, int low,
                int velocity) {
    std::vector<std::string> steps = words(pattern);
    for (const Chord& c : chords) {
        // The root is placed lowest at or above `low`. Example: low 40 with a C chord gives 40 + 8
        // = 48.
        int root = low + ((c.root - low) % 12 + 12) % 12;
        int t = 0;
        for (size_t k = 0; t < c.length; ++k) {
            // Words are "degree:sixteenths"; the pattern cycles within each chord and restarts at
            // the next one.
            const std::string& w = steps[k % steps.size()];
            size_t colon = w.find(':');
            int length = std::stoi(w.substr(colon + 1)) * kSixteenth;
            std::string what = w.substr(0, colon);
            int key = -1;
            if (what == "R")
                key = root;
            else if (what == "3")
                key = root + c.steps[1];
            else if (what == "5")
                key = root + c.steps[2];
            else if (what == "7")
                key = root + (c.steps.size() > 3 ? c.steps[3] : 10);
            else if (what == "8")
                key = root + 12;
            else if (what == "-5")
                key = root + c.steps[2] - 12;
            else if (what != "r")
                throw std::runtime_error("bad bass step " + w);
            length = std::min(length, c.length - t);
            // A key of -1 marks a rest; its time still passes.
            if (key >= 0) note(track, c.tick + t, length - 12, key, velocity + (t == 0 ? 8 : 0));
            t += length;
        }
    }
}

void Song::stabs(int track, const std::vector<Chord>& chords, const std::string& pattern,
                 int centre, int velocity) {
    if (chords.empty()) return;
    int from = chords.front().tick, to = chords.back().tick + chords.back().length;
    // Each character is one sixteenth, counted from the first chord and repeating: 'x' strikes,
    // 'X' strikes 18 louder, '-' holds the previous stab, anything else is silent. For example,
    // "x--X" gives a stab held three sixteenths, then an accented one-sixteenth stab.
    int steps = int(pattern.size());
    for (int t = from; t < to; t += kSixteenth) {
        char mark = pattern[size_t(((t - from) / kSixteenth) % steps)];
        if (mark != 'x' && mark != 'X') continue;
        int length = kSixteenth;
        for (int u = t + kSixteenth;
             u < to && pattern[size_t(((u - from) / kSixteenth) % steps)] == '-'; u += kSixteenth)
            length += kSixteenth;
        // The chord is looked up at each stab, so the chords must cover from..to without gaps or
        // chordAt throws.
        for (int key : voicing(chordAt(chords, t), centre))
            note(track, t, length - 20, key, velocity + (mark == 'X' ? 18 : 0));
    }
}

int Song::drumPart() {
    // Created once, on first use, with no program change.
    if (drumTrack_ < 0) {
        Part p;
        p.track.name = "Drums";
        p.channel = kDrumChannel;
        p.track.events = {{0, {0xB0 | kDrumChannel, 7, 100}}, {0, {0xB0 | kDrumChannel, 91, 40}}};
        parts_.push_back(p);
        drumTrack_ = int(parts_.size()) - 1;
    }
    return drumTrack_;
}

void Song::drums(int bar, int bars, const std::vector<DrumLine>& lines) {
    int track = drumPart();
    int from = bar * barTicks_, to = (bar + bars) * barTicks_;
    for (const DrumLine& line : lines) {
        std::string pattern = line.pattern;
        int steps = int(pattern.size());
        // Each line's pattern starts again at `bar`. 'X' gives 118, 'x' 92, 'o' 58, and any other
        // character is silent.
        for (int t = from, k = 0; t < to; t += kSixteenth, ++k) {
            char mark = pattern[size_t(k % steps)];
            int velocity = mark == 'X' ? 118 : mark == 'x' ? 92 : mark == 'o' ? 58 : 0;
            if (velocity) note(track, t, kSixteenth, line.key, velocity);
        }
    }
}

void Song::hit(int bar, int key, int velocity) {
    // One drum note a quarter note long at the start of the bar.
    note(drumPart(), bar * barTicks_, kSixteenth * 4, key, velocity);
}

void Song::swell(int track, int fromBar, int bars, int fromVolume, int toVolume) {
    Part& p = parts_[size_t(track)];
    int from = fromBar * barTicks_, span = bars * barTicks_;
    // Adds a volume controller every eighth, both ends included. Example: 40 to 100 over one 4/4
    // bar gives 9 events, 40, 47, ..., 100, truncated by integer division.
    for (int t = 0; t <= span; t += kSixteenth * 2) {
        int v = fromVolume + (toVolume - fromVolume) * t / span;
        p.track.events.push_back({from + t, {uint8_t(0xB0 | p.channel), 7, uint8_t(v)}});
    }
}

bool Song::write(const std::string& path, int bars) const {
    std::vector<midi::Track> tracks;
    midi::Track conductor;
    conductor.name = title_;
    conductor.events = tempoMap_;
    // The conductor track comes first and carries the tempo map under the song's title. Every
    // track is cut at bars * barTicks_.
    tracks.push_back(conductor);
    for (const Part& p : parts_) tracks.push_back(p.track);
    return midi::writeFile(path, tracks, bars * barTicks_);
}

}  // namespace score
