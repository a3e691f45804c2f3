#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Saves `surface` as a PNG at `file`, whole or not at all: the picture is
/// encoded in memory, then written with every byte checked, so a full disk,
/// a file that takes no writes (`/proc/version`) or a device that refuses
/// them (`/dev/full`) is an error. A regular file (or a new one) is written
/// beside its place and renamed over it, so a failed write leaves what was
/// there; anything else (a device) is written directly. False with the
/// reason in `error`.
bool savePngWhole(SDL_Surface* surface, const std::string& file, std::string* error = nullptr);

/// `surface` encoded as a PNG in memory; empty, with the reason in `error`,
/// when it cannot be encoded.
std::vector<uint8_t> encodePng(SDL_Surface* surface, std::string* error = nullptr);

} // namespace platform
