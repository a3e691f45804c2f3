/*
 * Drives the styling stage in simulated time and checks what its start, its category bar and its
 * layout check leave in the scene. Most tests walk a table of cases: each case gets its own
 * StageFixture, starts a mode, acts through the fixture or the controller, lets some seconds run
 * and then reads scales, positions, sprites and scroll values. Time matters throughout, because
 * the controller spreads its work over waits and tweens, so each run length is chosen to fall
 * before, inside or after one of them. The layout tests instead damage a complete scene, or leave
 * out its objects, and look at what checkLayout reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

// Returns the first position of the sprite, or -1 when the list does not hold it. Callers rely on
// the -1: it fails a "not below 0" check, and in a collected set it shows up as a value outside
// the expected range.
int indexIn(const std::vector<engine::Sprite>& list, engine::Sprite s) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == s) return int(i);
    return -1;
}

// What one mode must look like once its start has run. The hair range is half open: 0 to 8 stands
// for indexes 0 to 7, so index 8 belongs to the next row alone.
struct StartCase {
    const char* mode;
    const char* background;  ///< sprite of Bg after the start
    int hairLo, hairHi;      ///< the player's hair range; -1: the scene's hair stays
    int dressPanel;          ///< dress container child scaled to (1, 1, 0); -1: none
    Vec3 stylingView;
    // A pointer to member, because the table exists before any controller does. The test applies
    // it to the current controller with ctrl.*.
    const std::vector<engine::Sprite> MakeupDressup_Script::*rivalDress; ///< null: the rival's dress is not drawn
    Vec3 rivalDressPos;
};

const StartCase kStarts[] = {
    {"Mode1", "Mode1Bg", 0, 8, 0, {0.67f, 0.79f, 0}, &MakeupDressup_Script::Mode1Sprite, {0.15f, -1.27f, 0}},
    {"Mode2", "Mode2Bg", 8, 13, 1, {0.67f, 0.79f, 0}, &MakeupDressup_Script::Mode2Sprite, {-0.03f, -1.19f, 0}},
    {"Mode3", "Mode3Bg", 13, 18, 2, {0.67f, 0.79f, 0}, &MakeupDressup_Script::Mode3Sprite, {0.05f, -1.76f, 0}},
    {"Mode4", "SceneBg", -1, -1, -1, {0.44f, 0.15f, 0}, nullptr, {}},
    {"Mode5", "SceneBg", -1, -1, -1, {0.44f, 0.15f, 0}, nullptr, {}},
};

// Only the first seed checks the whole scene. The other 39 repeat the start just to collect which
// hair indexes the draws reach.
TEST(StageStart, AppliesEachModeAndDressesTheRival) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.mode);
        StageFixture fx;
        std::set<int> playerHair, rivalHair;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            // Seeded before the build, so whatever the start draws depends on this seed alone and
            // a failure repeats on the next run.
            fx.random.seed(seed);
            fx.build(c.mode);
            // The panels come 1 s after the start, so 1.05 s is just long enough to see them open.
            fx.run(1.05);
            auto& ctrl = *fx.ctrl;
            Object* hair = fx.ctrl->character->child(4);
            if (c.hairLo < 0) EXPECT_EQ(StageFixture::spriteName(hair), "SceneLook4");
            else playerHair.insert(indexIn(ctrl.HairSprite, hair->spriteRenderer()->sprite));
            rivalHair.insert(indexIn(ctrl.HairSprite, ctrl.RandomCharacter->child(4)->spriteRenderer()->sprite));
            if (seed > 0) continue;

            EXPECT_EQ(StageFixture::spriteName(ctrl.Bg), c.background);
            // With dressPanel at -1 no index matches, so all three panels must still have their
            // scale of 0.5.
            for (int m = 0; m < 3; ++m)
                EXPECT_TRUE(near(fx.dressContainer->child(size_t(m))->localScale(),
                                 m == c.dressPanel ? Vec3{1, 1, 0} : Vec3{0.5f, 0.5f, 0.5f}))
                    << "dress panel " << m;
            EXPECT_TRUE(near(ctrl.character->localPosition(), c.stylingView));
            EXPECT_TRUE(near(ctrl.character->localScale(), {0.75f, 0.75f, 0}));
            EXPECT_TRUE(ctrl.mainpanelbuttons->activeSelf() && ctrl.mainselectionpanel->activeSelf() &&
                        ctrl.PreviewButton->activeSelf());

            // The rival: every category drawn from its list, except dress,
            // head necklace and nose ring in the second family.
            Object* rival = ctrl.RandomCharacter;
            // The position in this array is the child index on the rival, so the order must not
            // change: 4 is hair here, as child 4 is on the player. A null entry means the category
            // is not drawn and must keep the scene's own sprite.
            const std::vector<engine::Sprite>* lists[10] = {
                c.rivalDress ? &(ctrl.*c.rivalDress) : nullptr, &ctrl.NecklaceSprite, &ctrl.EaringSprite,
                &ctrl.BagSprite, &ctrl.HairSprite, &ctrl.EyeShadeSprite, &ctrl.LipstickSprite, &ctrl.BanglesSprite,
                c.rivalDress ? &ctrl.HeadNecklaceSprite : nullptr, c.rivalDress ? &ctrl.NoseRingSprite : nullptr};
            for (size_t n = 0; n < 10; ++n) {
                engine::Sprite worn = rival->child(n)->spriteRenderer()->sprite;
                // The draw is random, so the check asks only that the sprite comes from the right
                // list, not which one it is.
                if (lists[n]) EXPECT_GE(indexIn(*lists[n], worn), 0) << "rival category " << n;
                else EXPECT_EQ(worn->name, "SceneLook" + std::to_string(n)) << "rival category " << n;
                EXPECT_FALSE(rival->child(n)->spriteRenderer()->enabled); // left as the scene has it
            }
            EXPECT_TRUE(near(rival->child(0)->localPosition(), c.rivalDress ? c.rivalDressPos : Vec3{0.5f, 0.5f, 0}));
        }
        // Comparing whole sets checks both directions: each index of the range was reached, and
        // nothing outside it was, including the -1 of a sprite missing from the list. Mode2, for
        // example, must give exactly 8, 9, 10, 11 and 12.
        if (c.hairLo >= 0) {
            std::set<int> range;
            for (int i = c.hairLo; i < c.hairHi; ++i) range.insert(i);
            EXPECT_EQ(playerHair, range);
        }
        // The rival's hair comes from the whole list, also outside the player's range.
        EXPECT_GT(rivalHair.size(), 4u);
    }
}

TEST(StageStart, ResetsTheRecordAudioAndShowsTheBalance) {
    StageFixture fx;
    // Stored before the build, so the balance is already there when the stage reads it.
    fx.prefs.setInt("GemsTotal", 1234);
    fx.build("Mode1");
    auto& gm = game::GameManager::Instance();
    // The leftovers here and in the lines below are planted after the build, so if they are gone
    // later, the frames run by fx.run cleared them.
    gm.DressWear = gm.MakeupWear = gm.JewelleryWear = "left over";
    fx.e().listener.paused = true;
    fx.e().listener.volume = 0.2f;
    fx.e().multiTouch = true;
    fx.run(0.01);
    // The joined text is empty only if all three records are, so one check covers them.
    EXPECT_EQ(gm.DressWear + gm.MakeupWear + gm.JewelleryWear, "");
    EXPECT_FALSE(fx.e().listener.paused);
    EXPECT_EQ(fx.e().listener.volume, 1.f);
    EXPECT_FALSE(fx.e().multiTouch);
    EXPECT_EQ(fx.e().timeScale, 1.f);
    EXPECT_EQ(fx.ctrl->GemsBar->child(1)->text()->text, "1234");
    EXPECT_FALSE(fx.ctrl->mainselectionpanel->activeSelf()); // panels come after 1 s
}

// One press on the category bar and the view the player's model must end in. The scale holds for x
// and y, while z is expected to be 0.
struct ViewCase {
    const char* mode;
    int category;
    Vec3 pos;
    float scale;
};

// Categories 7 and 8 appear in both families because they swap views: bangles are shown from the
// styling view in Mode1 but zoomed in Mode4, and the head necklace the other way round.
TEST(CategoryBar, ZoomsToTheFamilysView) {
    const ViewCase cases[] = {
        {"Mode1", 8, {0.5f, -6.49f, 0}, 1.5f},  // head necklace: face view in the first family
        {"Mode1", 7, {0.67f, 0.79f, 0}, 0.75f}, // bangles: styling view
        {"Mode2", 5, {0.5f, -6.49f, 0}, 1.5f},
        {"Mode4", 7, {0.8f, -8.55f, 0}, 1.5f},  // and the reverse in the second
        {"Mode4", 8, {0.44f, 0.15f, 0}, 0.75f},
        {"Mode5", 0, {0.44f, 0.15f, 0}, 0.75f},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " category " + std::to_string(c.category));
        StageFixture fx;
        fx.startStage(c.mode);
        fx.openCategory(c.category);
        // Read before any time passes: the press itself must set the number, while the model needs
        // the following half second to arrive.
        EXPECT_EQ(fx.ctrl->pnumber, c.category);
        fx.run(0.5);
        EXPECT_TRUE(near(fx.ctrl->character->localPosition(), c.pos));
        EXPECT_TRUE(near(fx.ctrl->character->localScale(), {c.scale, c.scale, 0}));
    }
}

struct PanelCase {
    const char* mode;
    int category;
    int scrolled; ///< index into dress scrolls (0..2) for category 0, -1 none; the category's own otherwise
};

// Category 10 has no panel, so no index in the loops below matches it. Its rows therefore expect
// every panel closed and every scroll value still at 0.5.
TEST(CategoryBar, ShowsOnePanelAndSlidesItsScrollView) {
    const PanelCase cases[] = {
        {"Mode1", 3, -1}, {"Mode1", 0, 0}, {"Mode2", 0, 1}, {"Mode3", 0, 2},
        {"Mode5", 0, 0},  {"Mode4", 3, -1}, {"Beach", 0, -1}, {"Mode1", 10, -1}, {"Mode4", 10, -1},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " category " + std::to_string(c.category));
        StageFixture fx;
        fx.startStage(c.mode);
        auto& sel = fx.ctrl->mainselection;
        sel[4]->setLocalScale({1, 1, 1}); // a panel left open must close
        fx.openCategory(c.category);
        fx.run(1.25); // 0.5 s wait, 0.7 s slide
        // The dress category lives in a different object per family: the dress container in the
        // first, element 0 of mainselection otherwise. That is why the loop over the plain panels
        // starts at 1.
        const bool first = game::modeNamed(c.mode).family == game::Family::First;
        for (size_t i = 1; i < 10; ++i)
            EXPECT_TRUE(near(sel[i]->localScale(), int(i) == c.category ? Vec3{1, 1, 0} : Vec3{0, 0, 0})) << i;
        if (first)
            EXPECT_TRUE(near(fx.dressContainer->localScale(), c.category == 0 ? Vec3{1, 1, 0} : Vec3{0, 0, 0}));
        else
            EXPECT_TRUE(near(sel[0]->localScale(), c.category == 0 ? Vec3{1, 1, 0} : Vec3{0, 0, 0}));

        // A slide ends at exactly 0, and 0.5 means the scroll view was not moved. The Beach row
        // opens the dress panel but expects none of the three dress scrolls to slide.
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(fx.dressScrolls[size_t(m)]->scrollView()->horizontal,
                      c.category == 0 && m == c.scrolled ? 0.f : 0.5f) << "dress scroll " << m;
        for (size_t i = 1; i < 10; ++i)
            EXPECT_EQ(fx.ctrl->mainselectionscroll[i]->scrollView()->horizontal, int(i) == c.category ? 0.f : 0.5f) << i;
    }
}

TEST(CategoryBar, AQuickSecondPressLeavesOnlyItsPanelOpen) {
    // The second press comes while the first one's 0.5 s scale tween runs.
    struct QuickCase {
        const char* mode;
        int first, second;
    };
    // The pairs cover plain to plain and dress to plain in both families, and plain to dress in
    // Mode1, since the dress panel is a separate object there.
    const QuickCase cases[] = {{"Mode1", 3, 5}, {"Mode1", 0, 3}, {"Mode1", 3, 0}, {"Mode4", 3, 5}, {"Mode4", 0, 7}};
    for (const QuickCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.first) + " then " + std::to_string(c.second));
        StageFixture fx;
        fx.startStage(c.mode);
        fx.openCategory(c.first);
        fx.run(0.2);
        fx.openCategory(c.second);
        // Long enough to expose a first tween that was not stopped: pressed 0.2 s earlier, it
        // would end 0.3 s into this run and leave its panel open beside the second one.
        fx.run(1.0);
        auto& sel = fx.ctrl->mainselection;
        for (size_t i = 1; i < 10; ++i)
            EXPECT_TRUE(near(sel[i]->localScale(), int(i) == c.second ? Vec3{1, 1, 0} : Vec3{0, 0, 0})) << i;
        // Picks the object that holds the dress panel in this family, so one check serves all
        // rows.
        Object* dress = game::modeNamed(c.mode).family == game::Family::First ? fx.dressContainer : sel[0];
        EXPECT_TRUE(near(dress->localScale(), c.second == 0 ? Vec3{1, 1, 0} : Vec3{0, 0, 0})) << "dress";
    }
}

// Covers the scroll slide, which waits 0.5 s before it moves, whereas the test above covers the
// panel's scale.
TEST(CategoryBar, AQuickSecondPressStopsTheFirstSlide) {
    StageFixture fx;
    fx.startStage("Mode4");
    Object* first = fx.ctrl->mainselectionscroll[3];
    Object* second = fx.ctrl->mainselectionscroll[5];
    first->scrollView()->horizontal = 0.5f;
    second->scrollView()->horizontal = 0.5f;
    fx.openCategory(3);
    fx.run(0.3); // the first slide still waits
    fx.openCategory(5);
    // If the first slide survived, it would start 0.2 s into this run and end 0.9 s into it, so
    // 1.5 s would show its writes. The second slide ends after 1.2 s.
    fx.run(1.5);
    EXPECT_EQ(first->scrollView()->horizontal, 0.5f); // never written: it was stopped
    EXPECT_EQ(second->scrollView()->horizontal, 0.f);
}

// Runs one slide by itself, from 0.25 to 0.8 in 0.7 s, and samples the scroll value after every
// frame. The start differs from the resting 0.5, so the moment of the first write can be seen.
TEST(CategoryBar, AutoScrollWaitsThenSlidesAndEndsExactlyAtItsEnd) {
    StageFixture fx;
    fx.startStage("Mode1");
    Object* sv = fx.ctrl->mainselectionscroll[3];
    // Other sequences may already be running, so the end of this one is seen as the count falling
    // back to this number. The 3 s limit below keeps a slide that never ends from hanging the
    // test.
    const size_t before = fx.ctrl->runningSequences();
    fx.ctrl->startSequence(fx.ctrl->MUAutoScroll(sv, 0.25f, 0.8f, 0.7f));
    const double t0 = fx.e().time();
    std::vector<float> slide;
    while (fx.ctrl->runningSequences() > before && fx.e().time() < t0 + 3) {
        fx.e().frame(1.f / 60);
        const float h = sv->scrollView()->horizontal;
        // The small margin keeps rounding in the summed frame times from putting a frame at the
        // 0.5 s border on the wrong side.
        if (fx.e().time() < t0 + 0.5 - 1e-6) EXPECT_EQ(h, 0.5f); // untouched during the wait
        else slide.push_back(h);
    }
    // 0.7 s at 60 frames a second is 42 samples; up to two more are accepted for the frames at
    // either end.
    ASSERT_GE(slide.size(), 42u);
    EXPECT_LE(slide.size(), 44u); // 0.7 s of 1/60 s frames
    // Strictly rising values also rule out a repeated sample, and a leftover 0.5 at the front,
    // which would be followed by a value near 0.25.
    for (size_t i = 1; i < slide.size(); ++i) EXPECT_GT(slide[i], slide[i - 1]);
    EXPECT_GT(slide.front(), 0.25f);
    // Compared exactly on purpose: the last write must be the end value itself, not an
    // interpolated value close to it.
    EXPECT_EQ(slide.back(), 0.8f);
}

using Breakage = std::function<void(StageFixture&)>;
// The fault is a piece of text that some reported problem must contain, and breakIt is the damage
// that should cause it.
struct LayoutCase {
    const char* fault;
    Breakage breakIt;
};

// Starts from a complete scene that must report nothing; otherwise a problem found later could not
// be put down to the damage.
TEST(LayoutCheck, ReportsEachMissingContract) {
    StageFixture ok;
    ok.build("Mode1");
    std::vector<std::string> none;
    ok.ctrl->checkLayout(none);
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(none.empty()) << none.front();

    const LayoutCase cases[] = {
        {"mainpanelbuttons", [](StageFixture& fx) { fx.e().destroy(fx.categoryButtons[9]); }},
        {"done mark", [](StageFixture& fx) { fx.e().destroy(fx.categoryButtons[4]->child(0)); }},
        {"mainselectionscroll", [](StageFixture& fx) { fx.ctrl->mainselectionscroll.pop_back(); }},
        {"scroll view", [](StageFixture& fx) { fx.ctrl->mainselectionscroll[2]->remove<engine::ScrollView>(); }},
        {"price text", [](StageFixture& fx) { fx.items[5][1]->child(1)->child(0)->child(0)->remove<engine::Text>(); }},
        {"lock badge", [](StageFixture& fx) { fx.e().destroy(fx.items[6][2]->child(1)); }},
        {"dress container", [](StageFixture& fx) { fx.e().destroy(fx.dressContainer->child(2)); }},
        {"character child 2", [](StageFixture& fx) { fx.e().destroy(fx.ctrl->character->child(2)->child(1)); }},
        {"RandomCharacter child 7", [](StageFixture& fx) { fx.ctrl->RandomCharacter->child(7)->remove<engine::SpriteRenderer>(); }},
        {"GemsBar", [](StageFixture& fx) { fx.ctrl->GemsBar->child(1)->remove<engine::Text>(); }},
        {"HairSprite", [](StageFixture& fx) { fx.ctrl->HairSprite.pop_back(); }},
        {"Char2_Star", [](StageFixture& fx) { fx.ctrl->Char2_Star->child(1)->child(0)->setLocalScale({0.5f, 0, 0}); }},
        {"BagSprite", [](StageFixture& fx) { fx.ctrl->BagSprite.clear(); }},
        {"not where its flying star lands",
         [](StageFixture& fx) { fx.ctrl->Char1_Star->child(2)->setLocalPosition({-2.055f, 4.8f, 0}); }},
        {"score card's column", [](StageFixture& fx) {
             fx.ctrl->Char2_Star->setLocalPosition({-5, 0, 0}); // the rival's row over the player's card
         }},
        {"JudgePanel_Object child 1", [](StageFixture& fx) { fx.ctrl->JudgePanel_Object->child(1)->child(1)->remove<engine::Text>(); }},
        {"fill x scale", [](StageFixture& fx) { fx.ctrl->JudgePanel_Object->child(0)->child(0)->setLocalScale({1, 1, 1}); }},
        {"DrawPanel: no words", [](StageFixture& fx) { fx.ctrl->DrawPanel->child(0)->remove<engine::Text>(); }},
        // A panel and its sprite list disagree: in count, in order, or in unlock form.
        {"3 items, NecklaceSprite has 2", [](StageFixture& fx) { fx.ctrl->NecklaceSprite.pop_back(); }},
        {"shows Bag0 where BagSprite element 0 is Bag1",
         [](StageFixture& fx) { std::swap(fx.ctrl->BagSprite[0], fx.ctrl->BagSprite[1]); }},
        {"dress container child 2: 3 items, Mode3Sprite has 4",
         [](StageFixture& fx) { fx.ctrl->Mode3Sprite.push_back(fx.sprite("DressC3")); }},
        {"share one unlock key", [](StageFixture& fx) { fx.items[4][2]->setName("Item4_0"); }},
        {"a free item with its lock badge shown", [](StageFixture& fx) { fx.items[3][0]->child(1)->setActive(true); }},
        {"a gem item whose badge does not show a gem",
         [](StageFixture& fx) { fx.items[2][1]->child(1)->child(0)->image()->sprite = fx.sprite("Icon_Video"); }},
        {"a gem item without a price", [](StageFixture& fx) { fx.items[7][1]->child(1)->child(0)->child(0)->text()->text = "free"; }},
        {"no owned mark", [](StageFixture& fx) { fx.e().destroy(fx.items[8][1]->child(2)); }},
        {"FinalTotals: child 1", [](StageFixture& fx) { fx.e().destroy(fx.ctrl->FinalTotals->child(1)); }},
        {"winparticle draws over WinnerPanel1", [](StageFixture& fx) {
             // The particles get 105 against the panel's 50, and the higher sorting order is drawn
             // in front.
             fx.ctrl->WinnerPanel1->add<engine::SpriteRenderer>().sortingOrder = 50;
             fx.ctrl->winparticle->particles()->sortingOrder = 105;
         }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new scene for each case, so that one fault cannot be reported on account of an earlier
        // one.
        StageFixture fx;
        fx.build("Mode1");
        c.breakIt(fx);
        std::vector<std::string> problems;
        fx.ctrl->checkLayout(problems);
        // Stops the whole test, not just this case, because the lines below need at least one
        // entry.
        ASSERT_FALSE(problems.empty());
        bool named = false;
        // One fault can break several rules, so any of the reported problems may carry the text.
        for (auto& p : problems) named = named || p.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << problems.front();
    }
}

// The scene holds nothing but the controller, with none of the objects it normally works on, so
// each step has to cope with their absence. Getting to the end without a crash is the main check.
TEST(StageStart, ABareControllerRunsEveryStepWithoutItsObjects) {
    StageFixture fx;
    game::GameManager::Instance().ThemeName = "Mode2";
    fx.e().newScene("Mode1");
    auto* ctrl = fx.e().addBehaviour<MakeupDressup_Script>(fx.e().create("Controller"));
    fx.run(2);
    // Takes in the dress category, a plain one, one whose view depends on the family, and a number
    // beyond the last category.
    for (int n : {0, 3, 8, 12}) ctrl->mainpanel_buttons(n);
    ctrl->mainselectionbuttonwork();
    ctrl->CompleteMethod(true);
    ctrl->previewbutton();
    ctrl->previewback();
    // The stage start empties these records, so they are filled again before submit.
    game::GameManager::Instance().DressWear = game::GameManager::Instance().MakeupWear =
        game::GameManager::Instance().JewelleryWear = "x";
    ctrl->submit();
    ctrl->okbutton();
    ctrl->novideook();
    ctrl->Rateus();
    fx.run(40); // submit, judging and the advert timer all run through
    EXPECT_EQ(ctrl->show, 1);
    // Scores left at zero on both sides would be equal and fail here.
    EXPECT_NE(ctrl->Char1_DressScore, ctrl->Char2_DressScore);
    EXPECT_NE(ctrl->Char1_JewelleryScore, 0); // the chain went on to the last category
    std::vector<std::string> problems;
    ctrl->checkLayout(problems);
    // The same check that finds nothing in a complete scene must complain about many things in
    // this one.
    EXPECT_GT(problems.size(), 10u);
}

} // namespace
} // namespace stylingtest
