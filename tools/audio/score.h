// A small score language for the game's tunes, and the arranger that turns a
// chord chart into accompaniment.
//
// Notes: "C5:4 D#5:2 Bb4:2 r:8 | E5+G5:16~ | E5+G5:16" — pitch (or several
// joined by '+', or 'r' for a rest), a length in sixteenths after ':', and '~'
// to tie into the next note of the same pitch. A '|' closes a bar: the notes
// since the previous bar line must fill it exactly, which catches slips in the
// note data. "v90" sets the velocity of the notes that follow.
//
// Chords: "Dm | Bb C | A7" — one bar per '|'-separated group, the chords of a
// group sharing the bar equally. Qualities: major, m, 7, m7, maj7, dim, sus4.
#pragma once

#include <string>
#include <vector>

#include "midi_file.h"

namespace score {

struct Chord {
    int tick;
    int length;
    int root;                // pitch class, 0 = C
    std::vector<int> steps;  // semitones above the root
};

// One General MIDI drum note and its pattern, one character per sixteenth:
// 'X' accent, 'x' normal, 'o' soft, '.' silent. The pattern repeats.
struct DrumLine {
    int key;
    const char* pattern;
};

class Song {
  public:
    Song(const std::string& title, double bpm, int beatsPerBar, int beatUnit, int sharps,
         bool minor);

    // A new instrument track on its own channel (the drum channel is skipped).
    int instrument(const std::string& name, int program, int volume, int pan, int reverb = 50);
    // Tempo change at the start of a bar.
    void tempo(int bar, double bpm);

    std::vector<Chord> chords(int bar, const std::string& chart) const;

    void melody(int track, int bar, const std::string& notes, int transpose = 0);
    // Each chord held for its whole length, voiced within an octave around `centre`.
    void pad(int track, const std::vector<Chord>& chords, int centre, int velocity);
    // Broken chords: `pattern` lists chord tones by index (0 lowest; indices past
    // the chord go up an octave), one every `step` sixteenths, from each chord's start.
    void arpeggio(int track, const std::vector<Chord>& chords, const std::string& pattern, int step,
                  int centre, int velocity);
    // A bass line from "R:4 5:2 8:2 r:4" (root, third, fifth, seventh, octave,
    // rest), repeated over each chord, the root taken between `low` and `low` + 11.
    void bass(int track, const std::vector<Chord>& chords, const std::string& pattern, int low,
              int velocity);
    // Chord hits on the sixteenths marked in a one-bar pattern ('X', 'x' hit,
    // '-' holds the previous hit, '.' silent).
    void stabs(int track, const std::vector<Chord>& chords, const std::string& pattern, int centre,
               int velocity);
    void drums(int bar, int bars, const std::vector<DrumLine>& lines);
    // A cymbal crash or any single drum note at the start of a bar.
    void hit(int bar, int key, int velocity);
    // Volume of a track changes smoothly across the given bars.
    void swell(int track, int fromBar, int bars, int fromVolume, int toVolume);

    int barTicks() const { return barTicks_; }
    // Writes the file; the tune ends after `bars` bars.
    bool write(const std::string& path, int bars) const;

  private:
    struct Part {
        midi::Track track;
        int channel;
        int velocity = 90;
    };
    void note(int track, int tick, int length, int key, int velocity);
    int drumPart();
    std::vector<int> voicing(const Chord& c, int centre) const;

    std::string title_;
    int barTicks_;
    int beatsPerBar_, beatUnit_;
    std::vector<midi::Event> tempoMap_;
    std::vector<Part> parts_;
    int drumTrack_ = -1;
};

}  // namespace score
