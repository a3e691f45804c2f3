#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay_keys.hpp"
#include "app/autoplay.hpp"
#include "app/autoplay_looks.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "game/core/gems.hpp"
#include "game/results/result_final_scene.hpp"

namespace app {

namespace detail_autoplay_result {

using engine::Object;

bool pressable(const Object* o) {
    const auto* b = o ? o->button() : nullptr;
    return o && o->activeInHierarchy() && b && b->enabled && b->interactable;
}

/// The result screen as a person plays it: both rewards, the close button,
/// three chests when the room opens, the arrow, and home through the curtain.
/// It finishes the contest the styling stage held, with what this screen paid.
class ResultPlayer final : public Player {
public:
    std::string name() const override { return "result"; }

    void act(engine::Engine& e, AutoplayRun& run) override {
        engine::Scene* scene = e.scene();
        if (!scene || scene->name() != "Result") {
            if (screen_) leave(e, run);
            return;
        }
        auto* s = e.findBehaviour<game::ResultFinal_Scene>();
        if (!s) return;
        if (s != screen_) arrive(e, run, s);
        if (e.time() < resumeAt_ || !e.pendingLoad().empty()) return;
        play(e, run, *s);
    }

private:
    void arrive(engine::Engine& e, AutoplayRun& run, game::ResultFinal_Scene* s) {
        screen_ = s;
        balanceBefore_ = game::Gems(e).balance();
        chestsPressed_ = 0;
        resultGems_ = 0;
        shotResult_ = shotRoom_ = false;
        if (rng_ == 0) rng_ = run.seed() | 1;
        resumeAt_ = e.time() + 0.3;
    }

    void leave(engine::Engine& e, AutoplayRun& run) {
        screen_ = nullptr;
        const int after = game::Gems(e).balance();
        std::optional<ContestResult>& held = run.heldContest();
        if (!held) {
            run.note("left the result screen with no contest to finish");
            return;
        }
        ContestResult r = std::move(*held);
        held.reset();
        r.rewards.push_back({"result", resultGems_});
        r.rewards.push_back({"chests", after - balanceBefore_ - resultGems_});
        r.gemsAfter = after;
        run.finishContest(r);
    }

    void after(engine::Engine& e, double seconds) { resumeAt_ = e.time() + seconds; }

    void play(engine::Engine& e, AutoplayRun& run, game::ResultFinal_Scene& s) {
        if (s.helper || s.val > 0) resultGems_ = s.GemsNo; // paid when the intro ended
        for (Object* collect : {engine::childOf(s.DiamondWin, 1), engine::childOf(s.KeyWin, 1)})
            if (pressable(collect) && collect->activeSelf()) {
                press(e, collect);
                return after(e, 0.7);
            }
        if (pressable(s.CloseBtn)) {
            if (!shotResult_) run.screenshot("result");
            shotResult_ = true;
            press(e, s.CloseBtn);
            return after(e, 0.6);
        }
        if (s.ChestRoomm && s.ChestRoomm->activeInHierarchy()) {
            if (chestsPressed_ < 3) {
                pressChest(e, s);
                return after(e, 0.7);
            }
            if (s.BoxNo >= 3 && !shotRoom_) {
                run.screenshot("chest-room");
                shotRoom_ = true;
            }
            // The arrow, once it has slid in.
            if (pressable(s.Arrow) && s.ArrrowIn_Dummy &&
                std::abs(s.Arrow->position().x - s.ArrrowIn_Dummy->position().x) < 0.01f) {
                press(e, s.Arrow);
                return after(e, 0.3);
            }
            return;
        }
        if (pressable(s.Home_btn) && s.Home_btn->localScale().x >= 1.3f) {
            // The screen with the contest's balance: the report comes only
            // when the screen has gone, with the loading screen on show.
            if (run.heldContest()) run.contestShot();
            // Now and then the way out is the gallery of kept looks.
            Object* looks = e.findPath("/Home_btn/LooksBtn");
            if (visitsLooksAfter(run) && pressable(looks) && press(e, looks).empty()) return after(e, 5);
            press(e, s.Home_btn);
            after(e, 5); // the curtain closes and loads the next scene
        }
    }

    void pressChest(engine::Engine& e, game::ResultFinal_Scene& s) {
        std::vector<Object*> closed;
        for (size_t i = 0; s.TreasurePanel && i < s.TreasurePanel->childCount(); ++i)
            if (Object* b = engine::childOf(s.TreasurePanel->child(i), 0); pressable(b)) closed.push_back(b);
        if (closed.empty()) return;
        std::minstd_rand pick(static_cast<uint32_t>(rng_++));
        press(e, closed[pick() % closed.size()]);
        ++chestsPressed_;
    }

    game::ResultFinal_Scene* screen_ = nullptr;
    double resumeAt_ = 0;
    int balanceBefore_ = 0;
    int resultGems_ = 0;
    int chestsPressed_ = 0;
    bool shotResult_ = false, shotRoom_ = false;
    uint64_t rng_ = 0;
};

} // namespace detail_autoplay_result

std::unique_ptr<Player> makeResultPlayer() { return std::make_unique<detail_autoplay_result::ResultPlayer>(); }

} // namespace app
