#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

struct SequenceTest : ::testing::Test {
    Fixture fx;
    std::vector<std::string> events;
    Recorder* make(const std::string& label, engine::Object** objOut = nullptr) {
        auto& e = fx.engine();
        if (!e.scene()) e.newScene("Test");
        engine::Object* o = e.create(label);
        auto* r = e.addBehaviour<Recorder>(o);
        r->events = &events;
        r->label = label;
        if (objOut) *objOut = o;
        return r;
    }
    /// Frame count at which `event` was first seen while stepping up to `max` frames.
    int frameOf(const std::string& event, int max = 200) {
        for (int i = 1; i <= max; ++i) {
            fx.frames(1);
            for (auto& ev : events) if (ev == event) return i;
        }
        return -1;
    }
};

TEST_F(SequenceTest, WaitResumesInFirstFrameThatReachesTarget) {
    auto* r = make("a");
    fx.frames(3); // t = 0.05
    r->startSequence(r->waits(0.5f, 0.7f));
    ASSERT_EQ(events.back(), "a:seq-begin"); // runs at once up to its first wait
    EXPECT_EQ(frameOf("a:after-first"), 30);
    // 42 steps of 1/60 s complete a 0.7 s wait: float drift never adds a frame.
    EXPECT_EQ(frameOf("a:after-second"), 42);
}

TEST_F(SequenceTest, WaitZeroDefersToNextFrameAndOrderIsBeginOrder) {
    auto* a = make("a");
    auto* b = make("b");
    fx.frames(1);
    events.clear();
    b->startSequence(b->waits(0.f, 0.f));
    a->startSequence(a->waits(0.f, 0.f));
    EXPECT_EQ(events, (std::vector<std::string>{"b:seq-begin", "a:seq-begin"}));
    fx.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"b:seq-begin", "a:seq-begin", "b:after-first", "a:after-first"}));
    fx.frames(1);
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[4], "b:after-second");
}

TEST_F(SequenceTest, SequencesEndWithTheirSceneBehaviourOrObject) {
    engine::Object* objA = nullptr;
    auto* a = make("a", &objA);
    auto* b = make("b");
    auto* c = make("c");
    a->startSequence(a->waits(0.1f, 0.1f));
    b->startSequence(b->waits(0.1f, 0.1f));
    c->startSequence(c->waits(0.1f, 0.1f));
    objA->setActive(false);        // deactivating ends its sequences
    fx.engine().destroy(b);        // destroying ends them at once
    c->setEnabled(false);          // disabling does not
    fx.frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:after-first"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b:after-first"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:after-second"), 1);

    c->setEnabled(true);
    c->startSequence(c->waits(1.f, 1.f));
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 1u);
    fx.engine().newScene("Other"); // the old scene goes with its sequences
    fx.frames(120);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:after-first"), 1); // only the first run's
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 0u);
}

struct SelfStopper : engine::Behaviour {
    int after = 0;
    engine::Sequence run() {
        co_await engine::wait(0.1);
        stopAllSequences(); // ends this very sequence once it suspends
        co_await engine::wait(0.1);
        ++after;
    }
};

TEST_F(SequenceTest, StoppingFromInsideTheRunningSequenceIsSafe) {
    fx.registry().type<SelfStopper>("SelfStopper");
    fx.engine().newScene("S");
    auto* s = fx.engine().addBehaviour<SelfStopper>(fx.engine().create("x"));
    s->startSequence(s->run());
    fx.frames(40);
    EXPECT_EQ(s->after, 0);
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 0u);
}

TEST_F(SequenceTest, StartRunsBeforeFirstUpdateAndOnlyWhenLive) {
    engine::Object* o = nullptr;
    auto* r = make("a", &o);
    o->setActive(false);
    fx.frames(2);
    EXPECT_TRUE(events.empty());
    o->setActive(true);
    fx.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a:start"}));
    (void)r;
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

/// Animation events fire once per pass, also when a frame ends exactly on
/// their time, and looping clips fire again each pass.
TEST(AnimatorEvents, FireOncePerPassOnFrameBoundaries) {
    struct Case { bool loop; float dt; int frames; int expected; };
    const Case cases[] = {
        {false, 0.25f, 12, 2},  // events at 0 and 0.5, clip of 1 s: each once
        {true, 0.25f, 11, 6},   // 2.75 s: events at 0, 0.5, 1, 1.5, 2, 2.5
        {true, 0.25f, 12, 7},   // 3 s exactly: the fourth pass's event at 0 is due
        {true, 0.3f, 9, 6},     // 2.7 s in steps that straddle each wrap
    };
    for (const auto& c : cases) {
        Fixture fx;
        auto& s = fx.engine().newScene("A");
        auto* target = s.create("Target");
        auto* rec = fx.engine().addBehaviour<Recorder>(target);
        auto* o = s.create("Anim");
        auto& an = o->add<engine::Animator>();
        engine::AnimationClip clip;
        clip.length = 1;
        clip.loop = c.loop;
        const auto* bump = fx.registry().find("Recorder")->handlersNamed("bump").front();
        for (float t : {0.f, 0.5f}) clip.events.push_back({t, engine::Binding{target, "Recorder", bump, {1}}});
        an.clips.push_back(clip);
        for (int i = 0; i < c.frames; ++i) fx.engine().frame(c.dt);
        EXPECT_EQ(rec->count, c.expected) << "loop " << c.loop << " dt " << c.dt;
    }
}

/// play(clip) restarts a clip from its beginning, so its event at 0 fires
/// again; a clip the animator does not have changes nothing.
TEST(AnimatorEvents, PlayRestartsAClipAndIgnoresOneItLacks) {
    Fixture fx;
    auto& s = fx.engine().newScene("A");
    auto* target = s.create("Target");
    auto* rec = fx.engine().addBehaviour<Recorder>(target);
    auto& an = s.create("Anim")->add<engine::Animator>();
    const auto* bump = fx.registry().find("Recorder")->handlersNamed("bump").front();
    for (int n : {1, 10}) {
        engine::AnimationClip clip;
        clip.length = 1;
        clip.events.push_back({0.f, engine::Binding{target, "Recorder", bump, {n}}});
        an.clips.push_back(clip);
    }
    fx.frames(30); // clip 0 passed its event at 0 once
    ASSERT_EQ(rec->count, 1);
    EXPECT_TRUE(an.play(1));
    EXPECT_EQ(an.current, 1);
    EXPECT_FLOAT_EQ(an.time, 0);
    fx.frames(1);
    EXPECT_EQ(rec->count, 11);
    EXPECT_TRUE(an.play(1)); // the same clip again, from its start
    fx.frames(1);
    EXPECT_EQ(rec->count, 21);
    const float at = an.time;
    for (int bad : {-1, 2}) {
        EXPECT_FALSE(an.play(bad)) << bad;
        EXPECT_EQ(an.current, 1) << bad;
        EXPECT_FLOAT_EQ(an.time, at) << bad;
    }
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

// Sequences awaiting sequences, and handles that stop one sequence.
struct Composed : engine::Behaviour {
    std::vector<std::string> log;
    engine::Sequence step(std::string name, double seconds) {
        log.push_back(name + "-begin");
        co_await engine::wait(seconds);
        log.push_back(name + "-end");
    }
    engine::Sequence instant(std::string name) {
        log.push_back(name);
        co_return;
    }
    engine::Sequence outer() {
        log.push_back("outer-begin");
        co_await step("a", 0.5);
        log.push_back("after-a");
        co_await instant("b");
        co_await middle();
        log.push_back("outer-end");
    }
    engine::Sequence middle() {
        co_await step("c", 0.25);
        co_await step("d", 0.25);
    }
};

struct ComposedTest : ::testing::Test {
    Fixture fx;
    Composed* c = nullptr;
    void SetUp() override {
        fx.registry().type<Composed>("Composed");
        fx.engine().newScene("S");
        c = fx.engine().addBehaviour<Composed>(fx.engine().create("x"));
    }
    /// The frame (from now) in which `entry` appears in the log; -1 if never.
    int frameOf(const std::string& entry, int max = 120) {
        for (int i = 1; i <= max; ++i) {
            fx.frames(1);
            if (std::find(c->log.begin(), c->log.end(), entry) != c->log.end()) return i;
        }
        return -1;
    }
};

TEST_F(ComposedTest, AwaitedSequencesRunToTheirEndAndTheCallerGoesOnInThatFrame) {
    c->startSequence(c->outer());
    // Runs at once into the inner sequence, up to its first wait.
    EXPECT_EQ(c->log, (std::vector<std::string>{"outer-begin", "a-begin"}));
    EXPECT_EQ(frameOf("a-end"), 30);
    // The caller resumed in the same frame, ran the instant one and entered the nested chain.
    EXPECT_EQ(c->log, (std::vector<std::string>{"outer-begin", "a-begin", "a-end", "after-a", "b", "c-begin"}));
    EXPECT_EQ(frameOf("outer-end"), 30);
    EXPECT_EQ(c->log.back(), "outer-end");
    EXPECT_EQ(c->runningSequences(), 0u);
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 0u);
}

TEST_F(ComposedTest, HandleStopsOneSequenceWithWhatItAwaits) {
    auto outer = c->startSequence(c->outer());
    auto other = c->startSequence(c->step("z", 1.0));
    EXPECT_TRUE(outer.running());
    fx.frames(10);
    outer.stop(); // stopped while its inner sequence waits
    EXPECT_FALSE(outer.running());
    EXPECT_TRUE(other.running());
    fx.frames(120);
    EXPECT_EQ(std::count(c->log.begin(), c->log.end(), "a-end"), 0);
    EXPECT_EQ(std::count(c->log.begin(), c->log.end(), "z-end"), 1);
    EXPECT_FALSE(other.running()); // ended by itself
    other.stop();                  // stopping an ended sequence does nothing
    outer.stop();
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 0u);
}

TEST_F(ComposedTest, StoppingDuringANestedWaitAndDestroyingTheOwnerAreSafe) {
    auto h = c->startSequence(c->outer());
    EXPECT_EQ(frameOf("c-begin"), 30);
    c->stopAllSequences(); // two levels deep
    EXPECT_FALSE(h.running());
    fx.frames(60);
    EXPECT_EQ(std::count(c->log.begin(), c->log.end(), "c-end"), 0);

    auto again = c->startSequence(c->outer());
    fx.frames(35); // inside "c"
    fx.engine().destroy(c);
    fx.frames(2);  // freed now
    EXPECT_FALSE(again.running());
    again.stop();  // a handle outliving its behaviour does nothing
    EXPECT_EQ(fx.engine().scheduler().waitingCount(), 0u);
}

TEST_F(ComposedTest, DefaultHandleAndSequenceThatEndsAtOnce) {
    engine::SequenceHandle none;
    EXPECT_FALSE(none.running());
    none.stop();
    auto h = c->startSequence(c->instant("now"));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(c->log, (std::vector<std::string>{"now"}));
}

} // namespace
} // namespace enginetest
