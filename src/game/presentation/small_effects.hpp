#pragma once
#include "engine/services/ads.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Tilts its object once by 5 degrees about z.
class ButtonEffect : public GameBehaviour {
public:
    void start() override { object()->rotateZ(5); }
};

/// Tilts its object once by 5 degrees about z.
class Rotation : public GameBehaviour {
public:
    void start() override { object()->rotateZ(5); }
};

/// Tilts its object once by -rotationvalue degrees about z.
class Rotstion : public GameBehaviour {
public:
    float rotationvalue = 0;
    float time = 0.5f; ///< carried by the scenes, unused
    void start() override { object()->rotateZ(-rotationvalue); }
};

/// Shows the top banner when its scene starts.
class BannerCALL : public GameBehaviour {
public:
    void start() override { ads().showBanner(); }
};

/// Sets the animator parameter "test" of `ob` to 1 when the scene starts.
class CheckScript : public GameBehaviour {
public:
    Object* ob = nullptr;
    void start() override;
    void check_fun(Object* Che) { (void)Che; } ///< bound in scenes; no effect
};

/// Sets the animator parameter "Val" of `ob` to 0 when the scene starts.
class SampleScript : public GameBehaviour {
public:
    Object* ob = nullptr;
    void start() override;
    void check() {} ///< bound in scenes; no effect
};

/// Animation-event handlers of the menu models.
class AnimMM_Script : public GameBehaviour {
public:
    Object* AnimObject = nullptr;
    Object* TitleObject = nullptr;   ///< unused
    Object* MoveModel = nullptr;
    Object* CamermanSound = nullptr; ///< unused

    /// Stops the animator of `AnimObject` and hands the models to their tweens.
    void Char_fun();
    void MoveModel_fun() { engine().playAudio(MoveModel); }
    void CameraMan_fun() {}
};

/// Attached by name in the scenes; the handlers have no effect.
class AvatarSound : public GameBehaviour {
public:
    void Sound_fun() {}
};
class ScaleBtnEffect : public GameBehaviour {};
class DownArrowEffect : public GameBehaviour {};
class DownArrowEffect1 : public GameBehaviour {};
class LeftArrowEffect : public GameBehaviour {};
class RightArrow : public GameBehaviour {};

void registerButtonEffect(engine::Registry& registry);
void registerRotation(engine::Registry& registry);
void registerRotstion(engine::Registry& registry);
void registerBannerCALL(engine::Registry& registry);
void registerCheckScript(engine::Registry& registry);
void registerSampleScript(engine::Registry& registry);
void registerAnimMM_Script(engine::Registry& registry);
void registerAvatarSound(engine::Registry& registry);
void registerScaleBtnEffect(engine::Registry& registry);
void registerDownArrowEffect(engine::Registry& registry);
void registerDownArrowEffect1(engine::Registry& registry);
void registerLeftArrowEffect(engine::Registry& registry);
void registerRightArrow(engine::Registry& registry);

} // namespace game
