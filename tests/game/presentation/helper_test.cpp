/*
 * Exercises the helper whose methods act on scene objects, mostly found by name, either at once or
 * through a sequence with a delay. HelperScene holds a fixture with one helper; a test makes
 * objects, starts the returned sequences on the helper, advances time and reads the components
 * back. Further tests cover the link callbacks, the shared Instance pointer and the choice between
 * overloads by a scene binding. The log and the audio events are drained as they are read, so the
 * order of the take calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/links.hpp"
#include "game/game_fixture.hpp"
#include "game/presentation/helper.hpp"
#include "game/presentation/small_effects.hpp"
#include "game/presentation/drag.hpp"

namespace helpertest {
namespace {

using engine::Object;
using engine::Vec3;
using spinetest::SpineFixture;

// Tolerance of one frame plus rounding, used to stop just short of a delay and then step across
// it.
constexpr double kFrame = SpineFixture::kDt + 1e-6;

struct HelperScene {
    SpineFixture f;
    game::Helper* h = nullptr;
    explicit HelperScene(const char* name = "Effects") {
        f.e().newScene(name);
        h = f.e().addBehaviour<game::Helper>(f.e().create("Helper"));
        f.frames(1);
    }
    Object* make(const std::string& name) { return f.e().create(name); }
    // The timed methods return a sequence, which has to be started to have its effect. Starting it
    // on the helper ties it to that behaviour and thus to the scene.
    void run(engine::Sequence s) { h->startSequence(std::move(s)); }
    bool logged(const std::string& part) {
        for (auto& l : f.log.all()) if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(Helper, PlaySoundLeavesAPlayingSourceWhereItIs) {
    HelperScene s;
    Object* o = s.make("Chime");
    auto& a = o->add<engine::AudioSource>();
    a.clipLength = 10;
    s.f.e().playAudio(o);
    s.f.advance(1);
    // Drops the event of the playAudio call above, so that the empty check below speaks for
    // PlaySound alone.
    s.f.e().takeAudioEvents();
    const double before = a.position;
    s.run(s.h->PlaySound("Chime", 0));
    s.f.frames(1);
    EXPECT_TRUE(a.playing);
    EXPECT_GT(a.position, before);
    EXPECT_TRUE(s.f.e().takeAudioEvents().empty());
    s.run(s.h->StopSound("Chime", 0.5f));
    // Brackets the delay: the source still plays a frame short of 0.5 s and has stopped one frame
    // later.
    s.f.advance(0.5 - kFrame);
    EXPECT_TRUE(a.playing);
    s.f.frames(1);
    EXPECT_FALSE(a.playing);
    s.f.e().takeAudioEvents();
    s.run(s.h->PlaySound("Chime", 0));
    s.f.frames(1);
    EXPECT_TRUE(a.playing);
    // The source had played for more than a second before it stopped, so a position under 0.05 can
    // only come from a restart.
    EXPECT_LT(a.position, 0.05); // a stopped one starts again
    EXPECT_EQ(s.f.e().takeAudioEvents().size(), 1u);
}

TEST(Helper, DelayedEffectsFindTheirObjectWhenDueAndWaitAtLeastAFrame) {
    HelperScene s;
    s.run(s.h->SetSortingOrder("Late", 7, 0.5f));
    s.run(s.h->SetAlphaColor("Late", 0, 0.25f));
    Object* late = s.make("Late"); // made after the calls
    auto& r = late->add<engine::SpriteRenderer>();
    r.color = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(r.color.r, 0.2f); // a wait of 0 defers to the next frame
    s.f.frames(1);
    EXPECT_EQ(r.color.r, 1);
    EXPECT_EQ(r.color.g, 1);
    EXPECT_EQ(r.color.b, 1);
    EXPECT_EQ(r.color.a, 0.25f);
    s.run(s.h->SetAlphaColor("Late", 0, 1)); // a tint is replaced by plain white
    s.f.frames(1);
    EXPECT_EQ(r.color.a, 1);
    // Two frames have passed, far less than the 0.5 s this call waits, so the default order is
    // still in place.
    EXPECT_EQ(r.sortingOrder, 0);
    s.f.advance(0.5);
    EXPECT_EQ(r.sortingOrder, 7);
}

TEST(Helper, MissingObjectsAndComponentsDoNothingAndAreLogged) {
    HelperScene s;
    s.make("Plain");
    s.run(s.h->PlaySound("Plain", 0));
    s.run(s.h->PlayParticle("Nobody", 0));
    s.run(s.h->enable_disable_collider("Plain", false, 0));
    // Called directly rather than started as a sequence: this one acts at once and takes no delay.
    s.h->SetMeshRenderer("Plain", false);
    s.f.frames(1);
    EXPECT_TRUE(s.logged("PlaySound: \"Plain\" has no audio source"));
    EXPECT_TRUE(s.logged("no active object \"Nobody\""));
    EXPECT_TRUE(s.logged("enable_disable_collider: \"Plain\" has no box collider"));
    EXPECT_TRUE(s.logged("SetMeshRenderer: \"Plain\" has no mesh renderer"));
}

TEST(Helper, IndicationOffThenOnGivesUnitScaleNotTheSceneScale) {
    HelperScene s;
    Object* o = s.make("Arrow");
    // 0.6 is neither 0 nor 1, so a remembered scale would be told apart from the fixed one that
    // IndicationOn writes.
    o->setLocalScale({0.6f, 0.6f, 1});
    s.h->IndicationOff("Arrow");
    EXPECT_EQ(o->localScale(), (Vec3{0, 0, 0}));
    s.h->IndicationOn("Arrow");
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 0}));
}

TEST(Helper, MovesAndScalesEndWithZeroDepthAfterTheirDelay) {
    HelperScene s;
    Object* a = s.make("A");
    Object* b = s.make("B");
    a->setLocalPosition({1, 1, 5});
    b->setLocalScale({2, 2, 2});
    s.h->MoveObject("A", 3, 4, 1, 0.5f);
    s.h->SetScale("B", 0.5f, 0.25f, 1, 0.5f);
    // Nothing has moved just short of 0.5 s. Both advances together make 1.5 s, the sum of the
    // last two arguments, by which time the move and the scaling are complete.
    s.f.advance(0.5 - kFrame);
    EXPECT_EQ(a->localPosition().x, 1);
    s.f.advance(1 + kFrame);
    EXPECT_EQ(a->localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(b->localScale(), (Vec3{0.5f, 0.25f, 0}));
    s.h->MoveObjectX("A", -2, 0, 0);
    s.h->MoveObjectY("B", 6, 0, 0);
    s.f.frames(1);
    // MoveObjectX changes x alone: y keeps the 4 from the earlier move.
    EXPECT_EQ(a->localPosition(), (Vec3{-2, 4, 0}));
    EXPECT_EQ(b->localPosition().y, 6);
    Object* p = s.make("Spark");
    b->setPosition({7, 8, 0});
    // Spark has no particle system here; taking over the position of B does not depend on one.
    s.h->SetParticlePosition("Spark", "B");
    EXPECT_EQ(p->position(), (Vec3{7, 8, 0}));
}

TEST(Helper, AnEffectDueAfterTheSceneChangeNeverHappens) {
    HelperScene s;
    Object* o = s.make("Spark");
    o->add<engine::ParticleSystem>();
    s.run(s.h->PlayParticle("Spark", 1));
    s.f.advance(0.5);
    s.f.e().newScene("Next");
    // The new object has the same name and its own particle system, so a sequence that outlived
    // the old scene would find it and play it at 1 s.
    Object* again = s.make("Spark");
    auto& ps = again->add<engine::ParticleSystem>();
    s.f.advance(1);
    EXPECT_FALSE(ps.playing);
}

TEST(Helper, TwoAddCallsAttachTwoBehaviours) {
    HelperScene s;
    Object* o = s.make("Gift");
    s.run(s.h->AddDrag("Gift", 0));
    s.run(s.h->AddDrag("Gift", 0.1f));
    s.run(s.h->AddScaleBtn("Gift", 0));
    s.run(s.h->AddScaleBtn("Gift", 0));
    // Long enough for the later AddDrag, which waits 0.1 s, plus a frame for the others with no
    // delay.
    s.f.advance(0.1 + kFrame);
    int drags = 0, scales = 0;
    for (auto& b : o->behaviours()) {
        // A successful cast adds 1 and a failed one 0, so each type is counted separately within
        // the same list.
        drags += dynamic_cast<game::Drag*>(b.get()) != nullptr;
        scales += dynamic_cast<game::ScaleBtnEffect*>(b.get()) != nullptr;
    }
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(scales, 2);
}

TEST(Helper, SwitchesObjectsByReferenceAndCollidersByName) {
    HelperScene s;
    Object* o = s.make("Door");
    auto& c = o->add<engine::BoxCollider>();
    o->setActive(false);
    // The object is handed over by pointer because it is inactive, while the lookups by name ask
    // for an active object.
    s.run(s.h->enable_disable_objects(o, true, 0.2f));
    s.f.advance(0.2 + kFrame);
    EXPECT_TRUE(o->activeSelf()); // an inactive object switched back on
    s.run(s.h->enable_disable_collider("Door", false, 0));
    s.f.frames(1);
    EXPECT_FALSE(c.enabled);
}

TEST(Helper, LinksLogAndOpenTheirAddressesFromTheSettings) {
    HelperScene s;
    s.h->CallBackPolicyLink();
    s.h->CallBackMoreLink();
    s.h->CallBackRateLink();
    const engine::LinkSettings& ls = s.f.linkSettings;
    // Expected in the order of the calls: policy, more games, rate. Each callback opens exactly
    // one address and logs exactly one line.
    EXPECT_EQ(s.f.links.takeNew(), (std::vector<std::string>{ls.makerPolicyUrl(), ls.developerUrl(), ls.detailsUrl()}));
    EXPECT_EQ(ls.developerUrl(), "https://store.example.invalid/store/apps/developer?id=quenbrook");
    const std::vector<std::string> lines = s.f.log.takeNew();
    EXPECT_EQ(lines, (std::vector<std::string>{"_VX Privacy Policy Link {" + ls.makerPolicyUrl() + "}",
                                               "_VX More Games Link {" + ls.developerUrl() + "}",
                                               "_VX Rate Us Link {" + ls.detailsUrl() + "}"}));
}

TEST(Helper, ALinkSetInTheSceneWinsAndTheFirstLiveHelperIsTheInstance) {
    SpineFixture f;
    f.e().newScene("Links");
    Object* first = f.e().create("First");
    auto* a = f.e().addBehaviour<game::Helper>(first);
    auto* b = f.e().addBehaviour<game::Helper>(f.e().create("Second"));
    // The second helper does not replace the first, yet its own callback below works and uses its
    // own RateLink.
    EXPECT_EQ(game::Helper::Instance, a);
    b->RateLink = "https://rate.test/here";
    b->CallBackRateLink();
    EXPECT_EQ(f.links.takeNew(), (std::vector<std::string>{"https://rate.test/here"}));
    f.e().destroy(first);
    f.frames(1);
    // The pointer is cleared rather than passed on to the second helper, which still exists. Only
    // the next helper to be added claims it.
    EXPECT_EQ(game::Helper::Instance, nullptr);
    auto* c = f.e().addBehaviour<game::Helper>(f.e().create("Third"));
    EXPECT_EQ(game::Helper::Instance, c);
    // Replacing the scene removes the helpers in it, and the pointer must not outlive them.
    f.e().newScene("Gone");
    EXPECT_EQ(game::Helper::Instance, nullptr);
}

} // namespace
} // namespace helpertest

namespace helpertest {
namespace {

// Two overloads of RotateFun take eight arguments: a scene binding reaches
// the one its arguments fit.
TEST(Helper, ASceneBindingReachesTheRotateFunItsArgumentsFit) {
    SpineFixture f;
    f.load("Studio");
    // Points into the clips of the animator, so it is valid only while the loaded scene lives.
    const engine::Binding* rotate = nullptr;
    for (auto& clip : f.find("Helper")->animator()->clips)
        for (auto& ev : clip.events)
            if (ev.binding.handler && ev.binding.handler->name == "RotateFun") rotate = &ev.binding;
    ASSERT_NE(rotate, nullptr);
    // The count fits both overloads; the name and the string type of the fifth parameter tell
    // which one was bound.
    ASSERT_EQ(rotate->handler->params.size(), 8u);
    EXPECT_EQ(rotate->handler->params[4].name, "rotationXYZ");
    EXPECT_EQ(rotate->handler->params[4].type.kind, engine::Kind::String);
}

} // namespace
} // namespace helpertest
