#include "fuzz_targets.hpp"

#include <memory>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/number_text.hpp"

namespace fuzz {

namespace detail_fuzz_stored_state {

/// The screens that read what the store holds: names, portraits, the gem and
/// key counts, the task ladder's day, counters and expiry, sound settings.
constexpr const char* kScenes[] = {"MainMenu", "Profile", "SelectionScreen", "Result", "Studio", "ThemeSelection"};
constexpr int kFramesPerScene = 40;

app::GameApp& game() {
    static app::GameApp g([] {
        app::AppConfig c;
        c.seed = 1;
        return c;
    }());
    g.log().setLimit(64);
    // The local day changes while the second screen runs.
    if (engine::FakeLocalClock* clock = g.fakeClock()) clock->set(engine::DateTime::fromFields(2026, 1, 1, 23, 59, 59));
    return g;
}

} // namespace detail_fuzz_stored_state

std::string storedState(std::string_view input) {
    namespace d = detail_fuzz_stored_state;
    app::GameApp& g = d::game();
    engine::Prefs& prefs = g.prefs();
    std::vector<std::string> keys;
    for (const auto& [key, value] : prefs.all()) keys.push_back(key);
    for (const std::string& k : keys) prefs.deleteKey(k);
    game::GameManager::Instance().resetForTests();

    // One `key=value` a line: a whole number is stored as an integer, anything else as text.
    size_t start = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        if (const auto n = game::parseInteger(value)) prefs.setInt(key, *n);
        else prefs.setString(key, std::string(value));
    }
    prefs.commit();

    engine::Engine& e = g.engine();
    for (const char* scene : d::kScenes) {
        // The shipped screens build whatever the store holds.
        if (const auto error = e.loadSceneNow(scene)) return std::string("loading ") + scene + " failed: " + *error;
        for (int i = 0; i < d::kFramesPerScene; ++i) g.step();
        (void)e.takeAudioEvents();
        (void)e.takeLoads();
    }
    return {};
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::storedState)
#endif
