#pragma once
#include <string_view>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

class BowlMixingAnimation;
class FinalScene;

/// The mode word of the studio: its bridal unlock keys end with it, whatever
/// mode the last contest was played in.
inline constexpr std::string_view kStudioTheme = "Studio";

/// The make-up studio: the player holds the spoon in the bowl until the mix is
/// done, then paints the mask onto the face with the brush; the mask panel
/// chooses the mask's colour, some bought with gems or unlocked by a video.
class MakeupStudio : public GameBehaviour {
public:
    Object* Spoon = nullptr;  ///< the mixing tool, carries a Drag
    Object* Brush = nullptr;  ///< comes in when the mix is done, carries a Drag
    Object* Bowl = nullptr;
    Object* Face = nullptr;   ///< brush strokes over it stamp masks
    Object* Mixer = nullptr;  ///< carries the BowlMixingAnimation
    Object* Masks = nullptr;  ///< carries the FinalScene
    Object* Hint = nullptr;   ///< text telling the player what to do next
    Object* MaskPanel = nullptr; ///< the mask buttons (always enabled); child 0 of each is its lock badge
    std::vector<Sprite> maskSprites; ///< the stamp of each mask button, by its place in the panel
    std::vector<Sprite> brushSprites; ///< the brush in each mask's colour, same order (empty: one brush)
    std::vector<Sprite> mixSprites;   ///< the mixer's frames in each mask's colour, mask by mask (empty: one mix)
    float bowlRadius = 1.6f;    ///< world units around the bowl in which the spoon mixes
    float stampDistance = 0.6f; ///< the brush moves this far between two stamps
    float faceArea = 0.68f;     ///< the face: this fraction of Face's size, as an ellipse about its centre
    float faceTop = 1;          ///< stamps stay below this fraction of Face's half-height (the towel above)
    float tipX = 0, tipY = 0;   ///< the brush's tip relative to its position
    float brushInX = 3.2f, brushInY = -5.5f;
    float moveDuration = 1;

    void awake() override;
    void start() override;
    void update(float dt) override;

    Sequence Back_Btn();
    void ChooseMask();
    void UnlockMask();

    int masks() const { return masks_; }
    bool mixDone() const { return sent_; }

    void checkLayout(std::vector<std::string>& problems) const;

private:
    BowlMixingAnimation* mixer() const;
    FinalScene* stamper() const;
    void spoonMoved();
    void brushMoved();
    void unlock(Object* button, std::string key);
    void showJarColour(size_t jar);
    /// Buys or unlocks by video the jar whose lock badge this is.
    void unlockWith(Object* badge);
    Sequence flash(std::string_view path);

    engine::ScopedConnection spoonMove_, spoonUp_, brushDown_, brushMove_;
    bool sent_ = false;
    bool stroking_ = false;
    Vec3 lastStamp_;
    int masks_ = 0;
};

void registerMakeupStudio(engine::Registry& registry);

} // namespace game
