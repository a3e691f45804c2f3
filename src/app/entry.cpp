/*
 * Carries out the parsed options and returns the exit status. `runApp` first makes sure the assets
 * can be found, then switches on the mode. The modes that play the game build it with its first
 * scene through `start` before running it. Rendering and the window are reached through hooks that
 * may be null: a missing one gives status 1, while failed set-up or input gives 2.
 */
#include "app/entry.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/assets_dir.hpp"
#include "app/autoplay.hpp"
#include "app/autoplay_keys.hpp"
#include "app/check_scenes.hpp"
#include "app/cli.hpp"
#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/runner.hpp"
#include "app/scenario.hpp"
#include "engine/store/exit_signals.hpp"

namespace app {

namespace detail_entry {

/// Builds the app and its first scene; null when the scene cannot be built
/// (the loader has then said why on standard error, in one line).
std::unique_ptr<GameApp> start(const Options& o) {
    auto game = std::make_unique<GameApp>(AppConfig::fromOptions(o));
    // `loadFirstScene` returns an error when it fails and nothing when it succeeds, so a true
    // result here is the failure.
    if (game->loadFirstScene(o.scene)) return nullptr;
    return game;
}

int headless(const Options& o, std::ostream& out, std::ostream& err) {
    std::FILE* in = stdin;
    if (o.script != "-") {
        in = std::fopen(o.script.c_str(), "r");
        if (!in) {
            err << "runway: cannot read the script \"" << o.script << "\": " << std::strerror(errno) << '\n';
            return 2;
        }
    }
    // Closes the script on every return below, but leaves standard input open. Declared before the
    // game and the runner, it is destroyed after them.
    struct Close {
        std::FILE* f;
        ~Close() { if (f != stdin) std::fclose(f); }
    } close{in};
    auto game = start(o);
    if (!game) return 2;
    Runner runner(*game);
    if (!runner.run(in, out)) {
        err << "runway: reading the script \"" << o.script << "\" failed\n";
        return 2;
    }
    return engine::ExitSignals::exitStatus(0);
}

int screenshot(const Options& o, std::ostream& err) {
    // Checked before the app is built, so a build without a renderer stops before loading
    // anything.
    ScreenshotHook hook = screenshotHook();
    if (!hook) {
        err << "runway: no renderer in this build: cannot write " << o.screenshot << '\n';
        return 1;
    }
    auto game = start(o);
    if (!game) return 2;
    engine::Engine& e = game->engine();
    // Steps at least once, so `--at 0` has a frame behind it too. The tolerance absorbs rounding:
    // for `--at 2`, a time of 1.9999999999 is enough and no extra step is taken. The loop also
    // ends when a step adds no time, which could otherwise go on forever, or on an exit request;
    // the picture is still attempted then.
    do game->step();
    while (e.time() < o.at - 1e-9 && e.deltaTime() > 0 && !engine::ExitSignals::requested());
    std::string error;
    if (!hook(e, o.screenshot, error)) {
        err << "runway: screenshot " << o.screenshot << " failed: " << error << '\n';
        return 2;
    }
    return engine::ExitSignals::exitStatus(0);
}

} // namespace detail_entry

int runApp(const Options& o, std::ostream& out, std::ostream& err) {
    // Help and version must work even where the assets are missing.
    if (o.mode != Mode::Help && o.mode != Mode::Version)
        if (const AssetsLookup assets = findAssets(); !assets.ok()) {
            err << "runway: " << assets.error << '\n';
            return 2;
        }
    switch (o.mode) {
    case Mode::Help:
        out << helpText();
        return 0;
    case Mode::Version:
        out << versionText() << '\n';
        return 0;
    case Mode::CheckScenes: {
        // No first scene is loaded: the check needs only the registry and the resources.
        GameApp game(AppConfig::fromOptions(o));
        return runCheckScenes(game.registry(), game.resources(), out);
    }
    case Mode::Scenario:
        return runScenarioFile(o.scenarioFile, out);
    case Mode::Headless:
        engine::ExitSignals::install();
        return detail_entry::headless(o, out, err);
    case Mode::Autoplay: {
        // Tested before the game is built, so an unusable folder ends the run at once and not in
        // the middle of a contest.
        if (!o.shotsDir.empty())
            if (const std::string why = prepareShotsDir(o.shotsDir); !why.empty()) {
                err << "runway: " << why << '\n';
                return 2;
            }
        engine::ExitSignals::install();
        auto game = detail_entry::start(o);
        if (!game) return 2;
        auto player = makePlayer();
        // The keyboard choice is not an argument of `runAutoplay`, so it has to be set before that
        // call.
        setAutoplayKeys(o.keys);
        const int status = runAutoplay(*game, *player, o.contests, o.shotsDir, out, o.dayEvery, o.memoryEvery);
        return engine::ExitSignals::exitStatus(status);
    }
    case Mode::Screenshot:
        engine::ExitSignals::install();
        return detail_entry::screenshot(o, err);
    case Mode::Window: {
        WindowHook window = windowHook();
        if (!window) {
            err << "runway: this build has no window; run it with --headless (see --help)\n";
            return 1;
        }
        auto game = detail_entry::start(o);
        if (!game) return 2;
        // The front end installs the exit signals after its own set-up (see exit_signals.hpp).
        return window(*game, o);
    }
    }
    // Every mode returns from its own case; only a value outside the enum gets here.
    return 1;
}

} // namespace app
