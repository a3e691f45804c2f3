#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/game_fixture.hpp"
#include "game/presentation/drag.hpp"
#include "game/presentation/drag_selection.hpp"

namespace pointerdragtest {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using spinetest::SpineFixture;

Vec2 canvasOf(Vec3 world) {
    return {world.x / engine::Engine::kWorldPerCanvasPx, world.y / engine::Engine::kWorldPerCanvasPx};
}

template <class T>
class PointerDragKinds : public ::testing::Test {};
using Kinds = ::testing::Types<game::Drag, game::DragSelection>;
TYPED_TEST_SUITE(PointerDragKinds, Kinds);

/// Both drag behaviours: one attached while the finger is already down
/// neither follows that press nor announces its move or release, while the
/// one that took the press drags the object.
TYPED_TEST(PointerDragKinds, OneAttachedDuringAPressIgnoresThatPress) {
    SpineFixture f;
    f.e().newScene("Drag");
    const Vec3 start{2, 3, 0};
    Object* o = f.e().create("Knob");
    o->add<engine::SpriteRenderer>().sprite = f.resources_.addSprite("KnobSprite", 100, 100);
    o->setPosition(start);
    f.frames(1);
    f.e().pointerDown(canvasOf(start));
    f.frames(1);
    auto* late = f.e().template addBehaviour<TypeParam>(o);
    int moves = 0, ups = 0;
    engine::ScopedConnection m = late->ActionMoveEvent.connect([&] { ++moves; });
    engine::ScopedConnection u = late->ActionUpEvent.connect([&] { ++ups; });
    f.e().pointerMove(canvasOf({-1, -1, 0}));
    f.frames(1);
    EXPECT_FALSE(late->held());
    EXPECT_EQ(o->position().x, start.x);
    EXPECT_EQ(o->position().y, start.y);
    f.e().pointerUp();
    f.frames(1);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(ups, 0);

    // Its own press is followed: the object keeps where it was taken against the pointer.
    const Vec3 grip{start.x + 0.25f, start.y - 0.25f, 0};
    f.e().pointerDown(canvasOf(grip));
    f.frames(1);
    EXPECT_TRUE(late->held());
    f.e().pointerMove(canvasOf({grip.x - 1, grip.y + 2, 0}));
    f.frames(1);
    EXPECT_NEAR(o->position().x, start.x - 1, 1e-3);
    EXPECT_NEAR(o->position().y, start.y + 2, 1e-3);
    EXPECT_EQ(moves, 1);
    f.e().pointerUp();
    f.frames(1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(late->held());
}

} // namespace
} // namespace pointerdragtest
