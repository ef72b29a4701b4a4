// An 8-bit picture of palette indices as the bytes of an RGB PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

std::optional<std::vector<uint8_t>> encodeIndexedPng(int width, int height, const uint8_t* pixels,
                                                     const uint32_t (&palette)[256]);
