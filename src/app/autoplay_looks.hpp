#pragma once
#include <memory>

#include "app/autoplay.hpp"

namespace app {

/// Every tenth contest from the third (3, 13, 23, ...) the player leaves the
/// result screen by its "My looks" button instead of home: it looks at the
/// grid, opens the newest look, closes it and goes back, to the mode list as
/// home would have.
bool visitsLooksAfter(const AutoplayRun& run);

/// Plays the gallery when the road reaches it.
std::unique_ptr<Player> makeLooksPlayer();

} // namespace app
