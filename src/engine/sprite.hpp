#pragma once
#include <string>

namespace engine {

/// A named image asset (the file stem) with its natural size in pixels.
/// The engine never rasterises; the front end does.
struct SpriteAsset {
    std::string name;
    std::string file; ///< the image file's path; empty for sprites made in memory
    int width = 0;
    int height = 0;
};
using Sprite = const SpriteAsset*;

} // namespace engine
