/*
 * Gives a scene a behaviour whose handlers each exercise one engine feature, so that tests can
 * drive it and read the outcome in the log. The lifecycle hooks, the counter and the
 * argument-printing handlers all report through one private helper, which stamps each message with
 * the object's name and the current frame. The plain setters and several service calls leave no
 * log line of their own. Registration at the end binds names to the members, and the layout check
 * reports unfilled references as text.
 */
#include "support/probe.hpp"

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"

namespace testsupport {

void Probe::say(const std::string& what) {
    engine().log().write("probe: " + object()->name() + ": " + what + " at frame " + std::to_string(engine().frameCount()));
}

void Probe::awake() { say("awake"); }
void Probe::start() { say("start"); }

void Probe::bump() { bump(1); }
// std::to_string prints a float with six decimals, so put(1, 0.5f) logs "put number 1 0.500000";
// expected log text has to match that form.
void Probe::put(int n, float f) { say("put number " + std::to_string(n) + " " + std::to_string(f)); }
// The brackets keep an empty string visible in the log, as "[]".
void Probe::put(int n, std::string s) { say("put text " + std::to_string(n) + " [" + s + "]"); }
// Adds before logging, so the line shows the new total: from count 2, bump(3) logs "count 5". The
// overload without arguments lands here too, and a negative step counts down.
void Probe::bump(int by) {
    count += by;
    say("count " + std::to_string(count));
}
void Probe::setSpeed(float s) { speed = s; }
void Probe::setFlag(bool f) { flag = f; }
void Probe::setLabel(std::string s) { label = std::move(s); }
void Probe::setTarget(engine::Object* o) { target = o; }
void Probe::setIcon(engine::Sprite s) { icon = s; }
void Probe::setMode(ProbeMode m) { mode = m; }

void Probe::describe(int i, float f, bool b, std::string s) {
    say("describe " + std::to_string(i) + " " + std::to_string(f) + " " + (b ? "true" : "false") + " [" + s + "]");
}

// countdown(2) logs "countdown 2", waits, logs "countdown 1", waits, then logs "countdown done"
// after one more frame. With zero or less the loop is skipped, but the frame wait and the final
// line still happen.
engine::Sequence Probe::countdown(int steps) {
    for (int i = steps; i > 0; --i) {
        say("countdown " + std::to_string(i));
        co_await engine::wait(0.5);
    }
    co_await engine::nextFrame();
    say("countdown done");
}

void Probe::playSound(engine::Object* source) { engine().playAudio(source); }
void Probe::stopSound(engine::Object* source) { engine().stopAudio(source); }
void Probe::openPage(std::string url) { engine().links().open(url); }

void Probe::askRewarded() {
    // Asked once and kept, so the logged word and the branch below cannot disagree.
    const bool available = engine().ads().rewardedAvailable();
    say(std::string("rewarded ") + (available ? "available" : "unavailable"));
    if (!available) return;
    auto alive = lifetime();
    engine().ads().showRewarded([this, alive](bool earned) {
        // The callback holds a raw this, so the captured lifetime handle must be tested before any
        // member is touched; if the probe is gone, the result is dropped unlogged.
        if (alive.expired()) return;
        say(std::string("rewarded ") + (earned ? "earned" : "not earned"));
    });
}

void Probe::logClock() { say("clock " + engine().clock().now().toIso()); }
void Probe::logRandom(int lo, int hi) { say("random " + std::to_string(engine().random().range(lo, hi))); }
void Probe::goTo(std::string scene) { engine().loadScene(std::move(scene)); }
void Probe::setTimeScale(float scale) { engine().timeScale = scale; }

void Probe::checkLayout(std::vector<std::string>& problems) const {
    if (!target) problems.push_back("target is not set");
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Object* s = slots[i];
        // An empty slot is reported by index and skipped, because the test below and its message
        // both use the object. Problems are appended, so one pass can report several.
        if (!s) { problems.push_back("slots[" + std::to_string(i) + "] is not set"); continue; }
        if (!engine::textOf(engine::childOf(s, 0)))
            problems.push_back("slots[" + std::to_string(i) + "] (" + s->path() + ") needs a first child with a text");
    }
}

void registerProbe(engine::Registry& registry) {
    // The names follow the order in which ProbeMode declares its values; keep the two in step.
    registry.enumeration<ProbeMode>("ProbeMode", {"Idle", "Walk", "Run"});
    // Overloaded handlers share one name, and the casts are needed because &Probe::bump or
    // &Probe::put alone is ambiguous. Names are plain strings, so renaming a member leaves its
    // registered name unchanged.
    registry.type<Probe>("Probe")
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("target", &Probe::target)
        .field("icon", &Probe::icon)
        .field("mode", &Probe::mode)
        .field("numbers", &Probe::numbers)
        .field("slots", &Probe::slots)
        .field("words", &Probe::words)
        .field("modes", &Probe::modes)
        .handler("bump", static_cast<void (Probe::*)()>(&Probe::bump))
        .handler("bump", static_cast<void (Probe::*)(int)>(&Probe::bump), {"by"})
        .handler("put", static_cast<void (Probe::*)(int, float)>(&Probe::put), {"n", "f"})
        .handler("put", static_cast<void (Probe::*)(int, std::string)>(&Probe::put), {"n", "s"})
        .handler("setSpeed", &Probe::setSpeed, {"speed"})
        .handler("setFlag", &Probe::setFlag, {"flag"})
        .handler("setLabel", &Probe::setLabel, {"label"})
        .handler("setTarget", &Probe::setTarget, {"target"})
        .handler("setIcon", &Probe::setIcon, {"icon"})
        .handler("setMode", &Probe::setMode, {"mode"})
        .handler("describe", &Probe::describe, {"i", "f", "b", "s"})
        .handler("countdown", &Probe::countdown, {"steps"})
        .handler("playSound", &Probe::playSound, {"source"})
        .handler("stopSound", &Probe::stopSound, {"source"})
        .handler("openPage", &Probe::openPage, {"url"})
        .handler("askRewarded", &Probe::askRewarded)
        .handler("logClock", &Probe::logClock)
        .handler("logRandom", &Probe::logRandom, {"lo", "hi"})
        .handler("goTo", &Probe::goTo, {"scene"})
        .handler("setTimeScale", &Probe::setTimeScale, {"scale"})
        .check(&Probe::checkLayout);
}

} // namespace testsupport
