// runway in a browser tab. The page turns its address's query into a command
// line (web/pre.js): the window game on the page's canvas, or the built-in
// player (`?autoplay=3&seed=5`), which prints its lines to the console.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "app/entry.hpp"
#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "platform/fonts.hpp"
#include "platform/screenshot.hpp"
#include "platform/web/page.hpp"
#include "platform/window.hpp"

namespace {

bool screenshot(engine::Engine& e, const std::string& file, std::string& error) {
    return platform::renderScreenshot(e, file, 540, 960, &error);
}

engine::TextMetrics* fonts() {
    static platform::Fonts f;
    return f.ready() ? &f : nullptr;
}

bool fixedStep = false; // the page asked for a fixed frame step (?dt=)

int window(app::GameApp& game, const app::Options& options) {
    platform::WindowOptions w;
    w.ads = game.simulatedAds();
    if (fixedStep) w.fixedDt = options.dt;
    return platform::runInPage(game.engine(), game.prefs(), std::move(w));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "runway: " << parsed.error << '\n';
        return 2;
    }
    for (const std::string& a : args) fixedStep = fixedStep || a.rfind("--dt", 0) == 0;
    app::setScreenshotHook(&screenshot);
    app::setWindowHook(&window);
    app::setTextMetricsHook(&fonts);
    if (parsed.options.mode == app::Mode::Window) {
        // The game outlives main: the browser runs its frames from now on.
        // Its app is never destroyed (a tab's game ends with the tab).
        static app::GameApp* game = nullptr;
        game = new app::GameApp(app::AppConfig::fromOptions(parsed.options));
        if (auto why = game->loadFirstScene(parsed.options.scene)) return 2;
        return window(*game, parsed.options);
    }
    const int status = app::runApp(parsed.options, std::cout, std::cerr);
    platform::syncPageStore(); // an autoplay on the page's store leaves it written
    return status;
}
