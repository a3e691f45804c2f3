// runway: the game's command line.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "app/entry.hpp"
#include "app/game_app.hpp"
#include "app/hooks.hpp"

#ifdef RUNWAY_HAS_PLATFORM
#include "engine/store/exit_signals.hpp"
#include "platform/fonts.hpp"
#include "platform/look_camera.hpp"
#include "platform/screenshot.hpp"
#include "platform/window.hpp"

namespace {

bool screenshot(engine::Engine& e, const std::string& file, std::string& error) {
    return platform::renderScreenshot(e, file, 540, 960, &error);
}

engine::TextMetrics* fonts() {
    static platform::Fonts f;
    return f.ready() ? &f : nullptr;
}

engine::LookCamera* lookCamera() {
    static platform::SoftwareLookCamera camera;
    return &camera;
}

int window(app::GameApp& game, const app::Options&) {
    platform::WindowOptions w;
    w.ads = game.simulatedAds();
    w.onFrame = [](const platform::FrameInfo& f) {
        // SDL installs its own SIGINT/SIGTERM handlers when the window opens: ours go over them.
        if (f.frame == 1) engine::ExitSignals::install();
        return !engine::ExitSignals::requested();
    };
    return engine::ExitSignals::exitStatus(platform::runWindow(game.engine(), w));
}

} // namespace
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "runway: " << parsed.error << '\n';
        return 2;
    }
    // The front end, when this build has one, is reached only through these hooks.
#ifdef RUNWAY_HAS_PLATFORM
    app::setScreenshotHook(&screenshot);
    app::setWindowHook(&window);
    app::setTextMetricsHook(&fonts);
    app::setLookCameraHook(&lookCamera);
#endif
    return app::runApp(parsed.options, std::cout, std::cerr);
}
