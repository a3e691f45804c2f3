// The back key's layout check, and the menu's Play button above its models.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drawlist.hpp"
#include "game/core/back_key.hpp"
#include "game/game_fixture.hpp"

namespace {

// Runs the check of each behaviour type that has one and gathers the messages in the order of the
// behaviours, so an empty result means no complaint.
std::vector<std::string> problemsOf(engine::Object* o) {
    std::vector<std::string> problems;
    for (const auto& b : o->behaviours())
        if (b->type() && b->type()->check) b->type()->check(*b, problems);
    return problems;
}

TEST(BackKey, ItsCheckNamesAControlWithoutAButtonAndAKeyWithNothingToPress) {
    spinetest::SpineFixture f;
    engine::Scene& s = f.e().newScene("Back");
    engine::Object* key = s.create("BackKey");
    auto* back = f.e().addBehaviour<game::BackKey>(key);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(problemsOf(key), (std::vector<std::string>{"nothing to press: no controls and no button of its own"}));

    key->add<engine::Button>(); // a back action with no control on screen
    EXPECT_TRUE(problemsOf(key).empty());

    engine::Object* label = s.create("Label");
    // Once controls are listed, each is judged by itself: the key's own button, added above, does
    // not excuse a label without one or an empty entry. The messages count from 0.
    back->controls = {label, nullptr};
    EXPECT_EQ(problemsOf(key), (std::vector<std::string>{"controls 0 (\"Label\") has no button", "controls 1 is not set"}));
}

TEST(MainMenu, PlayDrawsAboveEveryModelAndTakesThePressAtItsCentre) {
    spinetest::SpineFixture f;
    f.prefs.setInt("WelcomeGift", 1); // a returning player: no first start's gift over the menu
    f.load("MainMenu");
    f.advance(2.5); // the entrance has grown Play
    std::vector<engine::DrawItem> list;
    // The list is in drawing order, so a higher index lies on top. Both scenes go in because both
    // are on screen.
    engine::buildDrawList({f.e().scene(), &f.e().persistentScene()}, list);
    // Gives the place of the first item drawn for an object of that name, or -1. The -1 must be
    // ruled out before comparing, since it would pass as below Play.
    auto indexOf = [&](const char* name) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const engine::DrawItem& d) { return d.object->name() == name; });
        return it == list.end() ? -1 : int(it - list.begin());
    };
    const int play = indexOf("Play");
    ASSERT_GE(play, 0);
    for (const char* model : {"Char1", "Char2", "Char3", "Char4", "Char5"}) {
        ASSERT_GE(indexOf(model), 0) << model;
        EXPECT_LT(indexOf(model), play) << model << " draws over Play";
    }
    // Being drawn on top is not enough; the press must reach Play as well.
    EXPECT_TRUE(f.e().canPress(f.find("Play")));
}

} // namespace
