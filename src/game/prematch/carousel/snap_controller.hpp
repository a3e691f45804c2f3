#pragma once
#include <string>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; struct ScrollView; struct GridLayout; }

namespace game {

/// A one-row (or one-column) carousel on the content of a scroll view: it
/// follows the finger, glides to the nearest character when the list slows
/// down, and scales and shades the characters by their distance from the
/// centre. Positions are the content's centre (centre anchor and pivot) in
/// the viewport's local units; the scroll view clamps them to the list.
class SnapController : public GameBehaviour {
public:
    std::vector<float> snapPositions;
    float cellSizeX = 0;
    float cellSizeY = 0;
    float spacing = 0;
    Vec3 newLerpPosition;
    float lerpingSpeed = 0.2f;
    float focusedElementScale = 1;
    float unfocusedElementsScale = 0.8f;
    std::vector<Object*> listOfCharacters;
    bool horizontalList = true;
    int currentCharacter = 0;
    bool shadeUnfocusedCharacters = false;
    float shadePercentage = 0.5f;
    std::vector<Object*> shadeImages; ///< objects whose image colour is darkened, one per character
    Object* soundButton = nullptr;    ///< carried by the scene, unused

    /// Emitted when a glide ends on a character other than the one it last rested on.
    engine::Signal<int> restedOn;

    void awake() override;
    void update(float dt) override;
    /// The arrows along the list step it as the wheel does.
    bool focusable() const override { return true; }
    bool navigate(engine::NavKey k) override;

    void BackwardButtonPressed();
    void ForwardButtonPressed();
    void SetButtonActive(Object* button);
    void SetButtonInactive(Object* button);

    /// Puts the content on character `index` at once (opening on a stored choice).
    void jumpTo(int index);

    int count() const { return count_; }
    bool lerping() const { return lerping_; }
    bool holding() const { return holdingRect_; }
    bool stepLocked() const { return buttonPressed_; }
    float halfStep() const { return currentCharCheckTemp_; }
    /// The content's position along the scroll axis (its centre).
    float axisPosition() const;
    /// The snap-point index whose window holds `pos` (first match), or -1.
    int windowOf(float pos) const;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    engine::ScrollView* scroll() const;
    void setAxisPosition(float pos);
    int characterOfSlot(int slot) const { return horizontalList ? slot : count_ - 1 - slot; }
    int slotOfCharacter(int cc) const { return horizontalList ? cc : count_ - 1 - cc; }
    Vec3 position3() const;
    void SetCurrentCharacter();
    void SetLerpPositionToClosestSnapPoint();
    void scaleAndShade();
    void glide(float dt);
    void setScale(int index, float scale);
    void setShade(int index, float brightness);
    Sequence ButtonPressed();

    float currentCharCheckTemp_ = 0;
    bool lerping_ = false;
    bool holdingRect_ = false;
    bool buttonPressed_ = false;
    int count_ = 0;
    int restedOn_ = -1;
};

void registerSnapController(engine::Registry& registry);

} // namespace game
