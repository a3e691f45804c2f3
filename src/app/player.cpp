#include "app/autoplay.hpp"
#include "app/autoplay_looks.hpp"
#include "app/autoplay_road.hpp"
#include "app/autoplay_studio.hpp"

namespace app {

namespace detail_player {

/// The whole game as a person plays it: the road's screens (menu, mode list,
/// versus screen), the styling stage with its judging, and the rewards.
class GamePlayer final : public Player {
public:
    GamePlayer()
        : styling_(makeStylingPlayer(true)), result_(makeResultPlayer()), tasks_(makeTaskPlayer()),
          looks_(makeLooksPlayer()) {}
    std::string name() const override { return "game"; }
    void act(engine::Engine& engine, AutoplayRun& run) override {
        // The styling part sees every frame: leaving a styling scene is what
        // readies it for the next contest.
        styling_->act(engine, run);
        result_->act(engine, run);
        tasks_->act(engine, run);
        looks_->act(engine, run);
        if (RoadDriver::inStylingStage(engine) || studio_.act(engine, run)) return;
        road_.act(engine, run);
    }

private:
    RoadDriver road_;
    StudioDriver studio_;
    std::unique_ptr<Player> styling_;
    std::unique_ptr<Player> result_;
    std::unique_ptr<Player> tasks_;
    std::unique_ptr<Player> looks_;
};

} // namespace detail_player

std::unique_ptr<Player> makePlayer() { return std::make_unique<detail_player::GamePlayer>(); }

} // namespace app
