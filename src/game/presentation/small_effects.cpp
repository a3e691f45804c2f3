/*
 * Holds small scene behaviours that act on an object's animator or tweens, and enters these and
 * their header-only neighbours in the engine's registry. Each entry ties a string name to a C++
 * type, field or handler, so renaming a C++ member need not change the string beside it.
 */
#include "game/presentation/small_effects.hpp"

#include "engine/registry.hpp"

namespace game {

void CheckScript::start() {
    // The chained test covers both an unset object and one without an animator; in either case
    // nothing is set.
    if (auto* a = ob ? ob->animator() : nullptr) a->setInt("test", 1);
}

void SampleScript::start() {
    if (auto* a = ob ? ob->animator() : nullptr) a->setInt("Val", 0);
}

void AnimMM_Script::Char_fun() {
    // A missing object or animator skips only this line: both tweens below are still started.
    if (auto* a = AnimObject ? AnimObject->animator() : nullptr) a->enabled = false;
    playTweens("Model1_ID");
    playTweens("Model5_ID");
}

void registerButtonEffect(engine::Registry& registry) { registry.type<ButtonEffect>("ButtonEffect"); }
void registerRotation(engine::Registry& registry) { registry.type<Rotation>("Rotation"); }
void registerRotstion(engine::Registry& registry) {
    // Both fields are entered, though start() reads rotationvalue alone: a value of 5 turns the
    // object by -5 degrees.
    registry.type<Rotstion>("Rotstion").field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
}
void registerBannerCALL(engine::Registry& registry) { registry.type<BannerCALL>("BannerCALL"); }
void registerCheckScript(engine::Registry& registry) {
    // The list names the handler's one parameter; handlers that take none, such as check below,
    // pass no list.
    registry.type<CheckScript>("CheckScript").field("ob", &CheckScript::ob).handler("check_fun", &CheckScript::check_fun, {"Che"});
}
void registerSampleScript(engine::Registry& registry) {
    registry.type<SampleScript>("SampleScript").field("ob", &SampleScript::ob).handler("check", &SampleScript::check);
}
void registerAnimMM_Script(engine::Registry& registry) {
    using T = AnimMM_Script;
    registry.type<T>("AnimMM_Script")
        .field("AnimObject", &T::AnimObject)
        .field("TitleObject", &T::TitleObject)
        .field("MoveModel", &T::MoveModel)
        .field("CamermanSound", &T::CamermanSound)
        .handler("Char_fun", &T::Char_fun)
        .handler("MoveModel_fun", &T::MoveModel_fun)
        .handler("CameraMan_fun", &T::CameraMan_fun);
}
void registerAvatarSound(engine::Registry& registry) {
    registry.type<AvatarSound>("AvatarSound").handler("Sound_fun", &AvatarSound::Sound_fun);
}
void registerScaleBtnEffect(engine::Registry& registry) { registry.type<ScaleBtnEffect>("ScaleBtnEffect"); }
void registerDownArrowEffect(engine::Registry& registry) { registry.type<DownArrowEffect>("DownArrowEffect"); }
void registerDownArrowEffect1(engine::Registry& registry) { registry.type<DownArrowEffect1>("DownArrowEffect1"); }
void registerLeftArrowEffect(engine::Registry& registry) { registry.type<LeftArrowEffect>("LeftArrowEffect"); }
void registerRightArrow(engine::Registry& registry) { registry.type<RightArrow>("RightArrow"); }

} // namespace game
