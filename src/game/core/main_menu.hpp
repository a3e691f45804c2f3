#pragma once
#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The main menu: the models' entrance, then the link buttons and Play.
class MainMenu : public GameBehaviour {
public:
    Object* PlayBtn = nullptr;
    Object* ShineParticles = nullptr; ///< carried by the scene, unused
    Object* moregames_in = nullptr;   ///< resting place of "MoreGames"
    Object* rateus_in = nullptr;      ///< resting place of "RateUs"
    Object* privacy_in = nullptr;     ///< resting place of "Privacy"

    void start() override;

    Sequence Play_Btn();
    void Rateus();
    void MoreGames();
    void privacy();

    void checkLayout(std::vector<std::string>& problems) const;

private:
    Sequence entrance();
    void moveModel(std::string_view name, Vec3 to);
    void slideTo(std::string_view name, Object* marker, float delay);
    void openLink(const std::string& url);
    engine::ScopedConnection start_; ///< the pad's Start is Enter here
};

void registerMainMenu(engine::Registry& registry);

} // namespace game
