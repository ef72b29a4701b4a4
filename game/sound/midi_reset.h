// The block that puts a General MIDI synthesizer into a known state: GM
// System On, the GS reset and GS single-module mode, 28 bytes in all.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

const std::array<uint8_t, 28>& midiResetBlock();

// A standard MIDI file whose first track begins with the reset block, so
// that the synthesizer that plays it starts from the known state. Anything
// that is not a well-formed file comes back unchanged.
std::vector<uint8_t> withMidiReset(const std::vector<uint8_t>& smf);
