#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.hpp"

namespace studiotest {
namespace {

using spinetest::SpineFixture;

/// A panel the studio finds by path, missing from the scene: the press does
/// nothing else, and the miss is logged once, as a name lookup's is.
TEST(MakeupStudio, APanelMissingAtItsPathIsLoggedOnce) {
    SpineFixture f;
    f.load("Studio");
    f.frames(1);
    engine::Object* panel = f.e().findPath("/Canvas/NoVideo");
    ASSERT_NE(panel, nullptr);
    f.e().destroy(panel);
    f.ads.setRewardedAvailable(false);
    f.frames(1);
    f.log.takeNew();
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(f.e().click(f.e().findPath("/Canvas/MaskPanel/Mask_Gold/Lock")), "") << press;
        f.advance(1.3);
    }
    std::vector<std::string> misses;
    for (const std::string& line : f.log.takeNew())
        if (line.find("NoVideo") != std::string::npos) misses.push_back(line);
    EXPECT_EQ(misses, std::vector<std::string>{"MakeupStudio: no object at \"/Canvas/NoVideo\" in scene \"Studio\""});
}

} // namespace
} // namespace studiotest
