/*
 * Runs the theme wheel in its shipped scene, from the draw of a tile through the border's run to
 * the start control that turns the chosen theme into a game mode. The draw goes to the store as
 * LevelNo, the resting place is matched against the tile table by position, and ThemeStart maps
 * the theme word held in GameManager to a mode. The two behaviours sit on the same object, and
 * tests edit their tables in place before starting a run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_fixture.hpp"
#include "game/core/keys.hpp"
#include "game/prematch/theme_wheel/select_theme_script.hpp"
#include "game/prematch/theme_wheel/theme_start.hpp"

namespace {

/// The shipped wheel scene at a 0.01 s step, so that the run's waits fall on whole frames.
class Wheel : public gametest::GameFixture {
public:
    explicit Wheel(uint64_t seed = 1) : GameFixture({RUNWAY_ASSETS_DIR, &game::registerGame, seed, 0.01f}) {
        load("ThemeSelection");
        frames(1);
    }
    game::SelectTheme_Script& wheel() { return *find("WheelController")->behaviour<game::SelectTheme_Script>(); }
    game::ThemeStart& start() { return *find("WheelController")->behaviour<game::ThemeStart>(); }
    engine::Object* border() { return e().findPath("/Themeobject/#6"); }
    // Searches everything logged since the fixture was made, so messages from loading the scene
    // count as well.
    bool logged(std::string_view part) {
        for (const auto& l : log.all()) if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool marked(size_t tile) { return e().findPath("/Themeobject/#" + std::to_string(tile) + "/#2")->activeSelf(); }
};

TEST(ThemeWheel, TheDrawNeverRepeatsTheLastTile) {
    // "LevelNo" missing reads 0, so 0 is never drawn either.
    Wheel f;
    for (int last : {2, -1}) {
        std::set<int> drawn;
        for (int draw = 0; draw < 300; ++draw) {
            // RandomLevel_fun stores its draw in LevelNo, so the previous value is put back before
            // every draw to keep excluding the same tile.
            if (last >= 0) f.prefs.setInt(game::keys::LevelNo, last);
            else f.prefs.deleteKey(game::keys::LevelNo);
            f.wheel().RandomLevel_fun();
            const int level = f.prefs.getInt(game::keys::LevelNo);
            EXPECT_NE(level, last < 0 ? 0 : last);
            EXPECT_GE(level, 0);
            EXPECT_LT(level, 6);
            drawn.insert(level);
        }
        EXPECT_EQ(drawn.size(), 5u) << "every other tile comes up, last " << last;
    }
}

TEST(ThemeWheel, TilesMatchWithinTheSquaredTolerance) {
    const auto tiles = game::themeTiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (size_t t = 0; t < tiles.size(); ++t) EXPECT_EQ(game::themeTileAt(tiles[t].borderAt), t);
    // The tolerance applies to the squared distance: an offset of 5e-6 gives 2.5e-11 and matches,
    // while 2e-5 gives 4e-10 and does not.
    struct Case { engine::Vec3 at; std::optional<size_t> tile; };
    const Case cases[] = {
        {{0.02f, 1.56f, 0.001f}, std::nullopt},   // the z difference alone exceeds it
        {{0.02f + 5e-6f, 1.56f, 0}, 1},           // a tween that ends a hair off still matches
        {{0.02f + 2e-5f, 1.56f, 0}, std::nullopt},
        {{-3.46f, -3.34f, 0}, 3},
        {{-3.47f, -3.34f, 0}, std::nullopt},
        {{0, 0, 0}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::themeTileAt(c.at), c.tile) << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(ThemeWheel, AStopOffTheTableWritesNoThemeButStillBringsTheStartControl) {
    // The expected tile rests on the seed and on how many random numbers are taken before the run,
    // so an added draw elsewhere can call for another seed.
    Wheel f(18); // draws L = 3 with "LevelNo" missing
    f.gm().ThemeName = "Mode2";
    // Border_Pos is a flat list of x and y pairs, so stop 3 has its x at index 6.
    f.wheel().Border_Pos[6] = 0.5f; // stop 3 is on no tile
    f.wheel().Boarder_fun();
    f.advance(6);
    EXPECT_EQ(f.prefs.getInt(game::keys::LevelNo), 3);
    EXPECT_FLOAT_EQ(f.border()->localPosition().x, 0.5f);
    EXPECT_EQ(f.gm().ThemeName, "Mode2");
    for (size_t t = 0; t < 6; ++t) EXPECT_FALSE(f.marked(t)) << "tile " << t;
    engine::Object* startBtn = f.e().findPath("/SelectionObject/StartBtn");
    EXPECT_TRUE(startBtn->activeSelf());
    EXPECT_TRUE(startBtn->button()->enabled);
    EXPECT_TRUE(f.logged("rests on no theme tile"));
}

TEST(ThemeWheel, AShortStopListSkipsTheStopsItLacks) {
    Wheel f(2); // draws L = 5
    f.wheel().Border_Pos.resize(8); // stops 0 to 3 only
    f.wheel().Boarder_fun();
    // The run keeps its length (0.1 + 0.17 x 25 + 0.15 s) and the border rests on the last stop it has.
    f.advance(4.49);
    EXPECT_FALSE(f.e().findPath("/Themeobject/#7")->spriteRenderer()->enabled);
    f.advance(0.01);
    EXPECT_TRUE(f.e().findPath("/Themeobject/#7")->spriteRenderer()->enabled);
    // The stored draw stays 5 although the border stopped on tile 3.
    EXPECT_EQ(f.prefs.getInt(game::keys::LevelNo), 5);
    EXPECT_EQ(game::themeTileAt(f.border()->localPosition()), 3u);
}

TEST(ThemeStart, TheThemeWordPlaysAsItsMode) {
    Wheel f;
    struct Case { const char* theme; const char* mode; };
    const Case cases[] = {
        {"Wedding", "Mode1"}, {"Hippie", "Mode2"}, {"PartyMonster", "Mode3"}, {"GymBunny", "Mode4"},
        {"BusyBee", "Mode4"}, {"CoffeeParty", "Mode5"},
        {"Mode3", "Mode3"},   // no theme word: a valid mode stays
        {"", "Mode1"}, {"Mode6", "Mode1"}, {"wedding", "Mode1"}, // else the first mode
    };
    for (const auto& c : cases) EXPECT_EQ(f.start().modeFor(c.theme), c.mode) << c.theme;
}

TEST(ThemeStart, ARowWithABadModeIsSkipped) {
    Wheel f;
    f.start().Modes[0] = "Mode9"; // "Wedding"
    // "Mode1" is also what the intact row gives, so it is the log line below that shows the row
    // was skipped and the fallback used.
    EXPECT_EQ(f.start().modeFor("Wedding"), "Mode1");
    EXPECT_TRUE(f.logged("\"Mode9\" for theme \"Wedding\" is not a mode"));
    f.gm().ThemeName = "Hippie";
    f.start().startContest();
    EXPECT_EQ(f.gm().ThemeName, "Mode2");
    // startContest() changes ThemeName at once, but the new scene is looked for after one more
    // frame.
    f.frames(1);
    EXPECT_EQ(f.e().scene()->name(), "Title");
}

TEST(ThemeStart, TheLayoutCheckNamesEveryFaultOfTheTable) {
    Wheel f;
    std::vector<std::string> problems;
    f.start().checkLayout(problems);
    // The message is evaluated on failure only, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    f.start().Themes = {"Wedding", "Hippie", "Hippie", "Disco", "BusyBee", "CoffeeParty"};
    f.start().Modes = {"Mode1", "Mode1", "Mode2", "Mode7", "Mode3", "Mode3", "Mode4"};
    problems.clear();
    f.start().checkLayout(problems);
    const std::vector<std::string> expected = {
        "Themes and Modes differ in length (6 and 7)",
        "theme \"Hippie\" is listed 2 times",
        "theme \"GymBunny\" has no mode",
        "theme \"PartyMonster\" has no mode",
        "\"Disco\" is not a theme of the wheel",
        "\"Mode7\" is not a mode",
        "no theme plays as \"Mode5\"",
    };
    // Compares the whole list, so the order of the checks and their wording are fixed here as
    // well.
    EXPECT_EQ(problems, expected);
}

} // namespace
