#include "app/entry.hpp"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay.hpp"
#include "app/check_scenes.hpp"
#include "app/cli.hpp"
#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/runner.hpp"
#include "app/scenario.hpp"
#include "engine/store/exit_signals.hpp"

namespace app {

namespace detail_entry {

/// Builds the app and its first scene; null (with the reason on `err`) when the scene cannot be built.
std::unique_ptr<GameApp> start(const Options& o, std::ostream& err) {
    auto game = std::make_unique<GameApp>(AppConfig::fromOptions(o));
    if (auto e = game->loadFirstScene(o.scene)) {
        err << "runway: the first scene cannot be loaded: " << *e << '\n';
        return nullptr;
    }
    return game;
}

int headless(const Options& o, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
        file.open(o.script);
        if (!file) {
            err << "runway: cannot read the script \"" << o.script << "\"\n";
            return 2;
        }
        in = &file;
    }
    auto game = start(o, err);
    if (!game) return 2;
    Runner runner(*game);
    runner.run(*in, out);
    if (in->bad() && !engine::ExitSignals::requested()) {
        err << "runway: reading the script \"" << o.script << "\" failed\n";
        return 2;
    }
    return engine::ExitSignals::exitStatus(0);
}

int screenshot(const Options& o, std::ostream& err) {
    ScreenshotHook hook = screenshotHook();
    if (!hook) {
        err << "runway: no renderer in this build: cannot write " << o.screenshot << '\n';
        return 1;
    }
    auto game = start(o, err);
    if (!game) return 2;
    engine::Engine& e = game->engine();
    do game->step();
    while (e.time() < o.at - 1e-9 && e.deltaTime() > 0 && !engine::ExitSignals::requested());
    std::string error;
    if (!hook(e, o.screenshot, error)) {
        err << "runway: screenshot " << o.screenshot << " failed: " << error << '\n';
        return 1;
    }
    return engine::ExitSignals::exitStatus(0);
}

} // namespace detail_entry

int runApp(const Options& o, std::ostream& out, std::ostream& err) {
    switch (o.mode) {
    case Mode::Help:
        out << helpText();
        return 0;
    case Mode::Version:
        out << versionText() << '\n';
        return 0;
    case Mode::CheckScenes: {
        GameApp game(AppConfig::fromOptions(o));
        return runCheckScenes(game.registry(), game.resources(), out);
    }
    case Mode::Scenario:
        return runScenarioFile(o.scenarioFile, out);
    case Mode::Headless:
        engine::ExitSignals::install();
        return detail_entry::headless(o, out, err);
    case Mode::Autoplay: {
        engine::ExitSignals::install();
        auto game = detail_entry::start(o, err);
        if (!game) return 2;
        auto player = makePlayer();
        const int status = runAutoplay(*game, *player, o.contests, o.shotsDir, out);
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
        auto game = detail_entry::start(o, err);
        if (!game) return 2;
        // The front end installs the exit signals after its own set-up (see exit_signals.hpp).
        return window(*game, o);
    }
    }
    return 1;
}

} // namespace app
