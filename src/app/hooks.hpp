#pragma once
#include <string>

namespace engine { class Engine; class LookCamera; class Registry; class TextMetrics; }

namespace app {

class GameApp;
struct Options;

/// Renders the current frame of `engine` to the PNG `file`; false with
/// `error` set when it cannot.
using ScreenshotHook = bool (*)(engine::Engine& engine, const std::string& file, std::string& error);
/// Runs the game (its first scene loaded) in a window until the player quits;
/// returns the exit status.
using WindowHook = int (*)(GameApp& app, const Options& options);

/// Set by main when the build has the window front end; the app library
/// itself never depends on it. Null (the default) means: no renderer, no window.
void setScreenshotHook(ScreenshotHook hook);
ScreenshotHook screenshotHook();
void setWindowHook(WindowHook hook);
WindowHook windowHook();
/// The fonts the window draws with, for checks that measure texts; null
/// without the front end.
using TextMetricsHook = engine::TextMetrics* (*)();
void setTextMetricsHook(TextMetricsHook hook);
TextMetricsHook textMetricsHook();

/// The camera of the kept looks (one per process), null without the front end.
using LookCameraHook = engine::LookCamera* (*)();
void setLookCameraHook(LookCameraHook hook);
LookCameraHook lookCameraHook();

/// What a test host adds to the game in every GameApp it makes: behaviour
/// types of its own and a folder of its own scenes (looked in after the
/// shipped ones). The game's own executable adds nothing.
struct HostAdditions {
    void (*registerTypes)(engine::Registry& registry) = nullptr;
    const char* scenesDir = nullptr;
};
void setHostAdditions(HostAdditions additions);
HostAdditions hostAdditions();

} // namespace app
