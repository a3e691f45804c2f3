/*
 * Builds a carousel in code and checks how the snap controller turns a content position into a
 * current character, a scale and a shade, and how it glides to rest. Most numbers follow from the
 * default layout: four 300-wide cells with gaps of 50 make 1350 of content, with snap points 350
 * apart. A test calls build() first, then moves the content with place() or the step buttons, and
 * runs frames so that the controller reacts. build() may be called again within a test to start
 * over on a new scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/game_fixture.hpp"
#include "game/prematch/carousel/snap_controller.hpp"

namespace {

using spinetest::SpineFixture;

// Tests name just the fields they change, and designated initialisers must follow the declaration
// order here. Without withScroll the view has no ScrollView, so sv() and place() must not be used.
struct Layout {
    bool horizontal = true;
    int characters = 4;
    float cellX = 300, cellY = 400, spacing = 50;
    bool withScroll = true;
    engine::Vec2 gridSpacing{0, 0};
};

/// A viewport with a scroll view over a grid of characters, each an image.
class SnapCarousel : public ::testing::Test {
protected:
    SpineFixture f;
    engine::Object *view = nullptr, *content = nullptr;
    std::vector<engine::Object*> chars;
    game::SnapController* snap = nullptr;

    void build(const Layout& s) {
        f.e().newScene("Carousel");
        view = f.e().create("View");
        view->add<engine::RectTransform>();
        content = f.e().create("Content", view);
        auto& grid = content->add<engine::GridLayout>();
        grid.cellSize = {0, 0};
        grid.spacing = s.gridSpacing;
        content->add<engine::RectTransform>();
        if (s.withScroll) {
            auto& sv = view->add<engine::ScrollView>();
            sv.content = content;
        }
        chars.clear();
        for (int i = 0; i < s.characters; ++i) {
            engine::Object* c = f.e().create("Char" + std::to_string(i), content);
            c->add<engine::Image>().color = {1, 1, 1, 0.9f};
            chars.push_back(c);
        }
        snap = f.e().addBehaviour<game::SnapController>(content);
        // The scene's tuning values, then the set-up as a scene load runs it.
        snap->cellSizeX = s.cellX;
        snap->cellSizeY = s.cellY;
        snap->spacing = s.spacing;
        snap->horizontalList = s.horizontal;
        snap->shadeImages = chars;
        snap->listOfCharacters.clear();
        // Runs last because the set-up derives the content size, the grid and the snap points from
        // the values assigned above; changing cellSizeX or spacing afterwards would not go through
        // it.
        snap->awake();
    }
    engine::ScrollView& sv() { return *view->scrollView(); }
    /// Puts the content's centre at `pos` along the axis (through the scroll view).
    void place(float pos) {
        // Inverts the scroll view's 0 to 1 range: with 1350 of content in a 300 viewport the span
        // is 1050, so 525 gives 0, 350 gives 1/6 and -525 gives 1. It works on the horizontal axis
        // and needs content wider than the viewport, since a span of 0 would divide by zero.
        const float span = content->get<engine::RectTransform>()->size.x - sv().viewport.x;
        sv().horizontal = (span / 2 - pos) / span;
    }
    float scaleOf(int i) { return chars[size_t(i)]->localScale().x; }
    float shadeOf(int i) { return chars[size_t(i)]->image()->color.r; }
    // A held pointer keeps the carousel from gliding, so the next frame shows scale and shade at
    // exactly the placed position.
    void hold() { f.e().pointerDown({0, 900}); }
};

TEST_F(SnapCarousel, HorizontalSetUp) {
    build({.withScroll = false});
    EXPECT_FLOAT_EQ(content->get<engine::RectTransform>()->size.x, 1350);
    EXPECT_FLOAT_EQ(content->get<engine::RectTransform>()->size.y, 400);
    EXPECT_FLOAT_EQ(snap->axisPosition(), 1250); // the anchored position, nothing clamps it here
    // The first point is half the content less half a cell, 675 - 150 = 525, and each following
    // one lies a cell plus a gap, 350, lower.
    EXPECT_EQ(snap->snapPositions, (std::vector<float>{525, 175, -175, -525}));
    EXPECT_FLOAT_EQ(snap->halfStep(), 175);
    EXPECT_FLOAT_EQ(view->get<engine::RectTransform>()->size.x, 300);
    EXPECT_FLOAT_EQ(view->get<engine::RectTransform>()->size.y, 400);
    auto& grid = *content->get<engine::GridLayout>();
    EXPECT_FLOAT_EQ(grid.cellSize.x, 300);
    EXPECT_FLOAT_EQ(grid.spacing.x, 50);
    EXPECT_EQ(grid.constraint, engine::GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid.constraintCount, 1);
    EXPECT_EQ((std::vector<float>{scaleOf(0), scaleOf(1), scaleOf(2), scaleOf(3)}), (std::vector<float>{1, 0.8f, 0.8f, 0.8f}));

    // Through a clamped scroll view the anchored position comes back to the first character.
    build({});
    EXPECT_FLOAT_EQ(sv().viewport.x, 300);
    EXPECT_TRUE(sv().allowHorizontal);
    EXPECT_FALSE(sv().allowVertical);
    // The scroll view can move the content by half the spare width at most: (1350 - 300) / 2 =
    // 525, which is also the first snap point.
    EXPECT_FLOAT_EQ(snap->axisPosition(), 525);
    f.frames(1);
    EXPECT_EQ(snap->currentCharacter, 0);
    EXPECT_FALSE(snap->lerping());
}

TEST_F(SnapCarousel, VerticalSetUpMirrorsTheSlots) {
    build({.horizontal = false, .cellX = 400, .cellY = 300, .withScroll = false});
    EXPECT_FLOAT_EQ(content->get<engine::RectTransform>()->size.y, 1350);
    EXPECT_FLOAT_EQ(snap->axisPosition(), -1250);
    EXPECT_EQ(snap->snapPositions, (std::vector<float>{525, 175, -175, -525}));
    EXPECT_EQ(content->get<engine::GridLayout>()->constraint, engine::GridLayout::Constraint::FixedColumnCount);

    build({.horizontal = false, .cellX = 400, .cellY = 300});
    EXPECT_TRUE(sv().allowVertical);
    EXPECT_FLOAT_EQ(snap->axisPosition(), -525); // character 0 belongs to snap point 3
    EXPECT_EQ(snap->windowOf(-525), 3);
    f.frames(1);
    EXPECT_EQ(snap->currentCharacter, 0);
    snap->ForwardButtonPressed();
    f.advance(1);
    EXPECT_EQ(snap->currentCharacter, 1);
    // The list of points is the same as in the horizontal case but is read from its end: character
    // 1 rests on point 2, at -175, so stepping forward raises the position.
    EXPECT_NEAR(snap->axisPosition(), -175, 1e-3);
}

// Both values fall linearly with the distance from a character's snap point, reaching 0.8 for
// scale and shadePercentage for shade at a full slot of 350. At 350, characters 0 and 1 are each
// 175 away, half a slot, so the scale is 1 - 0.2 / 2 = 0.9 and with p 0.5 the shade is 1 - 0.5 / 2
// = 0.75.
TEST_F(SnapCarousel, ScaleAndShadeByDistance) {
    struct Case { float p, at; float cur, next, curShade, nextShade; };
    // Halfway (350): both 0.9; with p 0.5 both 0.75; with p = U the shade is the scale.
    for (const Case c : {Case{0.5f, 350, 0.9f, 0.9f, 0.75f, 0.75f}, Case{0.5f, 525, 1, 0.8f, 1, 0.5f},
                         Case{0.8f, 350, 0.9f, 0.9f, 0.9f, 0.9f}, Case{0.8f, 525, 1, 0.8f, 1, 0.8f}}) {
        build({});
        snap->shadeUnfocusedCharacters = true;
        snap->shadePercentage = c.p;
        hold();
        place(c.at);
        f.frames(1);
        EXPECT_EQ(snap->currentCharacter, 0) << c.p << " " << c.at;
        EXPECT_NEAR(scaleOf(0), c.cur, 1e-5) << c.p << " " << c.at;
        EXPECT_NEAR(scaleOf(1), c.next, 1e-5) << c.p << " " << c.at;
        EXPECT_NEAR(shadeOf(0), c.curShade, 1e-5) << c.p << " " << c.at;
        EXPECT_NEAR(shadeOf(1), c.nextShade, 1e-5) << c.p << " " << c.at;
        EXPECT_FLOAT_EQ(chars[1]->image()->color.a, 0.9f); // alpha kept
    }
}

TEST_F(SnapCarousel, FarNeighbourIsFlooredAndTheRestReset) {
    build({});
    snap->shadeUnfocusedCharacters = true;
    snap->shadePercentage = 0.5f;
    hold();
    place(-0.5f); // window 1, more than a slot from character 0's point
    f.frames(1);
    EXPECT_EQ(snap->currentCharacter, 1);
    // Character 0 is 525.5 from its point, about 1.5 slots. Without a floor the linear rule would
    // give a scale near 0.7 and a shade near 0.25.
    EXPECT_FLOAT_EQ(scaleOf(0), 0.8f);
    EXPECT_FLOAT_EQ(shadeOf(0), 0.5f); // never darker than one slot away

    // Resting on character 3 resets everyone else to the rest scale and shade.
    f.e().pointerUp();
    place(-525);
    f.frames(2);
    EXPECT_EQ(snap->currentCharacter, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(scaleOf(i), 0.8f) << i;
        EXPECT_FLOAT_EQ(shadeOf(i), 0.5f) << i;
    }
    EXPECT_FLOAT_EQ(scaleOf(3), 1);
}

// With point 1 at 175 and a half step of 175, its window runs from just above -1 up to 350. So
// -0.5 lies in windows 1 and 2 and the lower index wins, while -1 belongs to window 2. Above 700,
// the top of window 0, there is no window and the result is -1.
TEST_F(SnapCarousel, WindowsOverlapByOneUnit) {
    build({});
    const float s = snap->snapPositions[1], h = snap->halfStep();
    EXPECT_EQ(snap->windowOf(s - h - 0.5f), 1);
    EXPECT_EQ(snap->windowOf(s - h - 1), 2);
    EXPECT_EQ(snap->windowOf(s + h - 1), 1); // s + h itself lies in window 0 as well, which wins
    EXPECT_EQ(snap->windowOf(525 + 175 + 0.5f), -1);
}

TEST_F(SnapCarousel, StepButtonsLockForFourTenths) {
    build({});
    f.frames(1);
    snap->ForwardButtonPressed();
    EXPECT_TRUE(snap->stepLocked());
    EXPECT_FLOAT_EQ(snap->newLerpPosition.x, 175);
    f.advance(0.3);
    snap->ForwardButtonPressed(); // within 0.4 s: ignored
    EXPECT_FLOAT_EQ(snap->newLerpPosition.x, 175);
    // 0.3 + 0.15 = 0.45 s since the first press, just past the lock. The ignored press must not
    // have started the lock again.
    f.advance(0.15);
    EXPECT_FALSE(snap->stepLocked());
    f.advance(1);
    EXPECT_EQ(snap->currentCharacter, 1);
    snap->ForwardButtonPressed();
    EXPECT_FLOAT_EQ(snap->newLerpPosition.x, -175);
    // Backward at the first character and forward at the last do nothing.
    build({});
    f.frames(1);
    snap->BackwardButtonPressed();
    // A press that has nowhere to go must not take the lock, or it would block a valid press right
    // after it.
    EXPECT_FALSE(snap->stepLocked());
    EXPECT_EQ(snap->currentCharacter, 0);
}

TEST_F(SnapCarousel, GlideSpeedIsPerSixtiethOfASecond) {
    build({});
    snap->lerpingSpeed = 0;
    // 300 lies in window 1, so the glide aims at 175 and has 125 to cover. A speed of 0 never
    // arrives and keeps lerping; a speed of 1 arrives in a single 60 Hz frame.
    place(300);
    f.frames(10);
    EXPECT_TRUE(snap->lerping());
    EXPECT_FLOAT_EQ(snap->axisPosition(), 300);

    build({});
    snap->lerpingSpeed = 1;
    place(300);
    f.frames(1);
    EXPECT_FALSE(snap->lerping());
    EXPECT_FLOAT_EQ(snap->axisPosition(), 175);

    // Two 60 Hz frames move as far as one 30 Hz frame: 1 - 0.8^2 of the way.
    build({});
    snap->lerpingSpeed = 0.2f;
    place(300);
    f.frames(2);
    // Each 60 Hz frame leaves 0.8 of the distance, so two leave 0.64 and the content has moved 45,
    // to 255. The 30 Hz frame below must land there as well; applying 0.2 once per frame
    // regardless of its length would stop at 275.
    EXPECT_NEAR(snap->axisPosition(), 300 - 125 * 0.36f, 0.01);
    build({});
    snap->lerpingSpeed = 0.2f;
    place(300);
    f.e().frame(1.f / 30);
    EXPECT_NEAR(snap->axisPosition(), 300 - 125 * 0.36f, 0.01);
}

// A grid gap of 0 along the scroll axis takes the controller's spacing, while a non-zero one
// replaces it. The gap across the axis stays as it was.
TEST_F(SnapCarousel, GridGapAlongTheAxisFollowsSpacing) {
    build({.gridSpacing = {0, 20}});
    EXPECT_FLOAT_EQ(content->get<engine::GridLayout>()->spacing.x, 50);
    EXPECT_FLOAT_EQ(content->get<engine::GridLayout>()->spacing.y, 20);
    build({.gridSpacing = {30, 0}});
    EXPECT_FLOAT_EQ(snap->spacing, 30);
    // The gap of 30 moves the points too: 1290 / 2 - 150 = 495.
    EXPECT_EQ(snap->snapPositions.front(), (4 * 300 + 3 * 30) / 2.f - 150);
}

TEST_F(SnapCarousel, TooFewCharactersOrImagesDoNothingHarmful) {
    // place() is left out of this loop: a single 300-wide character in a 300 viewport leaves a
    // span of 0.
    for (int n : {0, 1}) {
        build({.characters = n});
        snap->shadeUnfocusedCharacters = true;
        f.frames(3);
        snap->ForwardButtonPressed();
        snap->BackwardButtonPressed();
        f.frames(3);
        EXPECT_EQ(snap->currentCharacter, 0) << n;
    }
    build({});
    snap->shadeUnfocusedCharacters = true;
    // One image for four characters: at 350 the neighbour being shaded is character 1, whose index
    // is past the end of this list.
    snap->shadeImages.resize(1);
    place(350);
    f.frames(30);
    EXPECT_EQ(snap->currentCharacter, 0);
}

TEST_F(SnapCarousel, RestSignalFiresOnChangeOnly) {
    build({});
    std::vector<int> rests;
    // The slot writes to rests by reference, so the connection is declared after the vector and is
    // destroyed before it.
    engine::ScopedConnection c = snap->restedOn.connect([&](int i) { rests.push_back(i); });
    f.frames(5);
    snap->ForwardButtonPressed();
    f.advance(1);
    snap->BackwardButtonPressed();
    f.advance(1);
    // The leading 0 comes from the first rest after the set-up, without any press; the remaining
    // idle frames add no further entry.
    EXPECT_EQ(rests, (std::vector<int>{0, 1, 0}));
}

} // namespace

namespace {

TEST_F(SnapCarousel, WheelOverTheViewportSteps) {
    build({});
    f.frames(1);
    f.e().wheel({0, 50000}, -1); // far outside the viewport: nothing
    f.frames(1);
    EXPECT_FALSE(snap->stepLocked());
    f.e().wheel({0, 0}, -1);
    f.frames(1);
    EXPECT_TRUE(snap->stepLocked());
    EXPECT_FLOAT_EQ(snap->newLerpPosition.x, 175);
    f.advance(1);
    EXPECT_EQ(snap->currentCharacter, 1);
    f.e().wheel({0, 0}, 2);
    // The sign of the wheel value picks the direction: negative went forward above, positive goes
    // back. The second before this turn let the step lock run out.
    f.advance(1);
    EXPECT_EQ(snap->currentCharacter, 0);
}

} // namespace
