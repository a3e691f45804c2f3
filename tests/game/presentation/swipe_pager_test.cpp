/*
 * Tests paging by scroll position, together with colour parsing and the dragged rail knob. With n
 * pages, page i rests at i / (n - 1) on a scale from 0 to 1. After a release the scroll value
 * eases to the nearest page while page and indicator scales ease along; a page button or a wheel
 * step starts a timed jump instead. The Pager fixture builds the objects, and tests set the value,
 * step frames and read it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.hpp"
#include "game/presentation/drag_selection.hpp"
#include "game/presentation/swipe_pager.hpp"

namespace {

using spinetest::SpineFixture;

/// A scroll view (the scrollbar), a pager with its pages, a row of page
/// buttons and a row of indicators.
class Pager : public ::testing::Test {
protected:
    SpineFixture f;
    engine::Object *bar = nullptr, *pages = nullptr, *buttons = nullptr, *dots = nullptr;
    game::swipe* pager = nullptr;

    // Pages and indicators come in equal number, but buttons are counted separately so that a test
    // can have a button without a page. Calling it again replaces the scene and all the pointers.
    void build(int n, int buttonCount, std::vector<std::string> colors = {"#808080", "#FF0000"}) {
        f.e().newScene("Pager");
        bar = f.e().create("Bar");
        bar->add<engine::ScrollView>();
        pages = f.e().create("Pages", bar);
        bar->scrollView()->content = pages;
        buttons = f.e().create("Buttons");
        dots = f.e().create("Dots");
        for (int i = 0; i < n; ++i) {
            f.e().create("Page" + std::to_string(i), pages);
            f.e().create("Dot" + std::to_string(i), dots)->add<engine::Image>();
        }
        for (int i = 0; i < buttonCount; ++i) f.e().create("Btn" + std::to_string(i), buttons);
        pager = f.e().addBehaviour<game::swipe>(pages);
        pager->scrollbar = bar;
        pager->imageContent = dots;
        pager->colors = std::move(colors);
        // The fields are filled in after the behaviour was added, so awake is run by hand once
        // they are set.
        pager->awake();
    }
    // A reference, so tests both read the scroll position and write it as a finger would.
    float& value() { return bar->scrollView()->horizontal; }
};

TEST_F(Pager, ReleaseSettlesATenthOfTheWayPerFrame) {
    build(5, 5);
    f.e().pointerDown({0, 0});
    value() = 0.6f;
    f.frames(1);
    EXPECT_FLOAT_EQ(pager->scrollPos(), 0.6f);
    // Five pages rest 0.25 apart, so page 2 sits at 0.5 and reaches 0.125 to either side; 0.6 lies
    // within that.
    EXPECT_EQ(pager->pageAt(0.6f), 2);
    f.e().pointerUp();
    f.log.takeNew();
    f.frames(1);
    // A tenth of the distance to 0.5 each frame: 0.6 - 0.01 = 0.59, then 0.59 - 0.009 = 0.581.
    EXPECT_NEAR(value(), 0.59f, 1e-5);
    f.frames(1);
    EXPECT_NEAR(value(), 0.581f, 1e-5);
    EXPECT_EQ(f.log.takeNew(), (std::vector<std::string>{"Current Selected Level2", "Current Selected Level2"}));
    f.frames(120);
    EXPECT_NEAR(value(), 0.5f, 1e-3);
    // Page 2 grows, the others shrink with z 0; its indicator takes colour 1.
    EXPECT_NEAR(pages->child(2)->localScale().x, 1, 1e-3);
    EXPECT_NEAR(pages->child(0)->localScale().x, 0.8f, 1e-3);
    EXPECT_EQ(pages->child(0)->localScale().z, 0);
    EXPECT_NEAR(dots->child(2)->localScale().x, 1.2f, 1e-3);
    EXPECT_EQ(dots->child(2)->image()->color, (engine::Color{1, 0, 0, 1}));
    // Indicators of pages that are not selected take colour 0, whose hex 80 is 128 of 255.
    EXPECT_NEAR(dots->child(1)->image()->color.r, 128 / 255.f, 1e-6);
}

TEST_F(Pager, TenthOfTheWayFollowsTheFrameTime) {
    build(5, 0);
    f.frames(1);
    value() = 0.6f;
    f.e().pointerDown({0, 0});
    f.frames(1);
    f.e().pointerUp();
    f.e().frame(1.f / 30); // one 30 Hz frame: as far as two 60 Hz frames
    // Two 60 Hz steps leave 0.9 * 0.9 = 0.81 of the distance, and 0.5 + 0.1 * 0.81 = 0.581.
    EXPECT_NEAR(value(), 0.581f, 1e-5);
}

TEST_F(Pager, BorderSelectsNoPage) {
    build(5, 0);
    f.e().pointerDown({0, 0});
    // Exactly midway between page 1 at 0.25 and page 2 at 0.5. The value is exact in binary, so it
    // falls on the border without rounding to one side.
    value() = 0.375f;
    f.frames(1);
    f.e().pointerUp();
    f.log.takeNew();
    f.frames(3);
    EXPECT_FLOAT_EQ(value(), 0.375f);
    EXPECT_TRUE(f.log.takeNew().empty());
}

TEST_F(Pager, PageButtonJumpsForOneSecond) {
    build(5, 6);
    f.frames(1);
    engine::Object* fourth = buttons->child(3);
    pager->WhichBtnClicked(fourth);
    // Page 3 rests at 3 * 0.25. The target is set at once, while the scroll value follows over the
    // next frames.
    EXPECT_FLOAT_EQ(pager->scrollPos(), 0.75f);
    EXPECT_TRUE(pager->jumping());
    EXPECT_EQ(pager->jumpPage(), 3);
    f.frames(1);
    // The jump overwrites the name of the clicked button, so it cannot be found by its old name
    // afterwards.
    EXPECT_EQ(fourth->name(), ".");
    f.advance(1.05);
    EXPECT_FALSE(pager->jumping());
    EXPECT_NEAR(value(), 0.75f, 0.01);
    // A button beyond the pages has no page: nothing starts.
    pager->WhichBtnClicked(buttons->child(5));
    EXPECT_FALSE(pager->jumping());
    EXPECT_FLOAT_EQ(pager->scrollPos(), 0.75f);
}

TEST_F(Pager, TooFewPagesOrColoursAreSkipped) {
    // A single page has no spacing, as 1 / (n - 1) would divide by zero, so a press starts nothing
    // and no page is logged.
    build(1, 1);
    pager->WhichBtnClicked(buttons->child(0));
    f.frames(3);
    EXPECT_FALSE(pager->jumping());
    EXPECT_TRUE(f.log.takeNew().empty());

    build(3, 0, {"#00FF00", "red"}); // the second is not a colour
    f.frames(2);
    EXPECT_EQ(dots->child(0)->image()->color, (engine::Color{1, 1, 1, 1})); // colours untouched
    // Two frames from scale 1 towards 1.2 leave 0.81 of the 0.2 gap, which gives 1.038.
    EXPECT_NEAR(dots->child(0)->localScale().x, 1.2f - 0.2f * 0.81f, 1e-4); // scales still move
}

TEST_F(Pager, PlainPagerScalesToItsOwnTargets) {
    f.e().newScene("Plain");
    engine::Object* sb = f.e().create("Bar");
    sb->add<engine::ScrollView>();
    engine::Object* list = f.e().create("Pages");
    for (int i = 0; i < 3; ++i) f.e().create("P", list);
    auto* plain = f.e().addBehaviour<game::swipeScript>(list);
    plain->scrollbar = sb;
    // Enough frames for the easing to settle: the selected page at 0.6, the others at 0.5.
    f.frames(200);
    EXPECT_NEAR(list->child(0)->localScale().x, 0.6f, 1e-3);
    EXPECT_NEAR(list->child(1)->localScale().x, 0.5f, 1e-3);
    EXPECT_TRUE(f.log.takeNew().empty());
}

TEST(ColorText, ParsesHexAndRefusesTheRest) {
    engine::Color c;
    EXPECT_TRUE(game::parseColor("#FF000080", c));
    EXPECT_NEAR(c.a, 128 / 255.f, 1e-6);
    // In turn: empty, no hash sign, too few digits, digits that are not hex, and one digit too
    // many.
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF0000800"}) EXPECT_FALSE(game::parseColor(bad, c)) << bad;
}

/// A dragged object in the world; "bg" stays on its rail.
TEST(DragSelectionRail, BgStaysOnTheRailOthersFollow) {
    SpineFixture f;
    f.e().newScene("Drag");
    engine::Sprite knob = f.resources_.addSprite("TestKnob", 100, 100);
    engine::Object* rail = f.e().create("Rail");
    rail->setLocalPosition({0, -5, 0});
    for (const char* name : {"bg", "free"}) {
        engine::Object* o = f.e().create(name, rail);
        o->add<engine::SpriteRenderer>().sprite = knob;
        auto* drag = f.e().addBehaviour<game::DragSelection>(o);
        int downs = 0, moves = 0, ups = 0;
        // The connections are declared after the counters and so go away first in each round; no
        // callback can outlive the counter it refers to.
        engine::ScopedConnection a = drag->ActionDownEvent.connect([&] { ++downs; });
        engine::ScopedConnection b = drag->ActionMoveEvent.connect([&] { ++moves; });
        engine::ScopedConnection c = drag->ActionUpEvent.connect([&] { ++ups; });
        o->setLocalPosition({0, 1.06f, 0});
        f.frames(1);
        // (0, 1.06) under the rail at y -5 is world y -3.94: canvas y -378.24.
        f.e().pointerDown({0, -378.24f});
        f.e().pointerMove({500, -200});
        f.e().pointerMove({700, 100});
        f.frames(1);
        const engine::Vec3 lp = o->localPosition();
        if (std::string(name) == "bg") {
            // The pointer asks for about 7.3 world units to the right, but the rail ends at x
            // 2.49, where railValue is 1. Height stays as it was.
            EXPECT_FLOAT_EQ(lp.x, 2.49f);
            EXPECT_FLOAT_EQ(lp.y, 1.06f);
            EXPECT_EQ(lp.z, 0);
            EXPECT_FLOAT_EQ(game::DragSelection::railValue(lp.x), 1);
        } else {
            EXPECT_NEAR(lp.x, 700 * engine::Engine::kWorldPerCanvasPx, 1e-3);
            // The pointer rose 478.24 px, about 4.98 world units, and the free object rises with
            // it.
            EXPECT_GT(lp.y, 1.06f + 4);
        }
        f.e().pointerUp();
        f.frames(1);
        EXPECT_EQ(downs, 1) << name;
        // Both moves came between the same two frames and each was announced.
        EXPECT_EQ(moves, 2) << name;
        EXPECT_EQ(ups, 1) << name;
        // Switched off so that it cannot take the next object's press, which lands on the same
        // spot.
        engine::setActive(o, false);
    }
}

} // namespace

namespace {

// A negative wheel step goes to the next page and a positive one to the previous. Each starts the
// same kind of jump as a page button.
TEST_F(Pager, WheelTurnsOnePage) {
    build(5, 0);
    f.frames(1);
    f.e().wheel({0, 0}, -1);
    f.frames(1);
    EXPECT_TRUE(pager->jumping());
    EXPECT_EQ(pager->jumpPage(), 1);
    // Two seconds cover the one-second jump and the settling after it, hence the tight tolerance.
    f.advance(2);
    EXPECT_NEAR(value(), 0.25f, 1e-3);
    f.e().wheel({0, 0}, 1);
    f.advance(2);
    EXPECT_NEAR(value(), 0, 1e-3);
    f.e().wheel({0, 0}, 1); // before the first page: stays
    f.frames(1);
    EXPECT_FALSE(pager->jumping());
}

} // namespace
