#include "game/presentation/blink_animation.hpp"

#include "engine/registry.hpp"

namespace game {

Sequence BlinkAnimation::forward() {
    for (size_t i = 0; i < animArray.size(); ++i) {
        co_await wait(time);
        if (i < animArray.size()) engine::setSprite(object(), animArray[i]);
    }
    // An empty list has nothing to show: looping it would only spin.
    if (loop && !animArray.empty()) startSequence(forward());
}

Sequence BlinkAnimation::reverse(std::string name) {
    for (int i = int(animArray.size()) - 1; i >= 0; --i) {
        co_await wait(time);
        Object* target = find(name);
        if (!engine::spriteOf(target) || size_t(i) >= animArray.size()) co_return;
        engine::setSprite(target, animArray[size_t(i)]);
    }
}

void registerBlinkAnimation(engine::Registry& registry) {
    using T = BlinkAnimation;
    registry.type<T>("BlinkAnimation")
        .field("animArray", &T::animArray)
        .field("time", &T::time)
        .field("loop", &T::loop)
        .handler("repeatAnimation", &T::repeatAnimation, {"name"}); // finds the object its caller names: no fixed needs
}

} // namespace game
