#pragma once
#include <cstdint>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Object;
class Scene;

/// One thing to draw, in draw order (back to front), with its world transform.
struct DrawItem {
    enum class Kind : uint8_t { Sprite, Image, Text, Particles };
    Kind kind;
    Object* object;
    Affine world;     ///< object's world matrix (units; a canvas subtree includes the canvas scale)
    float alpha;      ///< product of the canvas-group alphas above
    bool hasClip;     ///< clipped to `clip` (a scroll view's viewport)
    float clip[4];    ///< world x0, y0, x1, y1
    Vec2 size;        ///< local size of the quad (sprites, images, texts), centred on the origin
};

/// Builds the draw list of the live objects of the scenes (world sprites by
/// sorting order, then each canvas in hierarchy order). Reuses `out`'s storage.
void buildDrawList(const std::vector<Scene*>& scenes, std::vector<DrawItem>& out);

/// The draw list of one live object and its subtree alone, in the same
/// order and with the same world matrices as in its scene's list.
void buildDrawListOf(Object& root, std::vector<DrawItem>& out);

/// The topmost object under a world point that takes pointer input (a button,
/// a behaviour that wants pointer events, or a scroll view), or nullptr.
Object* hitTest(const std::vector<DrawItem>& list, Vec3 world);

/// Local quad size of an object's visual (rect size, sprite size, collider).
Vec2 visualSize(const Object& o);

/// Whether the object itself takes pointer input: an enabled button, a
/// scroll view, or a behaviour that wants pointer events.
bool takesPointer(const Object& o);

} // namespace engine
