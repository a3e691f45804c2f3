#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object.hpp"
#include "engine/transform_store.hpp"
#include "engine/tween/tweens.hpp"

namespace enginetest {
namespace {

using engine::Object;
using engine::Vec3;

// Objects across several chunks keep their own transforms; freed slots come
// back as a fresh identity transform, not the last owner's values.
TEST(TransformStore, ObjectsKeepTheirTransformsAndReusedSlotsStartFresh) {
    const uint32_t before = engine::gTransforms.liveCount();
    std::vector<std::unique_ptr<Object>> objs;
    const int n = 3 * static_cast<int>(engine::TransformStore::kChunkSize) + 7;
    for (int i = 0; i < n; ++i) {
        objs.push_back(std::make_unique<Object>(nullptr, "o"));
        const float f = static_cast<float>(i);
        objs.back()->setLocalPosition({f, -f, 1});
        objs.back()->setLocalEuler({0, 0, f});
        objs.back()->setLocalScale({2, 3, 4});
    }
    EXPECT_EQ(engine::gTransforms.liveCount(), before + static_cast<uint32_t>(n));
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i);
        ASSERT_EQ(objs[i]->localPosition(), (Vec3{f, -f, 1})) << i;
        ASSERT_EQ(objs[i]->localEuler().z, f) << i;
        ASSERT_FALSE(objs[i]->destroyed()) << i;
    }
    const uint32_t freed = objs[5]->transformSlot();
    objs[5].reset();
    auto again = std::make_unique<Object>(nullptr, "again");
    EXPECT_EQ(again->transformSlot(), freed);
    EXPECT_EQ(again->localPosition(), Vec3{});
    EXPECT_EQ(again->localEuler(), Vec3{});
    EXPECT_EQ(again->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(again->destroyed());
    objs.clear();
    again.reset();
    EXPECT_EQ(engine::gTransforms.liveCount(), before);
}

// The tween step writes the store directly; the object must see every kind of
// transform tween, and a freed target must end its tween rather than move the
// object that takes its slot next.
TEST(TransformStore, TweensWriteThroughToTheObject) {
    engine::Tweens tw;
    auto o = std::make_unique<Object>(nullptr, "o");
    tw.to(o.get(), engine::TweenProp::LocalPosition, Vec3{4, 8, 0}, 1.f).ease(engine::Ease::Linear);
    tw.to(o.get(), engine::TweenProp::ScaleX, 3.f, 1.f).ease(engine::Ease::Linear);
    tw.to(o.get(), engine::TweenProp::LocalRotation, Vec3{0, 0, 90}, 1.f).ease(engine::Ease::Linear);
    tw.step(0.5f);
    EXPECT_FLOAT_EQ(o->localPosition().x, 2);
    EXPECT_FLOAT_EQ(o->localPosition().y, 4);
    EXPECT_FLOAT_EQ(o->localScale().x, 2);
    EXPECT_FLOAT_EQ(o->localEuler().z, 45);

    o.reset();
    auto next = std::make_unique<Object>(nullptr, "next");
    tw.step(0.1f); // the freed slot is dead until reused; the tween must not survive the gap
    EXPECT_EQ(tw.liveCount(), 0u);
    EXPECT_EQ(next->localPosition(), Vec3{});
}

} // namespace
} // namespace enginetest
