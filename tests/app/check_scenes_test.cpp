/*
 * Runs the scene check over the shipped scenes and over small folders written for one test each,
 * and compares the faults with exact texts. The shipped scenes must give none, which makes them a
 * base: some tests change a single thing in one of them and expect a single fault. Others write a
 * scene by hand, with correct objects next to faulty ones, to show what is left alone. Most go
 * through checkScenes and read its list; one uses runCheckScenes to see the printed report and the
 * return code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/check_scenes.hpp"
#include "app/game_app.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "game/register.hpp"
#include "support/probe.hpp"

namespace app {
namespace {

/// A folder with its own scenes and the shipped art and prefabs; removed at the end.
struct SceneDir {
    std::filesystem::path dir;
    // The tag and the process id keep folders of different tests and of test programs running side
    // by side apart. The scenes folder is real and starts empty, so a check sees just what write()
    // puts there, while the other folders are links to the shipped ones.
    explicit SceneDir(const std::string& tag)
        : dir(std::filesystem::temp_directory_path() / ("runway-check-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        const std::filesystem::path assets = GameApp::defaultAssetsDir();
        for (const char* sub : {"art", "prefabs", "resources", "sounds"})
            std::filesystem::create_directory_symlink(assets / sub, dir / sub);
    }
    // remove_all deletes the links themselves and does not follow them, so the shipped assets stay
    // in place.
    ~SceneDir() { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / "scenes" / name) << text; }
    std::string file(const std::string& name) const { return (dir / "scenes" / name).string(); }
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Looks objects up by name: one name everywhere, one with a fallback, one only in the scene "Other".
struct Seeker : engine::Behaviour {};

TEST(CheckScenes, EveryShippedSceneIsClean) {
    GameApp game(AppConfig{});
    const SceneCheck r = checkScenes(game.registry(), game.resources());
    // A folder in which no scene was found would have no faults either, so at least one has to be
    // counted.
    EXPECT_GE(r.scenes, 1u);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST(CheckScenes, ReportsEveryFaultWithFileAndObject) {
    const auto dir = std::filesystem::temp_directory_path() / ("runway-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / "scenes" / name) << text; };
    // Cut off in the middle of the array, so the parser must fail. The file still counts as one of
    // the 3 scenes in the closing line.
    write("Broken.json", "{ \"objects\": [ ");
    // Two faults in one behaviour: target is left out, and slots[0] points at an object that
    // exists but has no child.
    write("Layout.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "P", "behaviours": [ { "type": "Probe", "fields": { "slots": ["/Root/Empty"] } } ] },
        { "name": "Empty" } ] } ] })");
    // The counterpart without faults: target is set, and the slot's first child T carries a text.
    // It adds to the scene count and to nothing else.
    write("Fine.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "P", "behaviours": [ { "type": "Probe", "fields": { "target": "/Root", "slots": ["/Root/S"] } } ] },
        { "name": "S", "children": [ { "name": "T", "text": { "text": "x" } } ] } ] } ] })");

    engine::Registry registry;
    game::registerGame(registry);
    // Probe is not part of the game's own registration, so it is added here for the scenes above
    // to use it.
    testsupport::registerProbe(registry);
    engine::Resources resources(dir);
    std::ostringstream out;
    EXPECT_EQ(runCheckScenes(registry, resources, out), 1);
    const std::string layout = (dir / "scenes" / "Layout.json").string();
    const std::string broken = (dir / "scenes" / "Broken.json").string();
    std::istringstream lines(out.str());
    std::vector<std::string> got;
    for (std::string l; std::getline(lines, l);) got.push_back(l);
    ASSERT_EQ(got.size(), 4u) << out.str();
    // Compared by its beginning, since the parser's own details may follow; the lines after it are
    // compared whole.
    EXPECT_EQ(got[0].rfind(broken + ": not valid JSON", 0), 0u) << got[0];
    EXPECT_EQ(got[1], layout + ": /Root/P: Probe: target is not set");
    EXPECT_EQ(got[2], layout + ": /Root/P: Probe: slots[0] (/Root/Empty) needs a first child with a text");
    EXPECT_EQ(got[3], "check-scenes: 3 scenes in " + (dir / "scenes").string() + ", 3 faults");
    std::filesystem::remove_all(dir);
}

TEST(CheckScenes, ReportsEveryNameABehaviourLooksUpThatTheSceneLacks) {
    SceneDir d("needs");
    // Here lacks A, which is the one fault. B2 satisfies the choice of B1 or B2 even though it is
    // inactive, and C is not asked for because that need applies to the scene Other.
    d.write("Here.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "S", "behaviours": [ { "type": "Seeker" } ] }, { "name": "B2", "active": false } ] } ] })");
    // Other has A and B1, so what remains is C, needed in this scene alone.
    d.write("Other.json", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "S", "behaviours": [ { "type": "Seeker" } ] }, { "name": "A" }, { "name": "B1" } ] } ] })");
    engine::Registry registry;
    registry.type<Seeker>("Seeker").needs({"A"}).needsOneOf({"B1", "B2"}).needsIn({"Other"}, {"C"});
    engine::Resources resources(d.dir);
    const SceneCheck r = checkScenes(registry, resources);
    EXPECT_EQ(r.scenes, 2u);
    EXPECT_EQ(r.faults, (std::vector<std::string>{
                            d.file("Here.json") + ": /Root/S: Seeker: looks up \"A\", which the scene lacks",
                            d.file("Other.json") + ": /Root/S: Seeker: looks up \"C\", which the scene lacks",
                        }));
}

/// A shipped scene with one object renamed: check-scenes reports exactly the
/// one lookup that now misses, by name or by path.
TEST(CheckScenes, AShippedSceneWithALookedUpObjectRenamedIsReported) {
    const struct {
        const char* scene;
        const char* object;
        const char* fault;
    } cases[] = {
        {"Mode1", "StarMoveChar1", ": MakeupDressup_Script: looks up \"StarMoveChar1\", which the scene lacks"},
        {"Studio", "NoVideo", ": MakeupStudio: looks up \"/Canvas/NoVideo\", which the scene lacks"},
        {"Studio", "NotEnoughGems", ": MakeupStudio: looks up \"/Canvas/NotEnoughGems\", which the scene lacks"},
    };
    GameApp game(AppConfig{});
    for (const auto& c : cases) {
        SceneDir d(std::string("renamed-") + c.object);
        const std::string file = std::string(c.scene) + ".json";
        std::string text = readFile(GameApp::defaultAssetsDir() / "scenes" / file);
        // The closing quote is part of the search, so a longer name that merely begins the same
        // way is not hit.
        const std::string from = std::string("\"name\": \"") + c.object + "\"";
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << c.object;
        text.replace(at, from.size(), std::string("\"name\": \"") + c.object + "Renamed\"");
        d.write(file, text);

        engine::Resources resources(d.dir);
        const SceneCheck r = checkScenes(game.registry(), resources);
        // The folder holds this scene alone, so a second fault would mean that the renaming broke
        // more than the one lookup. ASSERT also guards the access to faults[0] below.
        ASSERT_EQ(r.faults.size(), 1u) << c.object << ": " << ::testing::PrintToString(r.faults);
        const std::string& f = r.faults[0];
        EXPECT_EQ(f.rfind(d.file(file) + ": /", 0), 0u) << f;
        // The path of the object doing the lookup stands between the file name and this text and
        // is not pinned, so the message is searched for instead of compared whole.
        EXPECT_NE(f.find(c.fault), std::string::npos) << f;
    }
}

TEST(CheckScenes, AChestRoomWithFewerRewardsThanChestsIsRefused) {
    // Chests without a reward are hidden, and a room of two could never take
    // three keys: the check says so instead of "no faults".
    SceneDir d("rewards");
    std::string text = readFile(GameApp::defaultAssetsDir() / "scenes" / "Result.json");
    // The line break and the indentation must match the shipped Result.json. If that file is laid
    // out differently, the search fails at the ASSERT below, before anything is checked.
    const std::string from = "\"type\": \"ResultFinal_Scene\",\n     \"fields\": {";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    // Inserted straight after the opening brace. The comma at the end needs another field behind
    // it for the file to stay valid JSON.
    text.insert(at + from.size(), "\n      \"RewardList\": [\"100\", \"200\"],");
    d.write("Result.json", text);

    GameApp game(AppConfig{});
    engine::Resources resources(d.dir);
    const SceneCheck r = checkScenes(game.registry(), resources);
    ASSERT_EQ(r.faults.size(), 1u) << (r.faults.empty() ? "" : r.faults[0]);
    EXPECT_NE(r.faults[0].find("RewardList has 2 rewards for 9 chests: every chest needs one"), std::string::npos) << r.faults[0];
}

TEST(CheckScenes, ControlsOffThePictureAndOverlapsInTheTopBarAreReported) {
    // Canvas pixels: the picture is 1080 x 1920 about the centre.
    SceneDir d("layout");
    // The picture reaches from -540 to 540 across and from -960 to 960 up. Hangs ends at -920 - 62
    // = -982, 22 px outside. Jar ends exactly at -960 and passes, but its Badge sits at -952 and
    // ends at -983, 23 px outside. Parked begins at 1138, wholly outside, and is not reported.
    d.write("Screen.json", R"({ "objects": [ { "name": "Canvas", "canvas": {}, "children": [
        { "name": "Hangs", "pos": [0, -920], "image": { "sprite": "Btn_Round" }, "rect": { "size": [124, 124] },
          "button": {} },
        { "name": "Jar", "pos": [300, -860], "image": { "sprite": "Btn_Round" }, "rect": { "size": [200, 200] },
          "button": {}, "children": [
            { "name": "Badge", "pos": [0, -92], "image": { "sprite": "Btn_Round" }, "rect": { "size": [120, 62] } } ] },
        { "name": "Parked", "pos": [1200, 0], "image": { "sprite": "Btn_Round" }, "rect": { "size": [124, 124] },
          "button": {} },
        { "name": "Inside", "pos": [-300, 0], "image": { "sprite": "Btn_Round" }, "rect": { "size": [124, 124] },
          "button": {} },
        { "name": "KeyBar", "pos": [-360, 860], "image": { "sprite": "Btn_Round" }, "rect": { "size": [260, 80] } },
        { "name": "Ribbon", "pos": [0, 840], "image": { "sprite": "Btn_Round" }, "rect": { "size": [600, 140] } },
        { "name": "GemPlate", "pos": [380, 860], "image": { "sprite": "Btn_Round" }, "rect": { "size": [240, 80] },
          "children": [ { "name": "Gem", "image": { "sprite": "Btn_Round" }, "rect": { "size": [60, 60] } } ] },
        { "name": "GemOnPlate", "pos": [460, 860], "image": { "sprite": "Btn_Round" }, "rect": { "size": [60, 60] } }
      ] } ] })");

    GameApp game(AppConfig{});
    engine::Resources resources(d.dir);
    const SceneCheck r = checkScenes(game.registry(), resources);
    std::vector<std::string> got;
    // Cuts off the file name and the ": " behind it, which leaves the object path and the message.
    for (const auto& f : r.faults) got.push_back(f.substr(d.file("Screen.json").size() + 2));
    // Ribbon spans -300 to 300 across and KeyBar ends at -230, so they share 70 px; GemPlate
    // starts at 260 and shares 40 px. Both plates are 80 high and lie within Ribbon's height. Gem,
    // a child of its plate, and GemOnPlate, which lies wholly on it, give no fault.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "/Canvas/Hangs: a control runs 22 px off the picture",
                       "/Canvas/Jar/Badge: a visual on a control runs 23 px off the picture",
                       "/Canvas/Ribbon: overlaps /Canvas/KeyBar in the top bar (70 x 80 px)",
                       "/Canvas/GemPlate: overlaps /Canvas/Ribbon in the top bar (40 x 80 px)",
                   }))
        << ::testing::PrintToString(got);
}

} // namespace
} // namespace app
