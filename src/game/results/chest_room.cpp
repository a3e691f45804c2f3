/*
 * Runs the key and chest half of the result screen as coroutines over scene objects. Collecting a
 * won key writes the key count to "KeyVal"; closing the panel reads that count and either opens
 * the chest room or shows the home button. In the room a press starts Wait_Key, which spends a key
 * and records the prize as owed, then plays the opening and pays when the gems appear. The counter
 * noKey ties these steps together: it picks the key icon, the keys left and the chest hint.
 */
#include <cstdint>
#include <string>

#include "engine/resources.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/core/number_text.hpp"
#include "game/results/owed_prizes.hpp"
#include "game/results/result_final_scene.hpp"
#include "game/tasks/task_counters.hpp"

namespace game {

namespace detail_chest_room {
constexpr Vec3 kHomeScale{1.346779f, 1.392212f, 0};
constexpr float kPressedScale = 0.3251154f;

void setInteractable(Object* o, bool on) {
    if (auto* b = engine::buttonOf(o)) b->interactable = on;
}

/// The chest tasks: each press counts one step on them (their days and
/// targets are the ladder's), logged with its prefix.
struct ChestCounter {
    std::string_view key;
    const char* logPrefix;
};
constexpr ChestCounter kCounters[] = {
    {keys::ChestBox3, "Open 3 ChestBox="},
    {keys::Chests6, "Open 6 ChestBox="},
};
} // namespace detail_chest_room

// The collect button's active state is the guard: it is hidden before the first wait, so a second
// press finds it inactive and returns. The slot comes from the icons showing in the bar, not from
// "KeyVal". With the first icon active and the second not, slot is 1, "KeyVal" becomes 2 and the
// flight lasts 0.45 seconds.
Sequence ResultFinal_Scene::Keyfun() {
    Object* collect = child(KeyWin, 1);
    if (!collect || !collect->activeSelf()) co_return; // collected already
    sound(ResultSound::Key);
    hide(collect);
    ++val;
    log(std::to_string(val));
    show(child(KeyWin, 2));

    int slot = 2;
    if (!engine::childOf(KeyBar, 0) || !child(KeyBar, 0)->activeSelf()) slot = 0;
    else if (!child(KeyBar, 1) || !child(KeyBar, 1)->activeSelf()) slot = 1;
    // Stored before the flight, so a panel closed while the key is still moving already counts it.
    prefs().setInt(keys::KeyVal, slot + 1);

    const float flight = slot == 2 ? 0.5f : 0.45f;
    Object* target = child(KeyBar, size_t(slot));
    Object* first = child(KeyBar, 0);
    if (target && first) moveLocal(WinKeyMove, {target->position().x, first->position().y, 0}, flight).ease(Ease::Linear);
    scaleTo(WinKeyMove, {1, 1, 0}, 0.5f).ease(Ease::Linear);
    co_await wait(flight);

    hide(WinKeyMove);
    // The bar shows "KeyVal" as it is now: a chest may have spent this key
    // while it flew.
    showKeyBar();
}

void ResultFinal_Scene::CloseTB_fun() {
    if (closing_) return;
    closing_ = true;
    // A reward collected while the panel closes would change "KeyVal" after
    // the close has read it: the panel takes no more presses.
    detail_chest_room::setInteractable(child(DiamondWin, 1), false);
    detail_chest_room::setInteractable(child(KeyWin, 1), false);
    startSequence(Btnfalse());
}

// Only a count of exactly 3 opens the chest room; any other count leads to the home button after a
// short wait. Both paths then hide the panel, its dimming and the close button.
Sequence ResultFinal_Scene::Btnfalse() {
    sound(ResultSound::Panel);
    if (prefs().getInt(keys::KeyVal) == 3) {
        helperKey = true;
        show(ChestRoomm);
        show(KeysObject);
    } else {
        co_await wait(0.2);
        showHomeButton();
    }
    hide(WinObject);
    hide(DimScreen);
    hide(CloseBtn);
}

void ResultFinal_Scene::showHomeButton() {
    show(Home_btn);
    scaleTo(Home_btn, detail_chest_room::kHomeScale, 0.6f).ease(Ease::BackOut);
}

// Here noKey is the number of keys already used, so 0 to 2 are the values that still have a key to
// spend. With noKey at 1, the second press moves child 2 of KeysObject to the chest's hole and
// shows child 5. Both lookups come before Wait_Key starts, because that raises noKey.
void ResultFinal_Scene::ChestRoom_fun() {
    namespace d = detail_chest_room;
    log("start/" + std::to_string(noKey));
    Object* pressed = engine().selected();
    if (auto* b = engine::buttonOf(pressed)) b->interactable = false;

    if (pressed && noKey >= 0 && noKey < 3) {
        Object* key = child(KeysObject, size_t(noKey) + 1);
        if (Object* hole = child(pressed, 5)) {
            moveLocal(key, {hole->position().x, hole->position().y, 0}, 0.42f).ease(Ease::Linear);
            scaleTo(key, {0.5f, 0.5f, 0}, 0.42f).ease(Ease::Linear);
        }
        show(child(KeysObject, size_t(noKey) + 4));
        startSequence(Wait_Key(pressed));
    } else if (!pressed) {
        log("ResultFinal_Scene: a chest was pressed with no selected control; no key is used");
    }

    for (const auto& c : d::kCounters)
        if (tasks::countStep(prefs(), c.key)) log(c.logPrefix + std::to_string(prefs().getInt(c.key)));
}

Sequence ResultFinal_Scene::Wait_Key(Object* click) {
    namespace d = detail_chest_room;
    // This opening's own key: later presses raise noKey before this one hides it.
    const int used = ++noKey;
    // For the second chest noKey goes from 1 to 2, so used is 2 and one key is left in "KeyVal".
    const int left = 3 - used;
    prefs().setInt(keys::KeyVal, left);
    // The key and its prize are stored in the same frame: a run that ends
    // before the gems land pays them at the next start.
    owed_prizes::owe(prefs(), chestReward(click));
    showKeyBar();
    showChestHint(roomPayments() - used);
    log(std::to_string(noKey));
    co_await wait(0.47);

    hide(child(KeysObject, size_t(used)));
    if (click && click->animator()) click->animator()->enabled = false;
    scaleTo(click, {d::kPressedScale, d::kPressedScale, 0}, 0.3f).ease(Ease::Linear);
    moveLocalY(click, -118, 0.3f);
    engine::setSprite(child(KeysObject, 1), engine().resources().loadByPath("key"));
    co_await wait(0.3);

    struct Step { float to, in, then; };
    auto& tweens = engine().tweens();
    // Each wait is a little longer than its tween, so one swing has ended before the next starts
    // on the same rotation. The four waits add up to 0.53 seconds.
    for (Step s : {Step{-8, 0.16f, 0.17f}, Step{0, 0.05f, 0.08f}, Step{11, 0.15f, 0.16f}, Step{0, 0.08f, 0.12f}}) {
        tweens.to(click, TweenProp::LocalRotation, Vec3{0, 0, s.to}, s.in).ease(Ease::Linear);
        co_await wait(s.then);
    }
    struct Squash { float x, y, then; };
    for (Squash s : {Squash{d::kPressedScale, 0.2763481f, 0.22f}, Squash{d::kPressedScale, 0.3673486f, 0.22f},
                     Squash{d::kPressedScale, 0.2663481f, 0.22f}, Squash{0.3496499f, 0.3496499f, 0.2f}}) {
        scaleTo(click, {s.x, s.y, 0}, 0.17f).ease(Ease::Linear);
        co_await wait(s.then);
    }

    moveLocalY(click, -193, 0.15f);
    sound(ResultSound::Chest);
    co_await wait(0.2);

    show(child(click, 0));
    hide(child(click, 4));
    co_await wait(0.4);

    // The pressed control is hidden next, but the chest is its parent and stays, so the reward
    // text under it can still be read for the payment. By the time GemsChest runs, the waits since
    // the press total about 3.1 seconds.
    Object* chest = click ? click->parent() : nullptr;
    hide(click);
    show(child(chest, 1));
    show(child(chest, 2));
    co_await wait(0.35);

    // Paid before anything else of the step, so a broken effect cannot cost the reward.
    GemsChest(click);
    sound(ResultSound::Gems);
    Object* gem = child(chest, 4);
    if (Object* icon = child(GemsBar, 0)) {
        tweens.to(gem, TweenProp::PositionX, icon->position().x, 0.45f).ease(Ease::Linear);
        tweens.to(gem, TweenProp::PositionY, icon->position().y, 0.45f).ease(Ease::Linear);
    }
    co_await wait(0.45);

    stopParticles(GemFly);
    Gems(engine()).showOnCounters();
}

// Reads the prize from the text of the chest's child 2, and gives 0 when there is no such text. It
// is read at the press to record the debt and again at the payment to clear it, so the text must
// not change in between or the two amounts would differ.
int ResultFinal_Scene::chestReward(Object* click) {
    Object* reward = child(click ? click->parent() : nullptr, 2);
    return engine::textOf(reward) ? parseAmount(engine::textOf(reward)->text) : 0;
}

// There is no wait between paying and clearing the debt, so both happen in one step of the
// sequence.
void ResultFinal_Scene::GemsChest(Object* click) {
    const int amount = chestReward(click);
    pay(amount);
    owed_prizes::paid(prefs(), amount);
    ++BoxNo;
}

void ResultFinal_Scene::CloseChestRoom() {
    sound(ResultSound::Panel);
    if (ArrrowIn_Dummy) engine().tweens().to(Arrow, TweenProp::PositionX, ArrrowIn_Dummy->position().x, 0.5f).ease(Ease::Linear);
    // Stops further openings: child 0 of every entry in the panel is the control that takes the
    // press.
    for (size_t i = 0; TreasurePanel && i < TreasurePanel->childCount(); ++i)
        detail_chest_room::setInteractable(child(child(TreasurePanel, i), 0), false);
}

void ResultFinal_Scene::Arrow_CloseBtn() {
    if (arrowUsed_) return;
    arrowUsed_ = true;
    sound(ResultSound::Arrow);
    hide(Arrow);
    hide(ChestRoomm);
    hide(KeysObject);
    showHomeButton();
}

} // namespace game
