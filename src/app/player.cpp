#include "app/autoplay.hpp"

namespace app {

namespace detail_player {

/// Stands in until the game's screens exist: it looks at nothing and clicks
/// nothing, so autoplay runs frames until its budget and says so.
class IdlePlayer final : public Player {
public:
    std::string name() const override { return "idle"; }
    bool plays() const override { return false; }
    void act(engine::Engine&, AutoplayRun&) override {}
};

} // namespace detail_player

std::unique_ptr<Player> makePlayer() { return std::make_unique<detail_player::IdlePlayer>(); }

} // namespace app
