/*
 * Drives a window with synthetic mouse and key events and checks what reaches the game: clicks on
 * and beside a button, a flick on a list, presses under an advert, and Escape on the main menu.
 * Each test builds its scene, takes options from quietWindow and hands runWindow a callback that
 * acts on fixed frame numbers; returning false closes the window. Positions are given in canvas
 * units and turned into window coordinates through the frame's picture. An event pushed in one
 * frame is handled after the callback returns, so results are read some frames later or once the
 * run is over.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/game_app.hpp"
#include "engine/scene.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/window.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

// Press and release are queued as a pair at the same point, with the fraction of a pixel cut off.
// A which of 0 marks an ordinary mouse rather than one SDL makes up from touch.
void pushClick(uint32_t window, engine::Vec2 at) {
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        SDL_PushEvent(&e);
    }
}

// The options keep a pointer to error, so the caller's string must outlive the runWindow call. The
// frame limit ends a run whose awaited event never comes.
platform::WindowOptions quietWindow(std::string& error) {
    platform::WindowOptions o;
    o.sound = false;
    o.maxFrames = 600;
    o.error = &error;
    return o;
}

void pushMouse(uint32_t window, Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be filled. In a
    // motion, state is a mask of the buttons held down, and without the left button there the move
    // would not read as a drag.
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = int(at.x);
        e.motion.y = int(at.y);
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
    }
    SDL_PushEvent(&e);
}

TEST(Window, AFlickOnAListRunsOnAfterTheRelease) {
    // The window releases the pointer with a move to the release point first;
    // the list keeps the finger's speed through it and flies on.
    World w;
    engine::Scene& s = w.engine().newScene("List");
    engine::Object* canvas = s.create("Canvas");
    canvas->add<engine::Canvas>();
    engine::Object* view = s.create("View", canvas);
    view->add<engine::RectTransform>().size = {800, 300};
    auto& sv = view->add<engine::ScrollView>();
    sv.viewport = {800, 300};
    // The strip is 4000 wide in a viewport of 800, which leaves 3200 to scroll: enough that the
    // flick does not run into the end at once.
    sv.content = w.image(s, "Strip", "Square", {0, 0, 0}, {4000, 300}, {0.9f, 0.4f, 0.1f, 1}, view);
    std::string error;
    auto o = quietWindow(error);
    float atRelease = -1, later = -1;
    uint64_t releasedAt = 0;
    o.onFrame = [&](const platform::FrameInfo& f) {
        // The finger stays at 300 up to frame 5, then moves 50 left per frame: 250 at frame 6, 50
        // at frame 10. The cap of 5 keeps it at 50 in frame 11, so the release lands where the
        // last move ended.
        const float x = 300 - 50.f * float(f.frame > 5 ? std::min<uint64_t>(f.frame - 5, 5) : 0);
        if (f.frame == 5) pushMouse(f.windowId, SDL_MOUSEBUTTONDOWN, f.picture.fromCanvas({300, 0}));
        if (f.frame > 5 && f.frame <= 10) pushMouse(f.windowId, SDL_MOUSEMOTION, f.picture.fromCanvas({x, 0}));
        if (f.frame == 11) {
            pushMouse(f.windowId, SDL_MOUSEBUTTONUP, f.picture.fromCanvas({x, 0}));
            releasedAt = f.frame;
        }
        // Two frames on, the release has been handled; the second reading, 38 frames later, can
        // differ only by what the list does without the finger.
        if (releasedAt && f.frame == releasedAt + 2) atRelease = sv.horizontal;
        if (releasedAt && f.frame == releasedAt + 40) later = sv.horizontal;
        // later starts at -1, so it also serves as the sign that the second reading is still to
        // come.
        return later < 0;
    };
    if (platform::runWindow(w.engine(), o) != 0) GTEST_SKIP() << "no display: " << error;
    ASSERT_GE(atRelease, 0);
    EXPECT_GT(atRelease, 0.02f); // the drag moved the list
    EXPECT_GT(later, atRelease + 0.02f) << "the list stopped at the release";
}

TEST(Window, ClickOnButtonReachesItsHandlerAndAMissDoesNot) {
    World w;
    ClickCounter* counter = w.buttonScene();
    std::string error;
    auto o = quietWindow(error);
    size_t mostDrawn = 0;
    uint64_t hitPushedAt = 0, clickedAt = 0;
    o.onFrame = [&](const platform::FrameInfo& f) {
        mostDrawn = std::max(mostDrawn, f.itemsDrawn);
        if (f.frame == 3) pushClick(f.windowId, f.picture.fromCanvas({0, 300})); // above the button
        if (f.frame == 10) {
            EXPECT_EQ(counter->clicks, 0) << "a click beside the button reached it";
            pushClick(f.windowId, f.picture.fromCanvas({150, -250})); // on it, off centre
            hitPushedAt = f.frame;
        }
        // Keeps the first frame in which the click was seen; that ends the run.
        if (counter->clicks > 0 && !clickedAt) clickedAt = f.frame;
        return clickedAt == 0;
    };
    if (platform::runWindow(w.engine(), o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_GT(clickedAt, hitPushedAt);
    EXPECT_GE(mostDrawn, 2u); // the backdrop and the button
}

TEST(Window, APressBesideThePictureReachesNothingParkedThere) {
    World w;
    ClickCounter* counter = w.buttonScene();
    engine::Object* play = w.engine().scene()->find("Play");
    ASSERT_TRUE(play);
    play->setLocalPosition({800, -300, 0}); // parked past the picture's right edge
    std::string error;
    auto o = quietWindow(error);
    // A wide window leaves room beside the picture, so that a point outside the picture can still
    // lie inside the window.
    o.width = 1280;
    o.height = 720;
    bool pressedBeside = false;
    o.onFrame = [&](const platform::FrameInfo& f) {
        if (f.frame == 3) {
            const engine::Vec2 at = f.picture.fromCanvas({800, -300});
            // Confirms that the point really falls outside the picture; otherwise the missing
            // click would prove nothing about the edge.
            pressedBeside = !f.picture.contains(at.x, at.y);
            pushClick(f.windowId, at);
        }
        if (f.frame == 10) {
            EXPECT_EQ(counter->clicks, 0) << "a press beside the picture reached a button parked there";
            play->setLocalPosition({300, -300, 0}); // inside the picture: the same press reaches it
            // The counterpart to the first press: it shows that the button does answer, so the
            // zero above comes from the place and not from a dead button.
            pushClick(f.windowId, f.picture.fromCanvas({300, -300}));
        }
        return f.frame < 20;
    };
    if (platform::runWindow(w.engine(), o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_TRUE(pressedBeside);
    EXPECT_EQ(counter->clicks, 1) << "only the press inside the picture counts";
}

TEST(Window, AnInterstitialTakesPressesUntilClosed) {
    engine::SimulatedAds ads;
    World w(&ads);
    ClickCounter* counter = w.buttonScene();
    ads.showInterstitial();
    std::string error;
    auto o = quietWindow(error);
    bool closedSeen = false;
    o.onFrame = [&](const platform::FrameInfo& f) {
        const engine::Vec2 button = f.picture.fromCanvas({0, -300});
        // Aimed straight at the button, so only the advert can keep it from counting.
        if (f.frame == 3) pushClick(f.windowId, button);
        if (f.frame == 10) {
            EXPECT_EQ(counter->clicks, 0) << "the advert let a press through";
            EXPECT_EQ(ads.overlay(), engine::AdOverlay::interstitial);
            pushClick(f.windowId, {f.adverts.closeX, f.adverts.closeY});
        }
        if (f.frame == 20) {
            closedSeen = ads.overlay() == engine::AdOverlay::none;
            // The same point as in frame 3, now with the advert gone. The run then goes on until
            // the click arrives or the frame limit is met.
            pushClick(f.windowId, button);
        }
        return f.frame < 20 || counter->clicks == 0;
    };
    if (platform::runWindow(w.engine(), o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_TRUE(closedSeen);
    EXPECT_EQ(counter->clicks, 1);
}

// Queues a key press with no release. The repeat flag is how SDL marks the presses that a held key
// goes on sending.
void pushEscape(uint32_t window, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
}

/// Escape is the phone's back button, on the game's own main menu: it closes
/// a full-screen advert first; then it asks whether to quit; a held key's
/// repeats do nothing; Escape again is the panel's Yes, and the window closes
/// once the game asks to quit.
TEST(Window, EscapeClosesAnAdvertThenAsksOnTheMenuAndQuits) {
    app::GameApp game(app::AppConfig{});
    game.prefs().setInt("WelcomeGift", 1); // a returning player: Escape asks to quit, it does not collect the gift
    ASSERT_FALSE(game.loadFirstScene("MainMenu"));
    engine::Engine& e = game.engine();
    engine::SimulatedAds ads;
    std::string error;
    auto o = quietWindow(error);
    o.ads = &ads;
    // Looks the panel up afresh on each call and counts a missing one as hidden; a panel under an
    // inactive parent is hidden too.
    auto panelShown = [&] {
        engine::Object* p = e.findPath("/Canvas/QuitPanel");
        return p && p->activeInHierarchy();
    };
    uint64_t last = 0, yesAt = 0;
    // panelAfterAdvert starts true because the test wants it false: if frame 6 is never reached,
    // the check fails.
    bool advertClosed = false, panelAfterAdvert = true, panelOpened = false, repeatIgnored = false;
    o.onFrame = [&](const platform::FrameInfo& f) {
        last = f.frame;
        if (f.frame == 3) {
            ads.showInterstitial();
            pushEscape(f.windowId);
        }
        if (f.frame == 6) {
            advertClosed = ads.overlay() == engine::AdOverlay::none;
            panelAfterAdvert = panelShown();
            pushEscape(f.windowId);
        }
        if (f.frame == 9) {
            panelOpened = panelShown();
            pushEscape(f.windowId, true);
        }
        if (f.frame == 12) {
            repeatIgnored = panelShown() && !e.quitRequested();
            pushEscape(f.windowId);
            yesAt = f.frame;
        }
        // The callback never asks to stop, so a close before the frame limit has to come from the
        // game's own quit request.
        return true;
    };
    if (platform::runWindow(e, o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_TRUE(advertClosed);
    EXPECT_FALSE(panelAfterAdvert) << "the Escape that closed the advert also went back";
    EXPECT_TRUE(panelOpened);
    EXPECT_TRUE(repeatIgnored);
    EXPECT_TRUE(e.quitRequested());
    ASSERT_GT(yesAt, 0u);
    EXPECT_GT(last, yesAt); // Yes waits for its click to sound
    EXPECT_LT(last, o.maxFrames) << "the window did not close when the game asked to quit";
}

}  // namespace
}  // namespace platformtest
