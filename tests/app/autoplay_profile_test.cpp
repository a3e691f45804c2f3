#include <gtest/gtest.h>

#include <string>

#include "autoplay_fixture.hpp"
#include "engine/engine.hpp"

namespace app {
namespace {

/// The menu's profile offer shows on the first start only: the player follows
/// it before its first studio visit takes it away from the menu. After every
/// tenth contest it comes back to the profile once the studio is done.
TEST(AutoplayProfile, TheOfferFirstThenAVisitEveryTenContests) {
    AppConfig c;
    c.seed = 3;
    const PlayedGame out = playGame(c, 21);
    ASSERT_EQ(out.exitCode, 0) << out.text;
    const std::string& t = out.text;
    const size_t name = t.find("autoplay: profile: name ");
    ASSERT_NE(name, std::string::npos) << t;
    EXPECT_LT(name, t.find("studio: mix="));
    EXPECT_EQ(t.find("autoplay: profile: name ", name + 1), std::string::npos) << "the name is typed once";
    for (int at : {10, 20}) {
        const size_t visit = t.find("autoplay: profile: visit after contest " + std::to_string(at) + "\n");
        ASSERT_NE(visit, std::string::npos) << at << "\n" << t;
        EXPECT_LT(t.find("contest: " + std::to_string(at) + " "), t.rfind("studio: mix=", visit));
        EXPECT_LT(visit, t.find("contest: " + std::to_string(at + 1) + " "));
    }
    EXPECT_EQ(t.find("profile: visit after contest 21"), std::string::npos);
}

} // namespace
} // namespace app
