#include "app/autoplay_keys.hpp"
#include "app/autoplay_profile.hpp"

#include <iterator>
#include <string>

#include "engine/engine.hpp"

namespace app {

namespace detail_autoplay_profile {
engine::Object* ready(engine::Engine& e, const char* name) {
    engine::Object* o = e.find(name);
    return o && o->activeInHierarchy() && o->button() && o->button()->enabled && o->button()->interactable ? o : nullptr;
}
/// The player's own draw (splitmix64), so the game's random source stays the game's.
uint64_t draw(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
constexpr const char* kNames[] = {"Ava", "Noor", "Lena", "Maya Rose", "Zoe", "Aiko"};
} // namespace detail_autoplay_profile

bool ProfileDriver::act(engine::Engine& e, AutoplayRun& run) {
    namespace d = detail_autoplay_profile;
    if (!e.scene()) return false;
    const std::string& scene = e.scene()->name();
    if (scene == "MainMenu") {
        // The offer bubble shows on the very first start only.
        engine::Object* offer = e.findPath("/Canvas/ProfileBtn/Offer");
        const bool offerShows = !offered_ && offer && offer->activeInHierarchy();
        const int done = run.contestsDone();
        const bool revisit = done > 0 && done % kRevisitEvery == 0 && visitedAt_ != done;
        if (!offerShows && !revisit) return false;
        engine::Object* play = e.find("Play");
        if (!play || play->localScale().x < 1) return true; // the entrance is still running
        engine::Object* btn = d::ready(e, "ProfileBtn");
        if (btn && press(e, btn).empty()) {
            if (offerShows) run.note("profile: followed the first-start offer");
            else run.note("profile: visit after contest " + std::to_string(done));
            offered_ = true;
            firstVisit_ = offerShows;
            visitedAt_ = done;
            step_ = Step::Wait;
            stepsLeft_ = -1;
            at_ = e.time();
        }
        return true;
    }
    if (scene != "Profile") return false;
    if (step_ == Step::Done) return true; // saved: the menu loads
    const double now = e.time();
    switch (step_) {
    case Step::Wait:
        if (stepsLeft_ < 0) {
            rng_ = 0x70f11e ^ e.frameCount(); // the same run reaches the profile on the same frame
            stepsLeft_ = int(d::draw(rng_) % 6);
        }
        if (now - at_ > 0.5) { step_ = Step::Steps; at_ = now; }
        break;
    case Step::Steps:
        if (now - at_ < 0.6) break;
        if (stepsLeft_ > 0) {
            if (engine::Object* next = d::ready(e, "Next")) press(e, next);
            --stepsLeft_;
            at_ = now;
        } else {
            step_ = Step::Name;
        }
        break;
    case Step::Name:
        if (now - at_ < 0.8) break;
        // The name is typed once; a later visit changes the portrait only.
        if (engine::Object* field = d::ready(e, "NameField"); firstVisit_ && field && press(e, field).empty()) {
            const char* name = d::kNames[d::draw(rng_) % std::size(d::kNames)];
            // Typed as the window would deliver it, a character at a time.
            for (const char* c = name; *c; ++c) e.textInput({std::string(1, *c), engine::TextInput::Key::None});
            run.note(std::string("profile: name ") + name);
        }
        step_ = Step::Save;
        at_ = now;
        break;
    case Step::Save:
        if (now - at_ < 0.5) break;
        run.screenshot("profile");
        if (engine::Object* save = d::ready(e, "Save")) press(e, save);
        step_ = Step::Done;
        break;
    case Step::Done: break;
    }
    return true;
}

} // namespace app
