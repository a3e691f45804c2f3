#pragma once
#include <string>

#include "engine/engine.hpp"

namespace platform {

/// Draws the engine's current frame offscreen with SDL's software renderer
/// (no display needed) and saves it as a PNG of `width` × `height` pixels,
/// the picture letterboxed when the size is not 9:16. Adverts show, laid out
/// as in the window, when the engine's advert service is a SimulatedAds. Rasterised sprites are kept
/// between calls of the same size. False (with the reason in `error`) when
/// drawing or writing fails.
bool renderScreenshot(engine::Engine& engine, const std::string& pngFile, int width = 540, int height = 960,
                      std::string* error = nullptr);

} // namespace platform
