#pragma once
#include <string>
#include <vector>

namespace engine { class Scene; }

namespace app {

/// One layout fault of a scene as it starts: the object's path and what is wrong.
struct LayoutFault {
    std::string path;
    std::string what;
};

/// What the scene shows when it starts (its active objects, at their start
/// places) checked against the picture (the 9:16 screen):
/// - a control, or a visual on a control (a price or video badge), that lies
///   partly outside the picture, where a player cannot see or tap all of it
///   (one wholly outside is parked there, to slide in later);
/// - two visuals of the top bar (the strip along the picture's top edge)
///   that overlap, unless one is drawn on the other (a child on its parent).
/// Items inside a scroll view's viewport, particles, texts without a box and
/// visuals scaled to nothing are not judged, nor is a layer that spans the
/// picture (a backdrop, a shade).
void checkScreenLayout(engine::Scene& scene, std::vector<LayoutFault>& faults);

} // namespace app
