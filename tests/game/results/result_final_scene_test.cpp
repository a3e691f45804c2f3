#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/game_fixture.hpp"
#include "game/results/owed_prizes.hpp"
#include "game/results/result_final_scene.hpp"

namespace {

using game::ResultFinal_Scene;

TEST(ResultScreen, NamesOfNineOrTenUnitsAreCut) {
    const struct { const char* name; const char* shown; } cases[] = {
        {"", ""},
        {"Mira", "Mira"},
        {"Alexandra", "Alexandr..."},      // 9
        {"Margaretta", "Margaret..."},     // 10
        {"Christabell", "Christabell"},    // 11
        {"Anaïs-Léa", "Anaïs-Lé..."},      // 9 units, two of them two bytes
        {"Zoë\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96", "Zoë\xF0\x9F\x92\x96\xF0\x9F\x92\x96..."}, // 3 + 3 pairs = 9 units
    };
    for (const auto& c : cases) EXPECT_EQ(ResultFinal_Scene::shortName(c.name), c.shown) << c.name;
}

TEST(ResultScreen, ThePlateShowsPrintableTextAndCutsLongNames) {
    const std::string mib(1 << 20, 'M');
    const struct { std::string stored; std::string shown; } cases[] = {
        {"Mira", "Mira"},
        {"Christabell", "Christabell"},          // 11: in full, as the rule has it
        {"Annabelle-Mae", "Annabell..."},         // 13: longer than the plate holds
        {"Alexandra", "Alexandr..."},            // 9: the rule's own cut
        {"Mi\nra\t\x1b[31m", "Mira[31m"},        // control characters dropped
        {"Ma\xffya\xc3", "Maya"},                 // broken UTF-8 dropped
        {"\xe2\x80\xa8Zo\xc2\x85\xc3\xab", "Zo\xc3\xab"}, // U+2028 and U+0085 are controls too
        {mib, std::string(8, 'M') + "..."},       // a 1 MiB name: a plate's worth
        {std::string(12, 'W'), std::string(12, 'W')},
        {"\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96",
         "\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96\xF0\x9F\x92\x96..."}, // 7 pairs = 14 units
    };
    for (const auto& c : cases) EXPECT_EQ(ResultFinal_Scene::plateName(c.stored), c.shown) << c.stored.substr(0, 40);
}

TEST(ResultScreen, ScoresParseOrReadAsZero) {
    const struct { const char* text; float value; } cases[] = {
        {"18", 18}, {"22.5", 22.5f}, {"-3", -3}, {"", 0}, {"abc", 0}, {"12abc", 0}, {"7 ", 7},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ResultFinal_Scene::parseScore(c.text), c.value) << c.text;
}

/// The real scene: with three keys the close opens the chest room.
class ResultFixture : public spinetest::SpineFixture {
public:
    ResultFixture() {
        prefs.setInt(game::keys::StartVal, 1);
        prefs.setInt(game::keys::KeyVal, 3);
        prefs.setInt(game::keys::GemsTotal, 100);
        gm().resetForTests();
        gm().Char1_Score = "20";
        gm().Char2_Score = "10";
        load("Result");
        frames(1);
        screen = e().findBehaviour<ResultFinal_Scene>();
    }
    ~ResultFixture() { gm().resetForTests(); }
    engine::Object* path(const char* p) { return e().findPath(p); }
    int chestReward(int chest) {
        return std::stoi(engine::textOf(engine::childOf(screen->TreasurePanel->child(size_t(chest)), 2))->text);
    }
    void openRoom() {
        advance(4.4);
        e().click(path("/WinObject/DiamondWin/Collect"));
        e().click(path("/WinObject/KeyWin/Collect"));
        advance(0.6);
        ASSERT_EQ(e().click(path("/WinObject/CloseBtn")), "");
        ASSERT_TRUE(screen->ChestRoomm->activeSelf());
    }
    ResultFinal_Scene* screen = nullptr;
};

TEST(ResultScreen, TheChestsShowEachRewardOnce) {
    ResultFixture f;
    ASSERT_NE(f.screen, nullptr);
    std::multiset<std::string> shown;
    for (size_t i = 0; i < f.screen->TreasurePanel->childCount(); ++i)
        shown.insert(engine::textOf(engine::childOf(f.screen->TreasurePanel->child(i), 2))->text);
    EXPECT_EQ(shown, (std::multiset<std::string>{"100", "200", "300", "350", "400", "450", "580", "650", "750"}));
}

TEST(ResultScreen, AChestPaysEvenWhenItsSoundsAreMissing) {
    ResultFixture f;
    f.openRoom();
    const int before = f.e().prefs().getInt(game::keys::GemsTotal);
    // A scene without its audio sources: every sound step finds nothing.
    while (f.screen->SoundsObject->childCount() > 0) f.e().destroy(f.screen->SoundsObject->child(0));
    f.frames(1);
    ASSERT_EQ(f.e().click(f.path("/ChestRoomm/TreasurePanel/Chest4/ChestBtn")), "");
    f.advance(3.7);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::GemsTotal), before + f.chestReward(3));
    EXPECT_EQ(f.screen->BoxNo, 1);
    EXPECT_EQ(engine::textOf(engine::childOf(f.screen->GemsBar, 1))->text, std::to_string(before + f.chestReward(3)));
}

TEST(ResultScreen, AChestWhoseRewardIsNotAnAmountPaysNothing) {
    // A chest's text is an amount like a price: a negative one must not take gems away.
    for (const char* text : {"-100", "12abc", ""}) {
        ResultFixture f;
        f.openRoom();
        const int before = f.e().prefs().getInt(game::keys::GemsTotal);
        engine::textOf(engine::childOf(f.screen->TreasurePanel->child(3), 2))->text = text;
        ASSERT_EQ(f.e().click(f.path("/ChestRoomm/TreasurePanel/Chest4/ChestBtn")), "");
        f.advance(3.7);
        EXPECT_EQ(f.e().prefs().getInt(game::keys::GemsTotal), before) << text;
        EXPECT_EQ(f.screen->BoxNo, 1) << text;
    }
}

TEST(ResultScreen, QuickPressesEachHideTheirOwnKey) {
    ResultFixture f;
    f.openRoom();
    engine::Object* keys = f.screen->KeysObject;
    for (const char* chest : {"Chest1", "Chest2", "Chest3"}) {
        ASSERT_EQ(f.e().click(f.path((std::string("/ChestRoomm/TreasurePanel/") + chest + "/ChestBtn").c_str())), "");
        f.advance(0.1);
    }
    // 0.5 s after the first press only its key is gone; each goes 0.47 s after its own press.
    f.advance(0.2);
    EXPECT_FALSE(keys->child(1)->activeSelf());
    EXPECT_TRUE(keys->child(2)->activeSelf());
    EXPECT_TRUE(keys->child(3)->activeSelf());
    f.advance(0.2);
    EXPECT_FALSE(keys->child(2)->activeSelf());
    EXPECT_FALSE(keys->child(3)->activeSelf());
    EXPECT_EQ(f.e().prefs().getInt(game::keys::KeyVal), 0);
    for (size_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(f.screen->KeyBar->child(slot)->activeSelf()) << slot;
        EXPECT_TRUE(f.screen->KeyBar->child(slot + 3)->activeSelf()) << slot;
    }
    f.advance(3.5);
    EXPECT_EQ(f.screen->BoxNo, 3);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::GemsTotal),
              100 + f.screen->GemsNo + f.chestReward(0) + f.chestReward(1) + f.chestReward(2));
}

/// What a run that stops after this frame leaves in the store, started again.
int32_t gemsAtNextStart(const engine::Prefs& now, engine::Log& log, int32_t* keys = nullptr) {
    auto backend = std::make_unique<engine::MemoryPrefsBackend>();
    backend->stored = now.all();
    engine::Prefs next(std::move(backend), &log);
    game::owed_prizes::settle(next, &log);
    if (keys) *keys = next.getInt(game::keys::KeyVal);
    EXPECT_EQ(next.getInt(game::keys::ChestGemsOwed), 0);
    return next.getInt(game::keys::GemsTotal);
}

TEST(ResultScreen, AChestsKeyAndPrizeAreKeptTogetherWhenTheGameStopsMidOpening) {
    ResultFixture f;
    f.openRoom();
    const int before = f.e().prefs().getInt(game::keys::GemsTotal);
    const int prize = f.chestReward(4);
    ASSERT_EQ(f.e().click(f.path("/ChestRoomm/TreasurePanel/Chest5/ChestBtn")), "");
    f.frames(1);
    // The key is spent at the press and the gems come later, as on screen ...
    EXPECT_EQ(f.e().prefs().getInt(game::keys::KeyVal), 2);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::GemsTotal), before);
    // ... but a game stopped at any moment in between gets the prize at its next start.
    for (int second = 0; second <= 3; ++second) {
        SCOPED_TRACE("stopped " + std::to_string(second) + " s after the press");
        if (second > 0) f.advance(1.0);
        ASSERT_EQ(f.screen->BoxNo, 0);
        int32_t keys = -1;
        EXPECT_EQ(gemsAtNextStart(f.e().prefs(), f.log, &keys), before + prize);
        EXPECT_EQ(keys, 2);
    }
    const auto lines = f.log.takeNew();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find("paid " + std::to_string(prize) + " gems owed") != std::string::npos;
    }));
    // Paid on screen (3.1 s after the press), the prize is owed no more: it is never paid twice.
    f.advance(0.5);
    ASSERT_EQ(f.screen->BoxNo, 1);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::GemsTotal), before + prize);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::ChestGemsOwed), 0);
    EXPECT_EQ(gemsAtNextStart(f.e().prefs(), f.log), before + prize);
}

TEST(ResultScreen, QuickChestsOweEachPrizeUntilItLands) {
    ResultFixture f;
    f.openRoom();
    const int before = f.e().prefs().getInt(game::keys::GemsTotal);
    ASSERT_EQ(f.e().click(f.path("/ChestRoomm/TreasurePanel/Chest1/ChestBtn")), "");
    f.advance(0.2);
    ASSERT_EQ(f.e().click(f.path("/ChestRoomm/TreasurePanel/Chest2/ChestBtn")), "");
    f.frames(1);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::ChestGemsOwed), f.chestReward(0) + f.chestReward(1));
    // The first has landed, the second not yet.
    for (int frame = 0; frame < 600 && f.screen->BoxNo == 0; ++frame) f.frames(1);
    ASSERT_EQ(f.screen->BoxNo, 1);
    EXPECT_EQ(f.e().prefs().getInt(game::keys::ChestGemsOwed), f.chestReward(1));
    EXPECT_EQ(gemsAtNextStart(f.e().prefs(), f.log), before + f.chestReward(0) + f.chestReward(1));
}

TEST(ResultScreen, TooShortARewardListStillEndsTheRoom) {
    // Two rewards for nine chests: seven chests are hidden, and the room ends
    // with its second payment instead of waiting for a third that cannot come.
    spinetest::SpineFixture f;
    f.prefs.setInt(game::keys::StartVal, 1);
    f.prefs.setInt(game::keys::KeyVal, 3);
    f.gm().resetForTests();
    f.gm().Char1_Score = "20";
    f.gm().Char2_Score = "10";
    f.load("Result");
    auto* screen = f.e().findBehaviour<ResultFinal_Scene>();
    ASSERT_NE(screen, nullptr);
    screen->RewardList = {"100", "200"};
    f.frames(1);
    f.advance(4.4);
    f.e().click(f.e().findPath("/WinObject/DiamondWin/Collect"));
    f.e().click(f.e().findPath("/WinObject/KeyWin/Collect"));
    f.advance(0.6);
    ASSERT_EQ(f.e().click(f.e().findPath("/WinObject/CloseBtn")), "");
    size_t shown = 0;
    for (size_t i = 0; i < screen->TreasurePanel->childCount(); ++i) shown += screen->TreasurePanel->child(i)->activeSelf();
    EXPECT_EQ(shown, 2u);
    EXPECT_EQ(engine::textOf(screen->ChestHint)->text, "Tap two chests");
    ASSERT_EQ(f.e().click(f.e().findPath("/ChestRoomm/TreasurePanel/Chest1/ChestBtn")), "");
    ASSERT_EQ(f.e().click(f.e().findPath("/ChestRoomm/TreasurePanel/Chest2/ChestBtn")), "");
    EXPECT_EQ(engine::textOf(screen->ChestHint)->text, "All the chests are open");
    f.advance(5);
    EXPECT_EQ(screen->BoxNo, 2);
    // The arrow has come in: the back button takes it, and home follows.
    EXPECT_EQ(f.e().pressBack().control, screen->Arrow);
    EXPECT_TRUE(screen->Home_btn->activeSelf());
    f.gm().resetForTests();
}

} // namespace

namespace {

TEST(ResultScreen, TheLayoutCheckNamesWhatIsBroken) {
    spinetest::SpineFixture f;
    f.load("Result");
    auto* screen = f.e().findBehaviour<ResultFinal_Scene>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> problems;
    screen->checkLayout(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    f.e().destroy(screen->SoundsObject->child(12));
    screen->SoundsObject->child(2)->setName("KeySound2"); // a list out of order plays the wrong sounds
    f.e().destroy(screen->TreasurePanel->child(4)->child(0)->child(5)); // chest 5's keyhole
    if (auto* an = screen->WinScrAniamtor->animator()) an->enabled = true;
    screen->RewardList.resize(8); // one chest without a reward
    f.frames(1);
    problems.clear();
    screen->checkLayout(problems);
    auto has = [&](const std::string& part) {
        for (auto& p : problems) if (p.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("SoundsObject needs 13 children")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("SoundsObject child 2 must be \"KeySound\", not \"KeySound2\"")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("chest 4: its button needs children 0 to 5")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("WinScrAniamtor needs an animator that starts disabled")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("RewardList has 8 rewards for 9 chests: every chest needs one")) << ::testing::PrintToString(problems);
}

} // namespace
