// runway: the game's command line.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "app/entry.hpp"
#include "app/hooks.hpp"

#if defined(RUNWAY_HAS_PLATFORM) && __has_include("platform/screenshot.hpp")
#include "platform/screenshot.hpp"
#define RUNWAY_WIRE_SCREENSHOT 1
#endif
#if defined(RUNWAY_HAS_PLATFORM) && __has_include("platform/window.hpp")
#include "platform/window.hpp"
#define RUNWAY_WIRE_WINDOW 1
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "runway: " << parsed.error << '\n';
        return 2;
    }
    // The front end, when this build has one, is reached only through these hooks.
#ifdef RUNWAY_WIRE_SCREENSHOT
    app::setScreenshotHook([](engine::Engine& e, const std::string& file, std::string& error) -> bool {
        return platform::renderScreenshot(e, file, error);
    });
#endif
#ifdef RUNWAY_WIRE_WINDOW
    app::setWindowHook([](app::GameApp& game, const app::Options& options) -> int {
        return platform::runWindow(game, options);
    });
#endif
    return app::runApp(parsed.options, std::cout, std::cerr);
}
