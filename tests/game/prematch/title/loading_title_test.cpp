/*
 * Checks the title screen handlers that start a whole group of tweens by id. Each round builds a
 * scene where one id of the group has no tween, calls the handler once and expects the remaining
 * targets to reach their end position.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game_fixture.hpp"
#include "game/prematch/title/loading_title.hpp"

namespace {

/// Each id of a group is played by a call of its own: an id the scene lacks
/// does not keep the others from playing.
TEST(LoadingTitle, EveryIdOfAGroupPlaysOnItsOwn) {
    struct Case { void (game::LoadingTitle::*handler)(); std::span<const std::string_view> ids; };
    const Case cases[] = {{&game::LoadingTitle::BarStart_Btn, game::titleStarIds()},
                          {&game::LoadingTitle::BrushesFun2, game::titleToolIds()}};
    for (const auto& c : cases) {
        for (size_t missing = 0; missing < c.ids.size(); ++missing) {
            spinetest::SpineFixture f;
            f.e().newScene("TitleTest");
            std::vector<engine::Object*> targets;
            for (size_t k = 0; k < c.ids.size(); ++k) {
                engine::Object* o = f.e().create("Target" + std::to_string(k));
                targets.push_back(o);
                // The tweens wait paused, so a target can only leave x 0 if the handler plays its
                // id. The target at index missing gets no tween and must stay at 0.
                if (k != missing) f.e().tweens().to(o, engine::TweenProp::LocalX, 2.f, 0.1f).id(c.ids[k]).paused(true);
            }
            auto* title = f.e().addBehaviour<game::LoadingTitle>(f.e().create("TitleController"));
            f.frames(2);
            for (engine::Object* o : targets) EXPECT_FLOAT_EQ(o->localPosition().x, 0);
            (title->*c.handler)();
            // 0.2 s outlasts the 0.1 s tweens, so the targets are compared at their end value.
            f.advance(0.2);
            for (size_t k = 0; k < targets.size(); ++k)
                EXPECT_FLOAT_EQ(targets[k]->localPosition().x, k == missing ? 0.f : 2.f) << c.ids[k] << ", missing " << c.ids[missing];
        }
    }
}

} // namespace
