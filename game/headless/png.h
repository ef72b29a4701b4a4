// Writes an 8-bit picture of palette indices as an RGB PNG through a palette.
#pragma once

#include <cstdint>
#include <string>

bool writeIndexedPng(const std::string& path, int width, int height, const uint8_t* pixels,
                     const uint32_t (&palette)[256]);
