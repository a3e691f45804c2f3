#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// A frame-by-frame mixing animation on a named sprite, with a wobble of the
/// layer; when every frame has been shown it sends the used tool away and
/// brings the next one in.
class BowlMixingAnimation : public GameBehaviour {
public:
    std::vector<Sprite> animArray;
    int limit = 0;          ///< number of frames
    bool Flag = false;      ///< true when StartAnimation may start the animation
    int counterOfLimit = 0; ///< frames shown so far
    float waitInSeconds = 0;
    std::string NameOfSprite;

    void start() override;

    void StartAnimation();
    void Animate();
    void StopAnimation();
    void ShakeLayer() { startSequence(wobble()); }
    void CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX, float inObjPosY, float moveDuration);

    bool animating() const { return repeat_.running(); }
    bool complete() const { return counterOfLimit == limit; }

private:
    Sequence repeatAnimate();
    Sequence wobble();
    Sequence releaseWhenIn(Object* in, double seconds);
    engine::SequenceHandle repeat_;
};

void registerBowlMixingAnimation(engine::Registry& registry);

} // namespace game
