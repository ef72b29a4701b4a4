// Standard MIDI files (format 1): a tempo track and one track per instrument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midi {

constexpr int kTicksPerQuarter = 480;

struct Event {
    int tick;
    std::vector<uint8_t> bytes;  // a channel message or a complete meta event
};

struct Track {
    std::string name;
    std::vector<Event> events;
};

// The meta events of the tempo track.
Event tempoEvent(int tick, double bpm);
Event timeSignatureEvent(int tick, int numerator, int denominator);
Event keySignatureEvent(int tick, int sharps, bool minor);

// Writes the tracks as a format 1 file; every track ends at `endTick` (events
// after it are dropped, notes still sounding are released there). Events at
// the same tick keep their order, except that note-offs go first.
bool writeFile(const std::string& path, const std::vector<Track>& tracks, int endTick);

}  // namespace midi
