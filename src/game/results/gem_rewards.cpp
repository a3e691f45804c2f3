#include <string>
#include <string_view>

#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/results/result_final_scene.hpp"
#include "game/tasks/task_counters.hpp"

namespace game {

namespace detail_gem_rewards {
/// The gem tasks: each result's gems count on them up to the target (their
/// days and targets are the ladder's), logged with its prefix.
struct GemCounter {
    std::string_view key;
    std::string_view logPrefix; ///< empty: the bare number, and the target again after a cap
};
constexpr GemCounter kCounters[] = {
    {keys::Gems1200, ""},
    {keys::Gems2000, "Gems2000="},
    {keys::Gems3000, "Gems3000="},
    {keys::Gems4000, "4000Gems="},
};
} // namespace detail_gem_rewards

int ResultFinal_Scene::pay(int amount) {
    // The gem bar keeps what it showed: the collection (or the chest's flight)
    // refreshes it when the gems arrive.
    return Gems(engine()).add(amount, Gems::Counters::Keep);
}

Sequence ResultFinal_Scene::Dim_Wait() {
    co_await wait(1.5);

    show(DimScreen);
    playParticles(ChestParticles);
    sound(ResultSound::Box);
    scaleTo(TreasureBox, {1, 1, 0}, 0.9f).ease(Ease::BackOut);
    co_await wait(0.97);

    engine().tweens().to(ChestParticles, TweenProp::PositionY, 0.29f, 0.6f).ease(Ease::BackIn);
    engine().tweens().to(TreasureBox, TweenProp::PositionY, 0.f, 0.6f).ease(Ease::BackIn);
    co_await wait(0.4);

    sound(ResultSound::Land);
    co_await wait(0.3);

    helper = true;
    if (auto* an = WinScrAniamtor ? WinScrAniamtor->animator() : nullptr) {
        // "Val" picks the clip: 0 the loss animation, 1 the win animation.
        an->play(an->getInt("Val"));
        an->enabled = true;
    }
    Gems_fun();
}

void ResultFinal_Scene::Dimfun() { startSequence(Dim_Wait()); }

void ResultFinal_Scene::Gems_fun() {
    namespace d = detail_gem_rewards;
    if (isWin()) GemsNo = random().range(500, 600);
    else if (isLoss()) GemsNo = random().range(300, 350);

    for (const auto& c : d::kCounters) {
        const auto sum = tasks::countAmount(prefs(), c.key, GemsNo);
        if (!sum) continue;
        log(std::string(c.logPrefix) + std::to_string(*sum));
        const int stored = prefs().getInt(c.key);
        if (*sum > stored && c.logPrefix.empty()) log(std::to_string(stored));
    }

    setText(diamondAmount(), std::to_string(GemsNo));

    GemsWin = pay(GemsNo);
    log(std::to_string(GemsWin));
}

Sequence ResultFinal_Scene::GetGems_Btn() {
    Object* collect = child(DiamondWin, 1);
    if (!collect || !collect->activeSelf()) co_return; // collected already
    sound(ResultSound::Gems);
    hide(collect);
    ++val;
    log(std::to_string(val));
    playParticles(GemFly);
    Object* icon = child(GemsBar, 0);
    if (icon) moveLocal(GemFly, {icon->position().x, icon->position().y, 0}, 0.5f).ease(Ease::BounceOut);
    co_await wait(0.5);

    stopParticles(GemFly);
    Gems(engine()).showOnCounters();
    if (isLoss()) funCompleted();
}

} // namespace game
