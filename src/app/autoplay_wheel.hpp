#pragma once
#include <string>

#include "app/autoplay.hpp"

namespace app {

/// The built-in player's surprise route: the mode list's surprise control,
/// the theme wheel (spin, then start once the start control can be pressed)
/// and the title animation, which needs nothing.
class WheelDriver {
public:
    /// Every fifth contest takes the surprise route.
    static bool takesSurprise(const AutoplayRun& run) { return (run.contestsDone() + 1) % 5 == 0; }
    /// Acts on the wheel and the title; false on any other screen.
    bool act(engine::Engine& engine, AutoplayRun& run);

private:
    std::string scene_; ///< the scene seen last frame
    double since_ = 0;  ///< game time when it was first seen
    bool spun_ = false;
    bool started_ = false;
    bool shot_ = false; ///< the title's screenshot was taken
};

} // namespace app
