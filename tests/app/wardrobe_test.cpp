// The shipped wardrobe, read from the styling scenes as the game loads them:
// every panel holds twenty or more items along the free / gems / video
// pattern with prices that rise along it, and the rival's draws reach every
// item of every list.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/object.hpp"
#include "game/core/game_manager.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace app {
namespace {

using engine::Object;
using game::MakeupDressup_Script;

constexpr size_t kAtLeast = 20;
// The unlock form by position along a panel, repeating.
const char* const kPattern[] = {"Untagged", "Untagged", "buy", "reward", "buy",
                                "Untagged", "buy",      "reward", "buy", "reward"};

MakeupDressup_Script* loadStage(GameApp& game, const std::string& mode, const std::string& scene) {
    game::GameManager::Instance().ThemeName = mode;
    if (auto error = game.loadFirstScene(scene)) {
        ADD_FAILURE() << *error;
        return nullptr;
    }
    return game.engine().findBehaviour<MakeupDressup_Script>();
}

/// Every item panel of a styling scene: the ten of `mainselection` and, in
/// the first family's scene, the other two dress panels.
std::vector<Object*> panelsOf(const MakeupDressup_Script& c) {
    std::vector<Object*> out(c.mainselection.begin(), c.mainselection.end());
    Object* container = out.empty() || !out[0] ? nullptr : out[0]->parent();
    if (container && container->childCount() == 3) {
        out.push_back(container->child(1));
        out.push_back(container->child(2));
    }
    return out;
}

TEST(ShippedWardrobe, EveryPanelHoldsTwentyItemsAlongThePatternWithRisingPrices) {
    GameApp game(AppConfig{});
    for (const char* scene : {"Mode1", "Mode4", "Mode5"}) {
        SCOPED_TRACE(scene);
        MakeupDressup_Script* c = loadStage(game, scene, scene);
        ASSERT_NE(c, nullptr);
        const std::vector<Object*> panels = panelsOf(*c);
        EXPECT_EQ(panels.size(), std::string(scene) == "Mode1" ? 12u : 10u);
        for (Object* panel : panels) {
            ASSERT_NE(panel, nullptr);
            SCOPED_TRACE(panel->name());
            Object* items = panel->child(0);
            ASSERT_NE(items, nullptr);
            EXPECT_GE(items->childCount(), kAtLeast);
            int lastPrice = 0;
            for (size_t i = 0; i < items->childCount(); ++i) {
                Object* b = items->child(i);
                EXPECT_EQ(b->tag, kPattern[i % std::size(kPattern)]) << b->name();
                if (b->tag != "buy") continue;
                const int price = game::priceOf(b);
                EXPECT_GT(price, lastPrice) << b->name() << ": prices rise along the panel";
                lastPrice = price;
            }
            // The last items cost about what a few won contests pay.
            EXPECT_GE(lastPrice, 2000);
            EXPECT_LE(lastPrice, 5000);
        }
    }
}

struct Draw {
    void (MakeupDressup_Script::*op)();
    size_t child; ///< of `RandomCharacter`
    const std::vector<engine::Sprite> MakeupDressup_Script::*list;
};

TEST(ShippedWardrobe, TheRivalsDrawsReachEveryItemOfEveryList) {
    using T = MakeupDressup_Script;
    const Draw common[] = {
        {&T::Necklace_Random, 1, &T::NecklaceSprite},   {&T::Earring_Random, 2, &T::EaringSprite},
        {&T::Bag_Random, 3, &T::BagSprite},             {&T::Hair_Random, 4, &T::HairSprite},
        {&T::EyeShade_Random, 5, &T::EyeShadeSprite},   {&T::Lipstick_Random, 6, &T::LipstickSprite},
        {&T::Bangles_Random, 7, &T::BanglesSprite},     {&T::HeadNecklace_Random, 8, &T::HeadNecklaceSprite},
        {&T::NoseRing_Random, 9, &T::NoseRingSprite},
    };
    const std::map<std::string, Draw> dresses = {
        {"Mode1", {&T::Mode1_Random, 0, &T::Mode1Sprite}},
        {"Mode2", {&T::Mode2_Random, 0, &T::Mode2Sprite}},
        {"Mode3", {&T::Mode3_Random, 0, &T::Mode3Sprite}},
    };
    AppConfig config;
    config.seed = 11;
    GameApp game(config);
    for (const auto& [mode, dress] : dresses) {
        SCOPED_TRACE(mode);
        MakeupDressup_Script* c = loadStage(game, mode, "Mode1");
        ASSERT_NE(c, nullptr);
        std::vector<Draw> draws(std::begin(common), std::end(common));
        draws.push_back(dress);
        for (const Draw& d : draws) {
            const auto& list = c->*d.list;
            ASSERT_GE(list.size(), kAtLeast);
            std::set<engine::Sprite> seen;
            for (int n = 0; n < 600; ++n) {
                (c->*d.op)();
                seen.insert(c->RandomCharacter->child(d.child)->spriteRenderer()->sprite);
            }
            EXPECT_EQ(seen, std::set<engine::Sprite>(list.begin(), list.end())) << "child " << d.child;
        }
    }
}

} // namespace
} // namespace app
