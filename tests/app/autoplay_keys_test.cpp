// The built-in player with the keyboard alone (--keys): whole contests through
// every screen, the same contests as with taps, every line adding up; and a
// control the keys cannot reach is not pressed.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_keys.hpp"
#include "autoplay_fixture.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace app {
namespace {

struct KeysOnly {
    explicit KeysOnly(bool on) { setAutoplayKeys(on); }
    ~KeysOnly() { setAutoplayKeys(false); }
};

PlayedGame play(bool keys, int contests) {
    KeysOnly k(keys);
    AppConfig c;
    c.seed = 5;
    return playGame(c, contests);
}

/// The lines about contests, claims and gifts; the summary without its time.
std::vector<std::string> contestLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("summary:", 0) == 0) line = line.substr(0, line.find(" time="));
        if (line.rfind("contest:", 0) == 0 || line.rfind("task:", 0) == 0 || line.rfind("gift:", 0) == 0 ||
            line.rfind("summary:", 0) == 0)
            out.push_back(line);
    }
    return out;
}

TEST(AutoplayKeys, PlaysTheSameWholeContestsAsTapsThroughEveryScreenAndTheLinesAddUp) {
    const PlayedGame keys = play(true, 12);
    ASSERT_EQ(keys.exitCode, 0) << keys.text;
    const PlayedGame taps = play(false, 12);
    ASSERT_EQ(taps.exitCode, 0) << taps.text;
    EXPECT_EQ(contestLines(keys.text), contestLines(taps.text));

    // Every screen: the profile, the studio, the wheel, tasks, chests.
    for (const char* seen : {"autoplay: profile: name ", "autoplay: profile: visit after contest 10", "studio: mix=done",
                             "via=wheel", "task: day=", "contest: 12 "})
        EXPECT_NE(keys.text.find(seen), std::string::npos) << seen << "\n" << keys.text;
    EXPECT_TRUE(std::regex_search(keys.text, std::regex("chests=[1-9]"))) << "no chest room opened";
    EXPECT_TRUE(std::regex_search(keys.text, std::regex("studio: mix=done masks=[1-9]"))) << "no mask painted";

    // gems=A->B spent=S then rewards: A - S + rewards = B, and each line starts where the last ended.
    const std::regex contest("gems=(\\d+)->(\\d+) spent=(\\d+)((?: \\w+=\\d+)*)");
    const std::regex reward(" \\w+=(\\d+)");
    long last = -1;
    for (const std::string& line : contestLines(keys.text)) {
        std::smatch m;
        if (line.rfind("contest:", 0) != 0 || !std::regex_search(line, m, contest)) continue;
        const long a = std::stol(m[1]), b = std::stol(m[2]), s = std::stol(m[3]);
        long sum = a - s;
        const std::string rewards = m[4];
        for (std::sregex_iterator it(rewards.begin(), rewards.end(), reward), end; it != end; ++it) sum += std::stol((*it)[1]);
        EXPECT_EQ(sum, b) << line;
        if (last >= 0) EXPECT_EQ(a, last) << line;
        last = b;
    }
    EXPECT_GT(last, 0);
}

TEST(AutoplayKeys, AControlTheKeysCannotReachIsNotPressed) {
    KeysOnly k(true);
    GameApp game(AppConfig{});
    engine::Engine& e = game.engine();
    e.prefs().setInt(game::keys::WelcomeGift, 1); // its welcome gift had: no panel over the menu
    ASSERT_FALSE(game.loadFirstScene("MainMenu"));
    for (int i = 0; i < 300; ++i) game.step(); // the entrance is over
    engine::Object* play = e.findPath("/Canvas/Play");
    ASSERT_TRUE(play);
    const engine::Vec3 at = play->localPosition();
    play->setLocalPosition({2000, at.y, at.z}); // parked beside the screen: a tap could not press it
    EXPECT_FALSE(press(e, play).empty());
    EXPECT_NE(e.selected(), play);
    play->setLocalPosition(at);
    EXPECT_EQ(press(e, play), "");
    EXPECT_EQ(e.selected(), play);
    EXPECT_EQ(e.focus(), play);
    EXPECT_TRUE(e.focusShown()) << "pressed with the keys, the ring shows";
}

} // namespace
} // namespace app
