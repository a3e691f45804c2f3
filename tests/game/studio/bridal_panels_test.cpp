#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs.hpp"
#include "game/game_fixture.hpp"
#include "game/studio/bridal_panels.hpp"

namespace bridaltest {
namespace {

using engine::Object;
using spinetest::SpineFixture;

/// A bridal button as the scenes lay it out: locked, click disabled, badge at child 0.
Object* lockedButton(SpineFixture& f, const std::string& name) {
    Object* b = f.e().create(name);
    b->add<engine::Button>().enabled = false;
    f.e().create("Lock", b);
    return b;
}

bool open(Object* b) { return !b->child(0)->activeSelf() && b->button()->enabled; }
bool shut(Object* b) { return b->child(0)->activeSelf() && !b->button()->enabled; }

TEST(BridalPanels, BothKeyFormsUnlockWithTheModeLastAndOnlyInThatMode) {
    SpineFixture f;
    f.e().newScene("Bridal");
    f.gm().ThemeName = "Studio";
    Object* bought = lockedButton(f, "Veil");
    Object* watched = lockedButton(f, "Tiara");
    Object* modeFirst = lockedButton(f, "Rose");
    Object* otherMode = lockedButton(f, "Pearl");
    Object* untouched = lockedButton(f, "Lotus");
    f.prefs.setInt("Veil_buyStudio", 1);
    f.prefs.setInt("TiaraStudio", 1);
    f.prefs.setInt("StudioRose_buy", 1); // the styling stage's form: not read here
    f.prefs.setInt("StudioRose", 1);
    f.prefs.setInt("Pearl_buyMode1", 1);
    auto* s = f.e().addBehaviour<game::BridalMakeup_PanelsScript>(f.e().create("Panels"));
    s->Flower_Panel1 = {bought, modeFirst};
    s->Crown_Panel1 = {watched, otherMode, untouched};
    s->Dress_Panel1 = {nullptr}; // a hole in a list is skipped
    f.frames(1);
    EXPECT_TRUE(open(bought)); // a purchase makes the button tappable too
    EXPECT_TRUE(open(watched));
    EXPECT_TRUE(shut(modeFirst));
    EXPECT_TRUE(shut(otherMode));
    EXPECT_TRUE(shut(untouched));
    EXPECT_EQ(s->panels().size(), 16u);
}

} // namespace
} // namespace bridaltest
