#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Reads the whole of a regular file into `text`. Anything else in its place
/// (a FIFO, a device, a folder) is refused without waiting on it: opening a
/// FIFO for reading would block until someone writes to it. False with the
/// reason in `error` ("not a regular file", or the system's words).
bool readRegularFile(const std::filesystem::path& path, std::string& text, std::string* error = nullptr);

} // namespace engine
