#pragma once
#include <cstdint>
#include <optional>

namespace engine { class Engine; }

namespace game {

/// The gem balance ("GemsTotal"). Every change reads the stored balance and
/// writes the new one in the same step, then updates the counters on screen.
class Gems {
public:
    explicit Gems(engine::Engine& e) : e_(e) {}

    /// Whether a change shows on the counters at once, or later (an animation
    /// that brings the gems calls showOnCounters when they arrive).
    enum class Counters { Refresh, Keep };

    int32_t balance() const;
    /// Adds `amount` (negative: takes it), saturating at the 32-bit range; the new balance.
    int32_t add(int32_t amount, Counters counters = Counters::Refresh);
    /// Takes `price` (0 or more) if the balance covers it: the new balance, else nothing (and no change).
    std::optional<int32_t> spend(int32_t price);
    /// Every gem counter shows the stored balance: the objects named "GemsBar"
    /// in the current and the persistent scene, count text at child 1.
    void showOnCounters() const;

    /// Every gem counter of the current scene gives a short shake: the
    /// balance does not cover what the player asked for.
    void shakeCounters() const;
    /// How far (degrees) and how long (seconds) the shake turns a counter.
    static constexpr float kShakeDegrees = 10;
    static constexpr float kShakeSeconds = 0.36f;

    /// a + b clamped to the 32-bit range.
    static int32_t saturatedSum(int32_t a, int32_t b);

private:
    engine::Engine& e_;
};

} // namespace game
