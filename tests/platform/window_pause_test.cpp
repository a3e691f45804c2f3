/*
 * Runs a window around a small scene with looping music and checks that game time and sound stop
 * and resume together, behind a full-screen advert or while the window is out of focus, minimised
 * or hidden. The tests set options_.onFrame and then call run(); the callback is the script,
 * acting on chosen frame numbers and comparing the engine's time with a value saved earlier.
 * Clicks and window changes are pushed as SDL events, so their effect is looked for in a later
 * frame than the one that queues them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/window.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace window_pause_test {

void pushClick(uint32_t window, float x, float y) {
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(x);
        e.button.y = int(y);
        SDL_PushEvent(&e);
    }
}

// Queues only the notice: pushing it does not itself minimise, hide or unfocus the real window.
void pushWindowEvent(uint32_t window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    SDL_PushEvent(&e);
}

/// A window on the button scene with a looping music source, sound on SDL's
/// dummy driver (no sound card needed).
class PausingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before runWindow opens the sound, because SDL reads the variable when it
        // starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        world_.buttonScene();
        engine::Object* music = world_.engine().scene()->create("Music");
        auto& a = music->add<engine::AudioSource>();
        a.clip = "music";
        a.loop = true;
        a.playing = true; // the window's mixer takes it up when it opens
        options_.sound = true;
        options_.maxFrames = 400;
        options_.error = &error_;
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    void run() {
        if (platform::runWindow(world_.engine(), options_) != 0) GTEST_SKIP() << "no display: " << error_;
    }
    /// Whether the music plays on: false when no sound device opened.
    static bool musicHeld() { return Mix_Playing(-1) == 1 && Mix_Paused(-1) == 1; }
    // SDL_mixer still counts a paused channel as playing, so Mix_Playing(-1) is 1 in both states
    // and only Mix_Paused(-1) tells held from going. Comparing with 1 also requires the music to
    // be the one channel in use.
    static bool musicGoing() { return Mix_Playing(-1) == 1 && Mix_Paused(-1) == 0; }

    // Declared before world_, which is given its address: members are built in this order and
    // destroyed in reverse, so the adverts outlive the world.
    engine::SimulatedAds ads_{true, 0.4}; // a short rewarded video
    World world_{&ads_};
    platform::WindowOptions options_;
    std::string error_;
};

TEST_F(PausingWindow, GameTimeAndSoundStandStillBehindAnInterstitial) {
    engine::Engine& e = world_.engine();
    double shownAt = -1;
    // closedOn is both the frame number and the flag: 0 means the advert has not yet been seen
    // closed, and the callback keeps the window running until it changes.
    uint64_t framesAt = 0, closedOn = 0;
    bool sound = false;
    options_.onFrame = [&](const platform::FrameInfo& f) {
        sound = f.soundOpen;
        if (f.frame == 10) {
            EXPECT_FALSE(f.paused);
            if (sound) {
                EXPECT_TRUE(musicGoing());
            }
            ads_.showInterstitial();
            shownAt = e.time();
            framesAt = e.frameCount();
        } else if (f.frame > 10 && f.frame < 40) {
            EXPECT_TRUE(f.paused) << f.frame;
            // Compared exactly, without a tolerance: a held clock must not advance at all, not
            // even by one small step.
            EXPECT_EQ(e.time(), shownAt) << "the game ran on behind the advert at frame " << f.frame;
            EXPECT_EQ(e.frameCount(), framesAt);
            if (sound) {
                EXPECT_TRUE(musicHeld()) << f.frame;
            }
            // Queued in the last held frame, so the window handles it for frame 40, the frame
            // closedOn is expected to name.
            if (f.frame == 39) pushClick(f.windowId, f.adverts.closeX, f.adverts.closeY);
        } else if (f.frame >= 40 && !closedOn && ads_.overlay() == engine::AdOverlay::none) {
            closedOn = f.frame;
            EXPECT_FALSE(f.paused);
            EXPECT_GT(e.time(), shownAt) << "the game goes on once the advert is closed";
            // The upper bound catches a game that makes up the held frames 11 to 39 in one jump.
            EXPECT_LT(e.time(), shownAt + 0.2) << "and from where it stood";
            if (sound) {
                EXPECT_TRUE(musicGoing());
            }
        }
        return closedOn == 0;
    };
    run();
    EXPECT_EQ(closedOn, 40u);
    if (!sound) std::printf("no sound device: the sound was not checked\n");
}

TEST_F(PausingWindow, ARewardedVideoRunsToItsEndOnRealTimeAndPaysInTheNextGameFrame) {
    engine::Engine& e = world_.engine();
    double shownAt = -1, paidAt = -1;
    uint64_t lastHeld = 0;
    options_.onFrame = [&](const platform::FrameInfo& f) {
        if (f.frame == 10) {
            ads_.showRewarded([&](bool earned) {
                EXPECT_TRUE(earned);
                // Stamped with game time, so a reward paid while the game was still held would
                // equal shownAt and fail the check after the run.
                paidAt = e.time();
            });
            shownAt = e.time();
        } else if (f.frame > 10 && ads_.overlay() == engine::AdOverlay::rewarded) {
            EXPECT_TRUE(f.paused);
            EXPECT_EQ(e.time(), shownAt) << "the game ran on behind the video";
            lastHeld = f.frame;
        }
        return f.frame < 10 || paidAt < 0;
    };
    run();
    // Frame 11 is the first that can be held, so a later one proves that the video lasted longer
    // than a single frame.
    EXPECT_GT(lastHeld, 11u) << "the video showed for a while";
    ASSERT_GE(paidAt, 0) << "the video never ended: its countdown must not wait for the game";
    EXPECT_GT(paidAt, shownAt) << "the reward arrives in a game frame, once the game goes on";
    EXPECT_LT(paidAt, shownAt + 0.2);
}

TEST_F(PausingWindow, MinimisedOrWithoutFocusTheGameHoldsAndGoesOnWhenBack) {
    engine::Engine& e = world_.engine();
    struct Case {
        const char* what;
        Uint8 away, back; ///< back 0: a press on the window brings it back
    };
    const Case cases[] = {{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          {"focus, then a press", SDL_WINDOWEVENT_FOCUS_LOST, 0},
                          {"minimise", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          {"hide", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    // Case i takes frames 20 + 20i to 39 + 20i. Frame 47, for instance, gives i = 1 and at = 7, in
    // the middle of the second case's hold. At frame 100 i reaches 4, past the last case, and the
    // run ends.
    constexpr uint64_t kFirst = 20, kEach = 20; // each case: away at +0, back at +10
    double heldAt = 0;
    size_t done = 0;
    bool sound = false;
    options_.onFrame = [&](const platform::FrameInfo& f) {
        sound = f.soundOpen;
        if (f.frame < kFirst) return true;
        const size_t i = size_t((f.frame - kFirst) / kEach);
        if (i >= std::size(cases)) return false;
        const Case& c = cases[i];
        const uint64_t at = (f.frame - kFirst) % kEach;
        if (at == 0) {
            EXPECT_FALSE(f.paused) << c.what;
            pushWindowEvent(f.windowId, c.away);
        } else if (at == 1) {
            // The reference time is taken one frame after the event was queued, and the checks
            // start at +2. In the same way +10 is left unchecked while the window takes up the
            // return.
            heldAt = e.time();
        } else if (at > 1 && at < 10) {
            EXPECT_TRUE(f.paused) << c.what;
            EXPECT_EQ(e.time(), heldAt) << c.what;
            if (sound) {
                EXPECT_TRUE(musicHeld()) << c.what;
            }
            if (at == 9 && c.back) pushWindowEvent(f.windowId, c.back);
            if (at == 9 && !c.back) pushClick(f.windowId, f.picture.x + 10, f.picture.y + 10);
        } else if (at == 11) {
            EXPECT_FALSE(f.paused) << c.what;
            EXPECT_GT(e.time(), heldAt) << c.what << ": the game goes on when the window is back";
            if (sound) {
                EXPECT_TRUE(musicGoing()) << c.what;
            }
            // Counts the cases that got as far as +11, so a window that closes early fails the
            // final comparison.
            ++done;
        }
        return true;
    };
    run();
    EXPECT_EQ(done, std::size(cases));
}

} // namespace window_pause_test
} // namespace platformtest
