/*
 * Turns tracks of timed raw MIDI events into a format 1 standard MIDI file. The three meta-event
 * builders make events for the tempo track. writeFile builds the header chunk, then one chunk per
 * Track through trackChunk, which copies, trims and sorts the events, codes tick gaps with
 * putVariable and sizes the chunk with putBig. The whole file is built in memory and written at
 * once.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace midi {

Event tempoEvent(int tick, double bpm) {
    // The tempo meta event holds microseconds per quarter note in three big-endian bytes: 120 bpm
    // gives 60000000 / 120 = 500000.
    uint32_t us = uint32_t(std::lround(60000000.0 / bpm));
    return {tick, {0xFF, 0x51, 3, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}};
}

Event timeSignatureEvent(int tick, int numerator, int denominator) {
    uint8_t power = 0;
    while ((1 << power) < denominator) ++power;
    return {tick, {0xFF, 0x58, 4, uint8_t(numerator), power, 24, 8}};
}

Event keySignatureEvent(int tick, int sharps, bool minor) {
    // Flats are passed as negative sharps and stored as a two's-complement byte, so -2 becomes
    // 0xFE.
    return {tick, {0xFF, 0x59, 2, uint8_t(int8_t(sharps)), uint8_t(minor ? 1 : 0)}};
}

namespace {

// Variable-length quantity: seven bits per byte, most significant first, with the high bit set on
// every byte but the last. For example, 200 becomes 0x81 0x48.
void putVariable(std::string& b, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n--) b.push_back(char(bytes[n] | (n ? 0x80 : 0)));
}

void putBig(std::string& b, uint32_t v, int size) {
    for (int i = size - 1; i >= 0; --i) b.push_back(char((v >> (8 * i)) & 0xFF));
}

bool isNoteOff(const Event& e) {
    uint8_t status = e.bytes[0] & 0xF0;
    // A note-on with velocity 0 counts as a note-off, as in the MIDI standard.
    return status == 0x80 || (status == 0x90 && e.bytes.size() == 3 && e.bytes[2] == 0);
}

std::string trackChunk(const Track& track, int endTick) {
    std::vector<Event> events;
    if (!track.name.empty()) {
        Event name{0, {0xFF, 0x03, uint8_t(track.name.size())}};
        name.bytes.insert(name.bytes.end(), track.name.begin(), track.name.end());
        events.push_back(name);
    }
    for (const Event& e : track.events) {
        Event copy = e;
        // Past endTick only note-offs are kept, moved back to endTick so that every sounding note
        // is released before the track ends.
        if (copy.tick > endTick) {
            if (!isNoteOff(copy)) continue;
            copy.tick = endTick;
        }
        events.push_back(copy);
    }
    // A stable sort keeps insertion order at equal ticks. Note-offs go first, so a note struck
    // again on the tick it ends is not cut off by its own earlier release.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return isNoteOff(a) && !isNoteOff(b);
    });
    std::string body;
    int last = 0;
    for (const Event& e : events) {
        putVariable(body, uint32_t(e.tick - last));
        last = e.tick;
        body.append(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
    }
    // End-of-track lands exactly at endTick, so every track has the same length.
    putVariable(body, uint32_t(endTick - last));
    body += "\xFF\x2F";
    body.push_back(0);
    std::string chunk = "MTrk";
    putBig(chunk, uint32_t(body.size()), 4);
    return chunk + body;
}

}  // namespace

bool writeFile(const std::string& path, const std::vector<Track>& tracks, int endTick) {
    std::string b = "MThd";
    putBig(b, 6, 4);
    putBig(b, 1, 2);
    putBig(b, uint32_t(tracks.size()), 2);
    putBig(b, kTicksPerQuarter, 2);
    for (const Track& t : tracks) b += trackChunk(t, endTick);
    std::ofstream f(path, std::ios::binary);
    f.write(b.data(), std::streamsize(b.size()));
    // False if the file could not be opened or the write failed.
    return bool(f);
}

}  // namespace midi
