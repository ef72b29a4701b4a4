/*
 * Adds the three reset system-exclusive messages at time 0 to the start of a standard MIDI file's
 * first track. The file's header chunk gives where that track begins. Its events are inserted in
 * front of the track data, and the track length is raised to match. Any file whose chunks fail
 * these checks comes back unchanged.
 */
#include "sound/midi_reset.h"

#include <cstddef>

namespace {

constexpr std::array<uint8_t, 28> kResetBlock = {
    0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7,                                // GM System On
    0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7,  // GS reset
    0xF0, 0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x7F, 0x00, 0x01, 0xF7,  // GS mode set
};

uint32_t bigEndian32(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// It checks that a whole eight-byte chunk header fits, so the length after the id can be read
// safely.
bool chunkIs(const std::vector<uint8_t>& b, std::size_t at, const char (&id)[5]) {
    return at + 8 <= b.size() && b[at] == uint8_t(id[0]) && b[at + 1] == uint8_t(id[1]) &&
           b[at + 2] == uint8_t(id[2]) && b[at + 3] == uint8_t(id[3]);
}

// The three messages as track events at time 0: delta 0, F0, the length of
// the rest (each is far below 128 bytes), the rest including F7.
std::vector<uint8_t> resetEvents() {
    std::vector<uint8_t> events;
    std::size_t start = 0;
    for (std::size_t i = 0; i < kResetBlock.size(); ++i) {
        // Each F7 closes one message, so the bytes after its F0 and up to this F7 form one event's
        // body.
        if (kResetBlock[i] != 0xF7) continue;
        events.push_back(0x00);
        events.push_back(0xF0);
        // The first message closes at index 5 with start 0, giving a length of 5 and bytes 1 to 5;
        // all three events together take 34 bytes.
        events.push_back(uint8_t(i - start));
        events.insert(events.end(), kResetBlock.begin() + std::ptrdiff_t(start) + 1,
                      kResetBlock.begin() + std::ptrdiff_t(i) + 1);
        start = i + 1;
    }
    return events;
}

}  // namespace

const std::array<uint8_t, 28>& midiResetBlock() {
    return kResetBlock;
}

std::vector<uint8_t> withMidiReset(const std::vector<uint8_t>& smf) {
    if (!chunkIs(smf, 0, "MThd")) return smf;
    // The first track follows the eight-byte header chunk and its stated length: a length of 6
    // puts it at 14.
    const std::size_t track = 8 + std::size_t(bigEndian32(smf, 4));
    if (!chunkIs(smf, track, "MTrk")) return smf;
    const uint32_t length = bigEndian32(smf, track + 4);
    // A track running past the end of the file is left alone rather than grown.
    if (track + 8 + length > smf.size()) return smf;

    const std::vector<uint8_t> events = resetEvents();
    std::vector<uint8_t> out(smf.begin(), smf.begin() + std::ptrdiff_t(track + 8));
    out.insert(out.end(), events.begin(), events.end());
    out.insert(out.end(), smf.begin() + std::ptrdiff_t(track + 8), smf.end());
    const uint32_t grown = length + uint32_t(events.size());
    // The new length is written big-endian over the old, which sits at the same offset because
    // only later bytes moved.
    for (int k = 0; k < 4; ++k) out[track + 4 + std::size_t(k)] = uint8_t(grown >> (24 - 8 * k));
    return out;
}
