// The autoplay player's part for the styling stage: in a styling scene
// ("Mode1", "Mode4", "Mode5") it styles the model as a person would — a dress,
// a make-up item and a piece of jewellery, now and then a bag or a hair style,
// buying an item with gems or watching a video for it when it is locked —
// previews, submits, waits for the judging, reports the contest and presses
// Next. Outside those scenes it does nothing, so the whole-game player can
// hand the styling scenes to it:
//
//     std::unique_ptr<Player> makeStylingPlayer(bool takesRewards);   // declared in autoplay.hpp
//
// It only looks at the screen (objects, tags, texts, the gem balance) and
// clicks buttons; the judging's scores are read from the controller once the
// Next button shows them final, the outcome from the winner panel shown.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay_keys.hpp"
#include "app/autoplay.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/gems.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace app {

namespace detail_autoplay_styling {

using engine::Object;

bool visible(const Object* o) { return o && o->activeInHierarchy(); }

/// The name of the sprite an item button shows (its child 0's image).
std::string iconOf(const Object* button) {
    const Object* icon = button ? button->child(0) : nullptr;
    const auto* im = icon ? icon->image() : nullptr;
    return im && im->sprite ? im->sprite->name : std::string();
}

/// The choices' seed of one contest, from the run's seed (splitmix64).
uint32_t contestSeed(uint64_t runSeed, int contest) {
    uint64_t z = runSeed + 0x9e3779b97f4a7c15ull * uint64_t(contest + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

class StylingPlayer final : public Player {
public:
    explicit StylingPlayer(bool takesRewards) : takesRewards_(takesRewards) {}
    std::string name() const override { return "styling"; }
    void act(engine::Engine& e, AutoplayRun& run) override;

private:
    enum class Step { Arrive, Category, Item, Bought, Video, Preview, Submit, Submitted, Judging, Done };

    void reset() {
        step_ = Step::Arrive;
        controller_ = nullptr;
        plan_.clear();
        target_ = nullptr;
        videoRefused_ = false;
    }
    void after(engine::Engine& e, double seconds) { resumeAt_ = e.time() + seconds; }
    Object* categoryButton(int n) const;
    Object* itemPanel(int n) const;
    /// Picks an item of the current category's panel: a free one, or now and
    /// then a locked one that can be bought or watched.
    Object* chooseItem(engine::Engine& e);
    bool wearing(int n, const Object* button) const;
    ContestResult judgedContest(engine::Engine& e) const;
    // The steps that take more than a tap.
    void arrive(engine::Engine& e, AutoplayRun& run);     ///< plans the contest's categories
    void tapItem(engine::Engine& e, AutoplayRun& run);    ///< takes an item of the open panel
    void watchVideo(engine::Engine& e, AutoplayRun& run); ///< waits for a video's unlock or refusal
    void judge(engine::Engine& e, AutoplayRun& run);      ///< takes the rewards or finishes the contest

    Step step_ = Step::Arrive;
    game::MakeupDressup_Script* controller_ = nullptr;
    std::deque<int> plan_;       ///< categories still to style
    Object* target_ = nullptr;   ///< the item button being bought or unlocked
    double resumeAt_ = 0;
    double videoSince_ = 0;
    bool videoRefused_ = false;  ///< no video this stage: stop asking
    int tries_ = 0;              ///< item taps in the current category
    int gemsBefore_ = 0;
    int spent_ = 0;              ///< badge prices of the items bought this contest
    int gemsAtSubmit_ = 0;       ///< the balance when the look was submitted
    std::string mode_;
    std::minstd_rand rng_{20240611};
    bool takesRewards_;          ///< the result screen's player finishes the contest
};

Object* StylingPlayer::categoryButton(int n) const {
    Object* bar = controller_ ? controller_->mainpanelbuttons : nullptr;
    return engine::childOf(engine::childOf(engine::childOf(bar, 0), 0), size_t(n));
}

Object* StylingPlayer::itemPanel(int n) const {
    if (!controller_ || n < 0 || size_t(n) >= controller_->mainselection.size()) return nullptr;
    Object* panel = controller_->mainselection[size_t(n)];
    // Mode2 and Mode3 dress from the second and third panel of the dress container.
    const std::optional<size_t> slot = game::modeNamed(mode_).dressSlot;
    if (n == 0 && panel && panel->parent() && slot && *slot > 0) return panel->parent()->child(*slot);
    return panel;
}

bool StylingPlayer::wearing(int n, const Object* button) const {
    Object* part = engine::childOf(controller_ ? controller_->character : nullptr, size_t(n));
    const auto* sr = engine::spriteOf(part);
    return sr && sr->enabled && sr->sprite && sr->sprite->name == iconOf(button);
}

Object* StylingPlayer::chooseItem(engine::Engine& e) {
    Object* row = engine::childOf(itemPanel(plan_.front()), 0);
    if (!row || row->childCount() == 0) return nullptr;
    std::vector<Object*> open, locked;
    const int gems = game::Gems(e).balance();
    for (Object* b : row->children()) {
        if (!b->activeSelf() || !b->button()) continue;
        if (b->tag == "buy") {
            if (game::priceOf(b) <= gems) locked.push_back(b);
        } else if (b->tag == "reward") {
            if (!videoRefused_) locked.push_back(b);
        } else {
            open.push_back(b);
        }
    }
    const bool tryLocked = !locked.empty() && (open.empty() || rng_() % 3 == 0);
    const auto& from = tryLocked ? locked : open;
    if (from.empty()) return nullptr;
    return from[rng_() % from.size()];
}

ContestResult StylingPlayer::judgedContest(engine::Engine& e) const {
    const auto& c = *controller_;
    ContestResult r;
    r.mode = mode_;
    r.dress[0] = c.Char1_DressScore;
    r.dress[1] = c.Char2_DressScore;
    r.makeup[0] = c.Char1_MakeupScore;
    r.makeup[1] = c.Char2_MakeupScore;
    r.jewellery[0] = c.Char1_JewelleryScore;
    r.jewellery[1] = c.Char2_JewelleryScore;
    const bool mine = visible(c.WinnerPanel1), theirs = visible(c.WinnerPanel2);
    r.outcome = mine && theirs ? ContestResult::Outcome::Both
                : mine         ? ContestResult::Outcome::Win
                : theirs       ? ContestResult::Outcome::Loss
                               : ContestResult::Outcome::Draw;
    r.gemsBefore = gemsBefore_;
    r.gemsAfter = game::Gems(e).balance();
    r.spent = spent_;
    r.rewards.push_back({"award", r.gemsAfter - gemsAtSubmit_});
    return r;
}

void StylingPlayer::arrive(engine::Engine& e, AutoplayRun& run) {
    const auto& c = *controller_;
    // The stage start shows the category bar once the model is in place.
    if (!visible(c.mainpanelbuttons)) return;
    mode_ = game::GameManager::Instance().ThemeName;
    rng_.seed(contestSeed(run.seed(), run.contestsDone())); // each contest its own, repeatable choices
    gemsBefore_ = game::Gems(e).balance();
    spent_ = 0;
    plan_ = {0, rng_() % 2 ? 5 : 6, rng_() % 2 ? 1 : 2};
    for (int extra : {3, 4, 7, 8, 9})
        if (rng_() % 4 == 0) plan_.push_back(extra);
    for (int wanted : taskCategories(e)) // what the day's tasks ask to wear
        if (std::find(plan_.begin(), plan_.end(), wanted) == plan_.end()) plan_.push_back(wanted);
    step_ = Step::Category;
}

void StylingPlayer::tapItem(engine::Engine& e, AutoplayRun& run) {
    Object* b = ++tries_ > 6 ? nullptr : chooseItem(e);
    if (!b) { // nothing this player can take here: the next category
        plan_.pop_front();
        step_ = Step::Category;
        return;
    }
    const std::string tag = b->tag;
    const int gems = game::Gems(e).balance();
    const int price = game::priceOf(b);
    press(e, b);
    if (tag == "buy") {
        if (game::Gems(e).balance() < gems) {
            run.note("bought " + b->name() + " for " + std::to_string(gems - game::Gems(e).balance()) +
                     " gems");
            spent_ += price;
        }
        target_ = b;
        step_ = Step::Bought;
        after(e, 0.6);
    } else if (tag == "reward") {
        target_ = b;
        videoSince_ = e.time();
        step_ = Step::Video;
        after(e, 0.1);
    } else {
        if (wearing(plan_.front(), b)) plan_.pop_front();
        step_ = Step::Category;
        after(e, 0.4);
    }
}

void StylingPlayer::watchVideo(engine::Engine& e, AutoplayRun& run) {
    const auto& c = *controller_;
    if (visible(c.NoVideoPanel)) {
        run.note("no video for " + (target_ ? target_->name() : std::string("an item")));
        press(e, engine::childOf(c.NoVideoPanel, 1)); // its OK button
        videoRefused_ = true;
        target_ = nullptr;
        step_ = Step::Item;
        after(e, 0.8);
    } else if (target_ && target_->tag != "reward") {
        run.note("unlocked " + target_->name() + " with a video");
        press(e, target_);
        if (wearing(plan_.front(), target_)) plan_.pop_front();
        target_ = nullptr;
        step_ = Step::Category;
        after(e, 0.4);
    } else if (e.time() - videoSince_ > 12) { // the video ended without its reward
        videoRefused_ = true;
        target_ = nullptr;
        step_ = Step::Item;
    }
}

void StylingPlayer::judge(engine::Engine& e, AutoplayRun& run) {
    const auto& c = *controller_;
    if (!visible(c.NextButton)) return;
    // The rewards come first, as a person takes them, when the result
    // screen's player is there to finish the contest.
    if (Object* rewards = engine::descend(c.NextButton, "RewardsControl"); takesRewards_ && visible(rewards)) {
        run.holdContest(judgedContest(e));
        run.screenshot("judging");
        press(e, rewards);
    } else {
        run.finishContest(judgedContest(e));
        if (run.contestsDone() < run.contestsWanted()) press(e, c.NextButton);
    }
    step_ = Step::Done;
}

void StylingPlayer::act(engine::Engine& e, AutoplayRun& run) {
    engine::Scene* scene = e.scene();
    if (!scene || !isStylingScene(scene->name())) {
        if (step_ != Step::Arrive) reset();
        return;
    }
    auto* controller = e.findBehaviour<game::MakeupDressup_Script>();
    if (!controller) return;
    if (controller != controller_) {
        reset();
        controller_ = controller;
    }
    if (e.time() < resumeAt_ || !e.pendingLoad().empty()) return;
    auto& c = *controller_;

    switch (step_) {
    case Step::Arrive: arrive(e, run); return;
    case Step::Category:
        if (plan_.empty()) {
            step_ = Step::Preview;
            return;
        }
        press(e, categoryButton(plan_.front()));
        tries_ = 0;
        step_ = Step::Item;
        after(e, 0.7); // the panel's switch
        return;
    case Step::Item: tapItem(e, run); return;
    case Step::Bought:
        // A bought item is worn by the next tap; a refused purchase leaves it locked.
        if (target_ && target_->tag != "buy") press(e, target_);
        if (target_ && wearing(plan_.front(), target_)) {
            plan_.pop_front();
            step_ = Step::Category;
        } else {
            step_ = Step::Item;
        }
        target_ = nullptr;
        after(e, 0.4);
        return;
    case Step::Video: watchVideo(e, run); return;
    case Step::Preview:
        run.screenshot("styling");
        press(e, c.PreviewButton);
        step_ = Step::Submit;
        after(e, 0.7);
        return;
    case Step::Submit:
        run.screenshot("preview");
        gemsAtSubmit_ = game::Gems(e).balance();
        press(e, c.SubmitButton);
        step_ = Step::Submitted;
        after(e, 1.2);
        return;
    case Step::Submitted:
        if (visible(c.Messagepanel)) { // the look is incomplete: style what is missing
            press(e, engine::childOf(c.Messagepanel, 1)); // its OK button
            plan_ = {0, 6, 2};
            step_ = Step::Category;
            after(e, 1.0);
            return;
        }
        step_ = Step::Judging;
        return;
    case Step::Judging: judge(e, run); return;
    case Step::Done:
        return;
    }
}

} // namespace detail_autoplay_styling

std::unique_ptr<Player> makeStylingPlayer(bool takesRewards) {
    return std::make_unique<detail_autoplay_styling::StylingPlayer>(takesRewards);
}

} // namespace app
