/*
 * Runs the daily task board on top of the preference store, which holds the day, its expiry, the
 * counters and the claim flags. GetReward arms an expiry when none is in force and starts
 * CheckTimer, which draws the cards, counts down, changes the day and calls GetReward again, so
 * the two form an endless cycle. Claims run beside that cycle: Claim_Btn pays gems and sets the
 * flag that SavingFun and the badge read. The cards are found by child position and claims are
 * matched by card name, so the scene must satisfy both, which checkLayout verifies.
 */
#include "game/tasks/task_script.hpp"

#include <algorithm>
#include <cmath>

#include "engine/components.hpp"
#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/sprite.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/core/number_text.hpp"
#include "game/tasks/date_time_extension.hpp"
#include "game/tasks/task_ladder.hpp"

namespace game {

namespace detail_task_script {

/// The size an image is drawn at in its box: a sprite that keeps its aspect
/// is fitted inside the box.
engine::Vec2 drawnSize(const Object& o) {
    const engine::Vec2 box = engine::visualSize(o);
    const engine::Image* im = o.image();
    if (!im || !im->preserveAspect || !im->sprite || im->sprite->width <= 0 || im->sprite->height <= 0) return box;
    // The smaller ratio wins so that neither side leaves the box: a 50 x 50 sprite in a 200 x 100
    // box gets k = 2 and is drawn at 100 x 100.
    const float k = std::min(box.x / float(im->sprite->width), box.y / float(im->sprite->height));
    return {float(im->sprite->width) * k, float(im->sprite->height) * k};
}

/// Whether a control on a card stays inside the card's frame (the outline
/// drawn kFrame px inside the card's picture).
bool insideCardFrame(const Object& card, const Object& control) {
    constexpr float kFrame = 12;
    const engine::Vec2 c = drawnSize(card), b = drawnSize(control);
    const engine::Vec3 p = control.localPosition(), s = control.localScale();
    // Half extents around the control's position, measured from the card's centre. On a card drawn
    // 400 wide the limit is 188, so a 100 wide button fits at x = 130 (edge at 180) but not at x =
    // 140 (edge at 190).
    const float hx = b.x * std::abs(s.x) / 2, hy = b.y * std::abs(s.y) / 2;
    return std::abs(p.x) + hx <= c.x / 2 - kFrame && std::abs(p.y) + hy <= c.y / 2 - kFrame;
}

constexpr int64_t kDaySeconds = 24 * 3600;
// The child positions used in a card are 1 for the reward text's holder, 2 for the progress text's
// holder, 3 for the claim button and 4 for the bar's holder.
constexpr int kCardChildren = 5;

// The board is nested slot first, then day, while the ladder is ordered day first. Day 3, slot 2
// is child 1 of the board, then child 2 of that panel.
Object* cardOf(Object* board, int day, int slot) {
    return engine::childOf(engine::childOf(board, size_t(slot - 1)), size_t(day - 1));
}
Object* claimButtonOf(Object* card) { return engine::childOf(card, 3); }
Object* barOf(Object* card) { return engine::childOf(engine::childOf(card, 4), 0); }

void setInteractable(Object* o, bool on) {
    if (auto* b = engine::buttonOf(o)) b->interactable = on;
}
void setFill(Object* bar, float fill) {
    if (auto* im = engine::imageOf(bar)) im->fillAmount = fill;
}


// Returns the child index of the slot's gem flight in Particle_Obj, or -1 for a null or
// differently named slot, in which case the claim plays no flight.
int effectOfSlot(Object* slot) {
    if (!slot) return -1;
    const std::string& n = slot->name();
    if (n == "Panel1") return 0;
    if (n == "Panel2") return 1;
    if (n == "Panel3") return 2;
    return -1;
}
} // namespace detail_task_script

engine::DateTime TaskScript::now() const { return engine().clock().now(); }

std::string TaskScript::countdownText(engine::TimeSpan left) {
    // Never below zero (a clock jump), never a whole day (a fresh expiry shows 23:59:59).
    if (left.totalSeconds < 0) left = {};
    if (left.totalSeconds >= detail_task_script::kDaySeconds) left = {detail_task_script::kDaySeconds - 1};
    // The parts are not padded: 3725 seconds left reads "1:2:5".
    return std::to_string(left.hours()) + ":" + std::to_string(left.minutes()) + ":" + std::to_string(left.secs());
}

// Redraws from the store alone, so it can be called again at any time. It shows claim buttons but
// never hides one; that is left to ResetVal at the day change.
void TaskScript::SavingFun() {
    namespace d = detail_task_script;
    const int day = prefs().getInt(keys::Day);
    if (!tasks::validDay(day)) return;
    for (int slot = 1; slot <= tasks::kSlots; ++slot) {
        const tasks::Task* task = tasks::taskAt(day, slot);
        Object* card = d::cardOf(Obj_Tasks, day, slot);
        const int c = prefs().getInt(task->counter);
        if (c > task->target) continue; // frozen: never claimable
        setText(child(child(card, 2), 0), task->progressText(c));
        // A step task at 0 yields no fill, so its bar keeps what it had; ResetVal and the scene's
        // starting state supply the empty bar.
        if (auto fill = task->barFill(c)) d::setFill(d::barOf(card), *fill);
        if (c != task->target) continue;
        Object* button = d::claimButtonOf(card);
        // The flag is 0 while unclaimed and 1 once claimed; with another value the button is left
        // as it is.
        const int flag = prefs().getInt(task->claimKey());
        if (flag == 0) showClaimButton(button, false);
        else if (flag == 1) showClaimButton(button, true);
    }
    showProgress();
}

bool TaskScript::anyClaimable() const {
    const int day = prefs().getInt(keys::Day);
    if (!tasks::validDay(day)) return false;
    for (int slot = 1; slot <= tasks::kSlots; ++slot) {
        const tasks::Task* task = tasks::taskAt(day, slot);
        // The same test as in Claim_Btn: the counter must equal the target exactly, and the flag
        // must still be 0.
        if (prefs().getInt(task->counter) == task->target && prefs().getInt(task->claimKey()) == 0) return true;
    }
    return false;
}

void TaskScript::showProgress() {
    // The badge is set before the day is checked, so a day outside the ladder still hides it.
    engine::setActive(Badge, anyClaimable());
    const int day = prefs().getInt(keys::Day);
    if (!DayText || !tasks::validDay(day)) return;
    std::string line = DayFormat;
    // Only the first "{day}" is replaced, 5 being its length. A format without it is shown
    // unchanged.
    if (const size_t at = line.find("{day}"); at != std::string::npos) line.replace(at, 5, std::to_string(day));
    setText(DayText, line);
}

void TaskScript::showClaimButton(Object* button, bool claimed) {
    namespace d = detail_task_script;
    show(button);
    d::setInteractable(button, !claimed);
    // With no sprite set for the wanted state, the button keeps its current picture.
    if (auto* im = engine::imageOf(button); im && (claimed ? ClaimedSprite : ClaimSprite))
        im->sprite = claimed ? ClaimedSprite : ClaimSprite;
    engine::setActive(child(button, 0), !claimed); // the claimed look carries its own mark
}

void TaskScript::ResetVal() {
    namespace d = detail_task_script;
    // Both loops end at the first missing child, so they cover whatever the board holds, including
    // the cards of other days.
    for (size_t s = 0; Object* slot = child(Obj_Tasks, s); ++s)
        for (size_t c = 0; Object* card = child(slot, c); ++c) {
            hide(d::claimButtonOf(card));
            d::setFill(d::barOf(card), 0);
        }
    // The whole ladder is cleared, not just the day that ended. A flag left at 1 would show its
    // task as already claimed when the ladder comes round to that day again.
    for (const tasks::Task& t : tasks::ladder()) {
        prefs().setInt(t.claimKey(), 0);
        prefs().setInt(t.counter, 0);
    }
}

void TaskScript::hideEffects() {
    for (size_t k = 0; k < 3; ++k) hide(child(Particle_Obj, k));
}

// Opens a new 24-hour day from now. It stops every sequence of this script, so it has to run
// before a new countdown is started, not after.
void TaskScript::arm() {
    DateTimeExtension::SaveDate(prefs(), DateTimeExtension::later(now(), detail_task_script::kDaySeconds), keys::SavedDate);
    stopAllSequences();
    // A stopped flight would stay on screen.
    hideEffects();
    prefs().setInt(keys::Check, 1);
}

void TaskScript::GetReward() {
    // Key marks that the first-start set-up has been done. Once it is 1, the day written by
    // CheckTimer survives this call instead of going back to 1.
    if (prefs().getInt(keys::Key) == 0) {
        prefs().setInt(keys::Day, 1);
        prefs().setInt(keys::Key, 1);
    }
    // With Check at 1 a day is already running, so a restart of the game continues with the stored
    // expiry rather than granting a fresh 24 hours.
    if (prefs().getInt(keys::Check) == 0) arm();
    startSequence(CheckTimer());
}

engine::DateTime TaskScript::expiry() {
    const engine::DateTime t = now();
    auto saved = DateTimeExtension::GetSavedDate(prefs(), t);
    if (!saved) {
        log("TaskScript: SavedDate \"" + prefs().getString(keys::SavedDate) + "\" does not parse; a new day is armed from now");
    } else if ((*saved - t).totalSeconds > detail_task_script::kDaySeconds) {
        log("TaskScript: the day's expiry is more than 24 hours ahead (clock set back); re-armed from now");
    } else {
        return *saved;
    }
    const engine::DateTime fresh = DateTimeExtension::later(t, detail_task_script::kDaySeconds);
    DateTimeExtension::SaveDate(prefs(), fresh, keys::SavedDate);
    prefs().setInt(keys::Check, 1);
    return fresh;
}

void TaskScript::showCurrentCards() {
    const int day = prefs().getInt(keys::Day);
    for (size_t s = 0; Object* slot = child(Obj_Tasks, s); ++s)
        for (size_t c = 0; Object* card = child(slot, c); ++c) engine::setActive(card, int64_t(c) + 1 == day);
}

// One run covers one ladder day. If the expiry passed while the game was closed, the countdown
// loop is skipped and the day moves on by a single step, however long the absence: three days away
// on day 2 resumes on day 3 with a full 24 hours.
Sequence TaskScript::CheckTimer() {
    engine::DateTime saved = expiry();
    engine::TimeSpan left = saved - now();
    if (left.totalSeconds > 0) {
        SavingFun();
        showCurrentCards();
    } else {
        setText(txt_timer, "Collect Reward!!");
    }
    while (left.totalSeconds > 0) {
        // The expiry is read again on each pass, so a clock set back during play is caught within
        // about a second. The last pass shows 0:0:0 and waits once more before the loop ends.
        saved = expiry();
        left = saved - now();
        setText(txt_timer, countdownText(left));
        co_await wait(1.0);
    }
    // At the end of the calendar no later expiry can be written: the day
    // stays instead of changing again and again.
    while (now() >= engine::DateTime::latest()) co_await wait(1.0);
    // The day change: the next day, all progress cleared, a fresh expiry.
    const int day = tasks::nextDay(prefs().getInt(keys::Day));
    prefs().setInt(keys::Day, day);
    log("TaskScript: day " + std::to_string(day));
    ResetVal();
    // Check must be 0 before GetReward, or the expired date would stay in force and the next
    // CheckTimer would change the day again at once.
    prefs().setInt(keys::Check, 0);
    GetReward(); // stops this sequence
}

void TaskScript::OpenBoard() {
    playSound("Button_Sound");
    show(Board_Obj);
    engine().setFocus(nullptr); // the keys' focus goes to the board's first choice
}

void TaskScript::CloseBoard() {
    playSound("Button_Sound");
    hide(Board_Obj);
    engine().setFocus(nullptr);
}

void TaskScript::Claim_Btn() {
    namespace d = detail_task_script;
    // One handler serves all claim buttons. The selected control tells which was pressed, and its
    // parent is the card.
    Object* button = engine().selected();
    Object* card = button ? button->parent() : nullptr;
    if (!card) {
        log("TaskScript: a claim with no selected claim button");
        return;
    }
    showClaimButton(button, true);
    playSound("Coin_Sound");
    // Only a reached, unclaimed task pays; the flag follows the card's name.
    const tasks::Task* task = nullptr;
    for (const tasks::Task& t : tasks::ladder())
        if (t.claimKey() == card->name()) task = &t;
    // Worked out before the flag is written below; afterwards the flag would read 1 and no claim
    // would ever pay.
    const bool pays = task && prefs().getInt(task->claimKey()) == 0 && prefs().getInt(task->counter) == task->target;
    if (task) prefs().setInt(task->claimKey(), 1); // no store key from a card outside the ladder
    // Runs after the flag is set, so the badge goes out when this was the last claimable task.
    showProgress();

    const int k = d::effectOfSlot(card->parent());
    Object* icon = child(find("GemsBar"), 0);
    if (Object* fx = k >= 0 ? child(Particle_Obj, size_t(k)) : nullptr) {
        show(fx);
        if (icon) {
            // The flight takes 0.4 seconds, the same time AddGem_fun waits before hiding it;
            // change the two together.
            engine().tweens().to(fx, TweenProp::PositionX, icon->position().x, 0.4f).ease(Ease::Linear);
            engine().tweens().to(fx, TweenProp::PositionY, icon->position().y, 0.4f).ease(Ease::Linear);
        }
    }
    // Paid at once, so leaving the screen during the flight loses nothing.
    if (pays) {
        const engine::Text* label = engine::textOf(child(child(card, 1), 0));
        // The amount paid is the one printed on the card, so editing that text changes the reward.
        // A card without the label pays 0.
        const int reward = label ? parseAmount(label->text) : 0;
        Gems gems(engine());
        const int balance = gems.add(reward);
        gems.showOnCounters();
        log("TaskScript: " + card->name() + " claimed, " + std::to_string(reward) + " gems, balance " + std::to_string(balance));
    } else {
        log("TaskScript: " + card->name() + " is not claimable; nothing paid");
    }
    startSequence(AddGem_fun(button));
}

// Only tidies up the flight. The gems are already paid, so nothing is lost when arm stops this
// sequence halfway; arm hides the effects itself.
Sequence TaskScript::AddGem_fun(Object*) {
    co_await wait(0.4);
    hideEffects();
}

// Collects every problem it finds instead of stopping at the first. A missing or misnamed panel or
// card is reported once and its inner checks are skipped, as they would only repeat the same
// cause.
void TaskScript::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_task_script;
    if (!engine::textOf(txt_timer)) problems.push_back("txt_timer has no text");
    for (int slot = 1; slot <= tasks::kSlots; ++slot) {
        Object* panel = child(Obj_Tasks, size_t(slot - 1));
        const std::string name = "Panel" + std::to_string(slot);
        if (!panel || panel->name() != name) {
            problems.push_back("Obj_Tasks: child " + std::to_string(slot - 1) + " must be \"" + name + "\"");
            continue;
        }
        for (int day = 1; day <= tasks::kDays; ++day) {
            const std::string key = keys::dayTask(day, slot);
            Object* card = d::cardOf(Obj_Tasks, day, slot);
            // The position serves cardOf and the name serves Claim_Btn, so both must agree with
            // the same day and slot.
            if (!card || card->name() != key) {
                problems.push_back(name + ": child " + std::to_string(day - 1) + " must be \"" + key + "\"");
                continue;
            }
            // Asking for the last expected child is enough to detect a card with too few; extra
            // children are allowed.
            if (!child(card, d::kCardChildren - 1)) problems.push_back(key + ": needs 5 children");
            if (!engine::textOf(child(child(card, 1), 0))) problems.push_back(key + ": child 1 needs a reward text at child 0");
            if (!engine::textOf(child(child(card, 2), 0))) problems.push_back(key + ": child 2 needs a progress text at child 0");
            Object* button = d::claimButtonOf(card);
            if (!engine::buttonOf(button)) problems.push_back(key + ": child 3 must be the claim button");
            else if (button->activeSelf()) problems.push_back(key + ": the claim button must start hidden");
            else if (!d::insideCardFrame(*card, *button))
                problems.push_back(key + ": the claim button runs over its card's frame");
            auto* bar = engine::imageOf(d::barOf(card));
            if (!bar) problems.push_back(key + ": child 4 needs the bar image at child 0");
            else if (bar->fillAmount != 0) problems.push_back(key + ": the bar must start empty");
        }
    }
    for (size_t k = 0; k < 3; ++k)
        if (!child(Particle_Obj, k)) problems.push_back("Particle_Obj: needs child " + std::to_string(k) + " (the gem flight of Panel" + std::to_string(k + 1) + ")");
}

// Ties the scene's names to the members and handlers. The needs list names the object that
// Claim_Btn looks up and the sounds played by the board and the claims.
void registerTaskScript(engine::Registry& registry) {
    using T = TaskScript;
    registry.type<T>("TaskScript")
        .field("txt_timer", &T::txt_timer)
        .field("Obj_Tasks", &T::Obj_Tasks)
        .field("Particle_Obj", &T::Particle_Obj)
        .field("Board_Obj", &T::Board_Obj)
        .field("ClaimSprite", &T::ClaimSprite)
        .field("ClaimedSprite", &T::ClaimedSprite)
        .field("Badge", &T::Badge)
        .field("DayText", &T::DayText)
        .field("DayFormat", &T::DayFormat)
        .handler("SavingFun", &T::SavingFun)
        .handler("ResetVal", &T::ResetVal)
        .handler("GetReward", &T::GetReward)
        .handler("CheckTimer", &T::CheckTimer)
        .handler("Claim_Btn", &T::Claim_Btn)
        .handler("OpenBoard", &T::OpenBoard)
        .handler("CloseBoard", &T::CloseBoard)
        .needs({"GemsBar", "Button_Sound", "Coin_Sound"})
        .check(&T::checkLayout);
}

} // namespace game
