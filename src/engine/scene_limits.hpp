#pragma once
#include <cstddef>

namespace engine {

/// The most objects one scene file may build, prefabs expanded: a file that
/// would make more is refused like any other bad file.
inline constexpr size_t kMaxSceneObjects = 100000;

} // namespace engine
