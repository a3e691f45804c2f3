#pragma once
#include <cstdint>
#include <optional>

namespace app {

/// The process's resident memory in kibibytes, read from /proc/self/statm;
/// empty where that file cannot be read (not Linux, no /proc).
std::optional<uint64_t> residentKib();

} // namespace app
