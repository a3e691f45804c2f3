/*
 * Takes the controller from preview and submit through to the judging, and checks panels,
 * positions, scores and adverts against game time. A look passes only with a dress, a make-up item
 * and a jewellery item on; a rejected one brings up a message and then returns to styling. The
 * timed tests run the scene frame by frame and compare the moments at which things change. Adverts
 * and sounds are recorded by the fixture and emptied before the part under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

struct SubmitCase {
    const char* mode;
    std::vector<int> worn; ///< categories worn before submitting
    bool accepted;
    Vec3 previewPos;
    float previewScale;
};

TEST(Submit, NeedsADressAMakeUpAndAJewelleryItem) {
    // Mode1 and Mode2 expect the first preview place with scale 0.85, Mode4 and Mode5 the second
    // with 0.8.
    const Vec3 first{0, -0.34f, 0}, second{0, -0.87f, 0};
    const SubmitCase cases[] = {
        {"Mode1", {0, 6, 2}, true, first, 0.85f}, // dress, lipstick, earrings
        {"Mode4", {0, 5, 1}, true, second, 0.8f}, // dress, eye shade, necklace
        {"Mode1", {0, 6}, false, first, 0.85f},   // no jewellery
        {"Mode5", {6, 2}, false, second, 0.8f},   // no dress
        {"Mode2", {}, false, first, 0.85f},
    };
    for (const SubmitCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " worn " + std::to_string(c.worn.size()));
        StageFixture fx;
        fx.startStage(c.mode);
        for (int n : c.worn) fx.wear(n);
        auto& k = *fx.ctrl;
        k.previewbutton();
        fx.run(0.5);
        EXPECT_TRUE(near(k.character->localPosition(), c.previewPos));
        EXPECT_TRUE(near(k.character->localScale(), {c.previewScale, c.previewScale, 0}));
        EXPECT_FALSE(k.PreviewButton->activeSelf() || k.mainpanelbuttons->activeSelf() ||
                     k.mainselectionpanel->activeSelf() || k.ExitButton->activeSelf());
        EXPECT_TRUE(k.PreviewBack->activeSelf() && k.SubmitButton->activeSelf());

        // No frame runs between this call and the checks below, so submit() has to switch the
        // panels at once.
        k.submit();
        EXPECT_FALSE(k.PreviewBack->activeSelf());
        EXPECT_EQ(k.show, c.accepted ? 1 : 0);
        EXPECT_EQ(k.SubmitButton->activeSelf(), !c.accepted);
        EXPECT_EQ(k.LoadingPanel->activeSelf(), c.accepted);
        EXPECT_EQ(k.Messagepanel->activeSelf(), !c.accepted);
        if (c.accepted) continue;

        fx.run(1);
        EXPECT_EQ(k.Messagepanel->canvasGroup()->alpha, 1.f);
        k.okbutton();
        // 0.19 s and then 0.02 s more fall on both sides of the 0.2 s that the message takes to
        // go.
        fx.run(0.19);
        EXPECT_TRUE(k.Messagepanel->activeSelf());
        fx.run(0.02);
        EXPECT_FALSE(k.Messagepanel->activeSelf());
        EXPECT_EQ(k.Messagepanel->canvasGroup()->alpha, 0.f);
        EXPECT_TRUE(k.PreviewButton->activeSelf() && k.mainpanelbuttons->activeSelf() &&
                    k.mainselectionpanel->activeSelf() && k.ExitButton->activeSelf());
        EXPECT_FALSE(k.SubmitButton->activeSelf());
        fx.run(0.5);
        EXPECT_TRUE(near(k.character->localScale(), {0.75f, 0.75f, 0}));
    }
}

TEST(Submit, RunsTheLoadingCountdownAndDressUpIntroOnTime) {
    StageFixture fx;
    fx.startStage("Mode1");
    for (int n : {0, 6, 2}) fx.wear(n);
    auto& k = *fx.ctrl;
    // Empties the recorders, so the adverts and sounds checked at the end come from after the
    // submit.
    fx.ads.takeNew();
    fx.e().takeAudioEvents();
    fx.log.takeNew();
    k.submit();
    const double t0 = fx.e().time();
    // Runs frames until the condition holds and gives the seconds since the submit, or -1 after 20
    // s without it. Time moves on with each call, so the checks must stand in the order of the
    // events; one placed too late would report a time after its event.
    auto at = [&](const std::function<bool()>& done) {
        const double t = fx.runUntil(done, 20);
        return t < 0 ? -1 : t - t0;
    };
    auto text = [&] { return k.WaitingPanel->child(1)->text()->text; };
    const double tol = 0.015;

    EXPECT_NEAR(at([&] { return StageFixture::spriteName(fx.find("BG")) == "VsBG"; }), 5.0, tol);
    EXPECT_NEAR(at([&] { return !k.LoadingPanel->activeSelf(); }), 5.5, tol);
    EXPECT_NEAR(at([&] { return k.WaitingPanel->activeSelf(); }), 6.3, tol);
    EXPECT_TRUE(near(k.character->localPosition(), {-2.18f, -2.2f, 0}));
    EXPECT_TRUE(near(k.character->localScale(), {0.65f, 0.65f, 0}));
    // The first count comes 0.7 s after the panel, which appears at 6.3, and the others follow at
    // 7.7, 8.4, 9.1 and 9.8. The panel goes 0.3 s after the last.
    double expected = 7.0;
    for (const char* t : {"00:04", "00:03", "00:02", "00:01", "00:00"}) {
        EXPECT_NEAR(at([&] { return text() == t; }), expected, tol) << t;
        expected += 0.7;
    }
    EXPECT_NEAR(at([&] { return !k.WaitingPanel->activeSelf(); }), 10.1, tol);
    EXPECT_NEAR(at([&] { return k.JudgePanel_Object->activeSelf(); }), 10.6, tol);
    EXPECT_TRUE(near(k.RandomCharacter->localPosition(), {2.78f, -3.7f, 0}));
    EXPECT_NEAR(at([&] { return k.Card_Char1->activeSelf() && k.Card_Char2->activeSelf(); }), 13.36, tol);
    EXPECT_TRUE(near(fx.find("Character1Star")->localScale(), {1, 1, 0}));
    EXPECT_TRUE(near(fx.find("DressUpText")->localPosition(), {0, 5.22f, 0}));
    EXPECT_TRUE(near(fx.find("DressUpText")->localScale(), {1, 1, 0}));
    // The field stays 0 until the dress-up draw, whose scores start at 5.
    EXPECT_NEAR(at([&] { return k.Char1_DressScore != 0; }), 13.89, tol); // dress-up scoring
    EXPECT_TRUE(near(k.Card_Char1->localPosition(), {-2.95f, -1.72f, 0}));
    EXPECT_TRUE(near(k.Card_Char2->localPosition(), {2.886f, -1.72f, 0}));

    std::vector<std::pair<std::string, double>> ads;
    // Rounding to hundredths takes out the error that adding up frame steps leaves, so the times
    // can be compared exactly with 1.0, 5.0 and 5.5.
    for (auto& r : fx.ads.takeNew()) ads.emplace_back(r.kind, std::round((r.gameTime - t0) * 100) / 100);
    EXPECT_EQ(ads, (std::vector<std::pair<std::string, double>>{{"mrec", 1.0}, {"interstitial", 5.0}, {"mrec-hide", 5.5}}));
    int appearPlays = 0, appearStops = 0;
    for (auto& ev : fx.e().takeAudioEvents())
        if (ev.objectName == "AppearSound") (ev.play ? appearPlays : appearStops)++;
    EXPECT_EQ(appearPlays, 5);
    EXPECT_EQ(appearStops, 1);
}

/// The advert countdown and interstitials of a styling stage, as (seconds since the stage started, what).
std::vector<std::pair<int, std::string>> advertTimeline(StageFixture& fx, double seconds, double submitAt) {
    // Does the work of startStage() in two steps, so that t0 can be taken after the first frame.
    fx.build("Mode1");
    fx.run(0.01);
    const double t0 = fx.e().time(); // the stage start and the timer's first tick
    fx.run(1.05);
    for (int n : {0, 6, 2}) fx.wear(n);
    std::vector<std::pair<int, std::string>> out;
    std::string shown;
    bool submitted = false;
    while (fx.e().time() < t0 + seconds) {
        // A submitAt beyond the end of the run means no submit at all, as with 1000 in a run of 81
        // s.
        if (!submitted && fx.e().time() >= t0 + submitAt) {
            fx.ctrl->submit();
            submitted = true;
        }
        fx.e().frame(StageFixture::kDt);
        // A change seen a frame late still gives a whole second: 36.01 becomes 36.
        const int at = int(std::lround(fx.e().time() - t0));
        if (fx.ctrl->WaitText->text()->text != shown) {
            shown = fx.ctrl->WaitText->text()->text;
            out.emplace_back(at, shown);
        }
        for (auto& r : fx.ads.takeNew())
            if (r.kind == "interstitial") out.emplace_back(int(std::lround(r.gameTime - t0)), "interstitial");
    }
    return out;
}

TEST(AdvertTimer, CountsDownBeforeEachInterstitialWhileStyling) {
    StageFixture fx;
    const auto timeline = advertTimeline(fx, 81, 1000);
    // The interstitials are 40 s apart; the first countdown starts from 3, the second from 5.
    const std::vector<std::pair<int, std::string>> expected = {
        {36, "3"}, {37, "2"}, {38, "1"}, {39, "0"}, {40, "interstitial"},
        {76, "5"}, {77, "4"}, {78, "3"}, {79, "2"}, {80, "interstitial"}};
    EXPECT_EQ(timeline, expected);
    EXPECT_FALSE(fx.ctrl->WaitPanel->activeSelf()); // hidden by the tick at 80
}

TEST(AdvertTimer, StopsForGoodOnceTheLookIsSubmitted) {
    StageFixture fx;
    // Submitted during the countdown: only the submit's own interstitial, 5 s
    // later; the countdown's panel goes at the next tick instead of staying
    // up over the judging.
    const auto timeline = advertTimeline(fx, 130, 37.3);
    // 37.3 + 5 = 42.3, which rounds to 42. The run goes on to 130 s, so a countdown that started
    // again would show up near 76.
    const std::vector<std::pair<int, std::string>> expected = {{36, "3"}, {37, "2"}, {42, "interstitial"}};
    EXPECT_EQ(timeline, expected);
    EXPECT_FALSE(fx.ctrl->WaitPanel->activeSelf());
    EXPECT_EQ(fx.ctrl->timer, 0);
    EXPECT_EQ(fx.ctrl->timeshow, 3);
}

TEST(Leaving, ExitAndNextGoToTheModeListAndRateOpensTheDetailsPage) {
    // Both handlers must give the same result: "Selection" is noted as the scene to reach, while
    // the scene loaded first is "Loading".
    for (auto handler : {&MakeupDressup_Script::exitbtn, &MakeupDressup_Script::nextbtn}) {
        StageFixture fx;
        fx.startStage("Mode4");
        (fx.ctrl->*handler)();
        EXPECT_EQ(game::GameManager::Instance().Scene_Name, "Selection");
        EXPECT_EQ(fx.e().pendingLoad(), "Loading");
    }
    StageFixture fx;
    fx.linkSettings.appId = "org.runway.duel";
    fx.startStage("Mode1");
    fx.ctrl->Rateus();
    EXPECT_EQ(fx.links.takeNew(), (std::vector<std::string>{"https://store.example.invalid/store/apps/details?id=org.runway.duel"}));
}

} // namespace
} // namespace stylingtest
