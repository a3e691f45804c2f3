/*
 * Taps item buttons in a built styling scene and checks the three ways an item can go: a free one
 * is worn, a priced one is paid for with gems, and a video one waits for a rewarded advert. An
 * unlock changes the button's lock, tag and marks and is saved under a preference key that holds
 * the mode, so building the scene again on the same fixture plays the next contest. After an
 * unlock it takes a further tap to wear the item, which puts the icon's sprite on the model.
 */
#include <gtest/gtest.h>

#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

bool locked(Object* item) { return item->child(1)->activeSelf() && item->tag != "Untagged"; }
// Not the plain opposite of locked(): a hidden lock with the tag still "buy" is neither, so a
// half-done unlock does not pass for a finished one.
bool unlocked(Object* item) { return !item->child(1)->activeSelf() && item->tag == "Untagged"; }
engine::Text& priceOf(Object* item) { return *item->child(1)->child(0)->child(0)->text(); }

struct BuyCase {
    int balance;
    const char* price;
    int after;
    bool bought;
};

TEST(ItemChoice, BuyingChargesThePriceOrShowsNotEnoughGems) {
    // A price that counts as 0 still unlocks the item and leaves the gems alone; "-3" must not
    // raise 5 to 8.
    const BuyCase cases[] = {
        {100, "100", 0, true},   // exactly enough
        {99, "100", 99, false},  // one short
        {250, "12a", 250, true}, // a price that is no integer is 0
        {5, "", 5, true},
        {5, "-3", 5, true},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(std::string("price \"") + c.price + "\" balance " + std::to_string(c.balance));
        StageFixture fx;
        fx.prefs.setInt("GemsTotal", c.balance);
        fx.startStage("Mode1");
        fx.openCategory(1);
        // fillPanel deals the tags in turn, so index 0 is free, 1 is bought and 2 needs a video.
        Object* item = fx.items[1][1];
        priceOf(item).text = c.price;
        ASSERT_EQ(fx.tap(item), "");
        EXPECT_EQ(fx.gems(), c.after);
        EXPECT_EQ(StageFixture::spriteName(item), "Select"); // highlighted, bought or not
        EXPECT_EQ(StageFixture::spriteName(fx.items[1][0]), "Unselect");
        // A purchase is stored under mode, category and item index with "_buy" at the end; an
        // unlock by video uses the key without that ending.
        EXPECT_EQ(fx.prefs.getInt("Mode1Item1_1_buy"), c.bought ? 1 : 0);
        EXPECT_FALSE(fx.ctrl->character->child(1)->spriteRenderer()->enabled); // not worn by the purchase
        if (c.bought) {
            EXPECT_TRUE(unlocked(item));
            EXPECT_EQ(fx.ctrl->GemsBar->child(1)->text()->text, std::to_string(c.after));
            EXPECT_FALSE(fx.ctrl->notenoughcoin->activeSelf());
            // The second tap wears it, free of charge.
            fx.prefs.setInt("GemsTotal", 7);
            // In the first case the price is 100, which 7 gems could not pay again, so the item is
            // worn only if the tap no longer asks for the price.
            fx.tap(item);
            EXPECT_EQ(fx.gems(), 7);
            EXPECT_EQ(StageFixture::spriteName(fx.ctrl->character->child(1)), "Necklace1");
            EXPECT_EQ(game::GameManager::Instance().JewelleryWear, "Necklace1");
        } else {
            EXPECT_TRUE(locked(item));
            EXPECT_TRUE(fx.ctrl->notenoughcoin->activeSelf());
            // Looks one frame before and one frame after the 0.5 s that the notice stays up.
            fx.run(0.49);
            EXPECT_TRUE(fx.ctrl->notenoughcoin->activeSelf());
            fx.run(0.02);
            EXPECT_FALSE(fx.ctrl->notenoughcoin->activeSelf());
        }
    }
}

struct VideoCase {
    bool available;
    bool earned;
    bool unlocks;
};

TEST(ItemChoice, RewardedVideoUnlocksOnlyWhenEarned) {
    // The last case would grant the reward if a video ran; with none available the item must stay
    // locked.
    const VideoCase cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.available) + std::to_string(c.earned));
        StageFixture fx;
        fx.startStage("Mode1");
        // Drops the adverts requested during the stage start, so the count below covers only what
        // follows.
        fx.ads.takeNew();
        fx.ads.setRewardedAvailable(c.available);
        fx.ads.setRewardOutcome(c.earned);
        fx.openCategory(5);
        Object* item = fx.items[5][2];
        fx.tap(item);
        EXPECT_TRUE(locked(item)); // the callback comes in a later frame
        fx.run(0.01);
        EXPECT_EQ(unlocked(item), c.unlocks);
        EXPECT_EQ(fx.prefs.getInt("Mode1Item5_2"), c.unlocks ? 1 : 0);
        EXPECT_FALSE(fx.ctrl->character->child(5)->spriteRenderer()->enabled); // worn only at the next tap
        const auto requests = fx.ads.takeNew();
        ASSERT_EQ(requests.size(), c.available ? 2u : 1u);
        EXPECT_EQ(requests[0].kind, "rewarded-check");
        Object* panel = fx.ctrl->NoVideoPanel;
        EXPECT_EQ(panel->activeSelf(), !c.available);
        if (!c.available) {
            fx.run(1);
            EXPECT_EQ(panel->canvasGroup()->alpha, 1.f);
            // The panel stays active until its fade has ended, about 0.5 s after this call.
            fx.ctrl->novideook();
            fx.run(0.49);
            EXPECT_TRUE(panel->activeSelf());
            fx.run(0.02);
            EXPECT_FALSE(panel->activeSelf());
            EXPECT_EQ(panel->canvasGroup()->alpha, 0.f);
        }
    }
}

TEST(ItemChoice, VideoRewardGoesToTheItemTappedLastAndNeverToAGoneScene) {
    StageFixture fx;
    fx.startStage("Mode1");
    fx.openCategory(7);
    fx.tap(fx.items[7][2]); // the video starts ...
    fx.tap(fx.items[7][0]); // ... and another item is tapped before it ends
    fx.run(0.01);
    EXPECT_EQ(fx.prefs.getInt("Mode1Item7_0"), 1);
    EXPECT_EQ(fx.prefs.getInt("Mode1Item7_2"), 0);
    EXPECT_TRUE(locked(fx.items[7][2]));

    // The item is still locked, since its first video paid for the other one, so this tap asks for
    // a new video.
    fx.tap(fx.items[7][2]);
    fx.e().newScene("Elsewhere"); // the styling scene is gone when the video ends
    fx.run(0.05);
    // Shows that the callback was used up, so the 0 below is not just a video still running. The
    // checks after the scene change read no objects of the old scene.
    EXPECT_EQ(fx.ads.pendingCallbacks(), 0u);
    EXPECT_EQ(fx.prefs.getInt("Mode1Item7_2"), 0);
}

TEST(ItemChoice, UnlocksAreRestoredInTheirOwnModeOnly) {
    StageFixture fx;
    fx.prefs.setInt("GemsTotal", 100);
    fx.startStage("Mode1");
    fx.openCategory(3);
    fx.tap(fx.items[3][1]); // bought
    fx.tap(fx.items[3][2]); // video
    fx.run(0.05);
    ASSERT_EQ(fx.gems(), 0);

    // Category 3 has the same items in each mode, so only the mode in the key keeps the unlocks
    // apart.
    const std::pair<const char*, bool> restarts[] = {{"Mode1", true}, {"Mode2", false}, {"Mode4", false}};
    for (auto [mode, expectUnlocked] : restarts) {
        SCOPED_TRACE(mode);
        // build() refills fx.items with new buttons but leaves the preferences, so the items are
        // looked up again below, after the first frame has restored their unlocks.
        fx.build(mode);
        fx.run(0.01);
        for (int i : {1, 2}) {
            Object* item = fx.items[3][size_t(i)];
            EXPECT_EQ(unlocked(item), expectUnlocked) << i;
            EXPECT_EQ(locked(item), !expectUnlocked) << i;
        }
    }
}

bool owned(Object* item) { return item->child(2)->activeSelf(); }
bool hinted(Object* item) { return item->child(3)->activeSelf(); }

TEST(ItemChoice, AnUnlockedItemIsMarkedOwnedAndHintsItsSecondTap) {
    StageFixture fx;
    fx.prefs.setInt("GemsTotal", 100);
    fx.startStage("Mode1");
    fx.openCategory(3);
    Object* bought = fx.items[3][1];
    Object* video = fx.items[3][2];
    Object* free = fx.items[3][0];
    EXPECT_FALSE(owned(bought) || owned(video) || owned(free) || hinted(bought));

    fx.tap(bought);
    EXPECT_TRUE(owned(bought));
    EXPECT_TRUE(hinted(bought));
    // Sets the two hints apart: at the check below the first is 1.53 s old and gone, the second
    // about 0.52 s old and still up.
    fx.run(1.0);
    fx.tap(video);
    fx.run(0.01);
    EXPECT_TRUE(owned(video) && hinted(video));
    fx.run(0.52); // the first hint goes 1.5 s after its purchase, the second stays
    EXPECT_FALSE(hinted(bought));
    EXPECT_TRUE(hinted(video));
    fx.tap(video); // wearing it takes the hint down at once
    EXPECT_FALSE(hinted(video));
    EXPECT_TRUE(owned(video));
    EXPECT_FALSE(owned(free)); // a free item has nothing to own

    // The marks follow the unlock keys: the next contest in the mode shows them, another mode does not.
    for (auto [mode, marked] : {std::pair{"Mode1", true}, std::pair{"Mode3", false}}) {
        SCOPED_TRACE(mode);
        fx.build(mode);
        fx.run(0.01);
        // Read from fx.items, because bought and video point into the scene that build() replaced.
        EXPECT_EQ(owned(fx.items[3][1]), marked);
        EXPECT_EQ(owned(fx.items[3][2]), marked);
        EXPECT_FALSE(hinted(fx.items[3][1]));
    }
    // A failed purchase marks nothing.
    fx.prefs.setInt("GemsTotal", 0);
    fx.openCategory(1);
    fx.tap(fx.items[1][1]);
    EXPECT_FALSE(owned(fx.items[1][1]) || hinted(fx.items[1][1]));
}

TEST(ItemChoice, DressesOfMode2AndMode3StayUnlockedAcrossContests) {
    for (int m : {1, 2}) {
        const std::string mode = "Mode" + std::to_string(m + 1);
        SCOPED_TRACE(mode);
        StageFixture fx;
        fx.prefs.setInt("GemsTotal", 500);
        fx.startStage(mode);
        fx.openCategory(0);
        fx.tap(fx.dressItems[m][1]);
        fx.tap(fx.dressItems[m][2]);
        fx.run(0.05);
        // Only the item at index 1 costs gems, 500 - 100 = 400; the one at index 2 is unlocked by
        // its video.
        ASSERT_EQ(fx.gems(), 400);

        fx.build(mode); // the next contest in the same mode
        fx.run(1.05);
        EXPECT_TRUE(unlocked(fx.dressItems[m][1]));
        EXPECT_TRUE(unlocked(fx.dressItems[m][2]));
        fx.openCategory(0);
        fx.tap(fx.dressItems[m][1]); // worn, not charged again
        EXPECT_EQ(fx.gems(), 400);
        EXPECT_EQ(game::GameManager::Instance().DressWear, StageFixture::spriteName(fx.dressItems[m][1]->child(0)));

        fx.build(m == 1 ? "Mode3" : "Mode2"); // the other dress mode keeps its own keys
        fx.run(0.01);
        // The fixture builds all three dress panels in each mode, so the panel of the first mode
        // can be checked while the other one runs.
        EXPECT_TRUE(locked(fx.dressItems[m][1]));
        EXPECT_TRUE(locked(fx.dressItems[m][2]));
    }
}

struct WearCase {
    const char* mode;
    int category;
    std::string game::GameManager::*record; ///< null: nothing recorded
    const char* value;
    Vec3 pos; ///< the wearing child's local position afterwards
};

TEST(ItemChoice, WearingPutsTheItemOnAndRecordsIt) {
    const Vec3 scenePos{0.5f, 0.5f, 0};
    const WearCase cases[] = {
        {"Mode1", 0, &game::GameManager::DressWear, "DressA0", {0.15f, -1.27f, 0}},
        {"Mode2", 0, &game::GameManager::DressWear, "DressB0", {-0.03f, -1.19f, 0}},
        {"Mode3", 0, &game::GameManager::DressWear, "DressC0", {0.05f, -1.76f, 0}},
        {"Mode4", 0, &game::GameManager::DressWear, "DressA0", scenePos}, // keeps the scene's position
        {"Mode1", 2, &game::GameManager::JewelleryWear, "Earring0", scenePos},
        {"Mode5", 6, &game::GameManager::MakeupWear, "Item6_0", scenePos}, // make-up records the button
        {"Mode1", 9, nullptr, "", scenePos},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " category " + std::to_string(c.category));
        StageFixture fx;
        fx.startStage(c.mode);
        fx.wear(c.category);
        auto& gm = game::GameManager::Instance();
        Object* wearing = fx.ctrl->character->child(size_t(c.category));
        EXPECT_EQ(wearing->spriteRenderer()->sprite, fx.itemsOf(c.category)[0]->child(0)->image()->sprite);
        EXPECT_TRUE(wearing->spriteRenderer()->enabled);
        EXPECT_TRUE(near(wearing->localPosition(), c.pos));
        EXPECT_TRUE(wearing->child(0)->particles()->playing);
        if (c.category == 2) { EXPECT_TRUE(wearing->child(1)->particles()->playing); }
        EXPECT_TRUE(fx.categoryButtons[size_t(c.category)]->child(0)->activeSelf());
        if (c.record) { EXPECT_EQ(gm.*c.record, c.value); }
        // Counts the empty records: one filled record leaves two, and category 9, which records
        // nothing, leaves all three.
        EXPECT_EQ(gm.DressWear.empty() + gm.JewelleryWear.empty() + gm.MakeupWear.empty(), c.record ? 2 : 3);
    }
}

TEST(ItemChoice, LaterItemsOverwriteTheRecordAndUnknownIconsChangeNothing) {
    StageFixture fx;
    fx.startStage("Mode1");
    auto& gm = game::GameManager::Instance();
    fx.wear(5);
    fx.wear(6);
    EXPECT_EQ(gm.MakeupWear, "Item6_0");
    fx.wear(1);
    fx.wear(2);
    EXPECT_EQ(gm.JewelleryWear, "Earring0");
    // Putting on the earrings does not stop the sparkle of the necklace worn before.
    EXPECT_TRUE(fx.ctrl->character->child(1)->child(0)->particles()->playing);

    fx.openCategory(3);
    // The controller has no sprite of this name in its lists, so the tap finds nothing to put on:
    // the model keeps its look and the category gets no done mark.
    fx.items[3][0]->child(0)->image()->sprite = fx.sprite("Stranger");
    fx.tap(fx.items[3][0]);
    Object* bag = fx.ctrl->character->child(3);
    EXPECT_EQ(StageFixture::spriteName(bag), "SceneLook3");
    EXPECT_TRUE(bag->spriteRenderer()->enabled); // the renderer is enabled all the same
    EXPECT_FALSE(fx.categoryButtons[3]->child(0)->activeSelf());
    EXPECT_EQ(StageFixture::spriteName(fx.items[3][0]), "Select");
}

} // namespace
} // namespace stylingtest
