#pragma once
// The game's background music: three pieces composed in code, each over a
// minute long and written as a ring, so that the last sample runs on into
// the first one and the loop has no seam.
#include <string_view>
#include <vector>

namespace platform {

/// Mono samples in -1..1 of a music piece (sounds::kMusic, kMusicStage,
/// kMusicJudging) at `rate` Hz; empty for any other name. Deterministic.
std::vector<float> composeMusic(std::string_view name, int rate);

} // namespace platform
