#pragma once
#include <span>
#include <string_view>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The title animation's pieces, called by the scene's own animations:
/// sounds, the star and make-up tool tweens, the curtain that brings in the
/// loading bar, the bar fill and the change to the versus screen.
class LoadingTitle : public GameBehaviour {
public:
    Object* LoadingObject = nullptr; ///< the curtain, with an animator
    Object* LoadingText = nullptr;
    Object* BarLoading = nullptr;    ///< child 0: the image that fills
    Object* LogoSound = nullptr;
    Object* BrushesSound = nullptr;
    Object* SwishS = nullptr;
    Object* HeartS = nullptr;
    Object* LastObjS = nullptr;

    void BarStart_Btn();  ///< plays the star tweens
    void BrushesFun2();   ///< plays the make-up tool tweens
    void LogoSound_fun() { engine().playAudio(LogoSound); }
    void BrushesSound_fun() { engine().playAudio(BrushesSound); }
    void HeartSound() { engine().playAudio(HeartS); }
    void SwishSound() { engine().playAudio(SwishS); }
    void LastObjSound() { engine().playAudio(LastObjS); }
    /// Fills the bar in 3 s and opens the versus screen 3.4 s after the call.
    void FillBar();
    /// The curtain, then the bar, then `FillBar`; the scene's logo animation starts it.
    Sequence Curtainfun();

    void checkLayout(std::vector<std::string>& problems) const;

private:
    Sequence SceneChange();
};

/// Pauses the logo's animation for one second.
class LogoAniamtion_Script : public GameBehaviour {
public:
    Object* Theme_Name = nullptr; ///< the object whose animator pauses

    Sequence Wait_LogoAnimation();

    void checkLayout(std::vector<std::string>& problems) const;
};

/// The scene tween ids of the two groups, in the order they are played.
std::span<const std::string_view> titleStarIds();
std::span<const std::string_view> titleToolIds();

void registerLoadingTitle(engine::Registry& registry);
void registerLogoAniamtion_Script(engine::Registry& registry);

} // namespace game
