/*
 * Keeps the process-wide pointers through which the app reaches a front end or a test host.
 * Setters and getters do no locking, so set the hooks before the code that reads them runs.
 */
#include "app/hooks.hpp"

namespace app {

namespace detail_hooks {
ScreenshotHook screenshot = nullptr;
WindowHook window = nullptr;
TextMetricsHook textMetrics = nullptr;
LookCameraHook lookCamera = nullptr;
// Constant-initialised: a test host may set it from a static initialiser.
constinit HostAdditions additions{};
} // namespace detail_hooks

void setScreenshotHook(ScreenshotHook hook) { detail_hooks::screenshot = hook; }
ScreenshotHook screenshotHook() { return detail_hooks::screenshot; }
void setWindowHook(WindowHook hook) { detail_hooks::window = hook; }
WindowHook windowHook() { return detail_hooks::window; }
void setTextMetricsHook(TextMetricsHook hook) { detail_hooks::textMetrics = hook; }
TextMetricsHook textMetricsHook() { return detail_hooks::textMetrics; }
void setLookCameraHook(LookCameraHook hook) { detail_hooks::lookCamera = hook; }
LookCameraHook lookCameraHook() { return detail_hooks::lookCamera; }
// Replaces the whole struct, so a second call drops the earlier additions. Only the `scenesDir`
// pointer is copied, and its text must outlive every later reader.
void setHostAdditions(HostAdditions additions) { detail_hooks::additions = additions; }
HostAdditions hostAdditions() { return detail_hooks::additions; }

} // namespace app
