/*
 * Plays the title scene's star and tool tweens, then brings in the loading display and moves on to
 * the selection screen. Curtainfun leads the closing part: it shows the loading object, then the
 * text and bar, and calls FillBar, which starts both the fill and the timed SceneChange. These
 * steps are tied together by fixed delays rather than by completion signals, so their durations
 * have to be changed together. A separate small behaviour holds back the theme name's animator for
 * a second.
 */
#include "game/prematch/title/loading_title.hpp"

#include "engine/registry.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_loading_title {

// The ids are handed to playTweens in this order and must match the ids given to the tweens in the
// scene.
constexpr std::string_view kStars[] = {"Star1_ID", "Star2_ID", "Star3_ID", "Star4_ID",
                                       "Star5_ID", "Star6_ID", "Star7_ID", "Star8_ID"};
constexpr std::string_view kTools[] = {"Lipstick_ID", "Brush2_ID", "brush1_ID", "Pencile_ID", "PolishBrush_ID"};

// Does nothing for a null object or one without an animator, so callers need no check of their
// own.
void setAnimatorEnabled(Object* o, bool on) {
    if (auto* a = o ? o->animator() : nullptr) a->enabled = on;
}

} // namespace detail_loading_title

std::span<const std::string_view> titleStarIds() { return detail_loading_title::kStars; }
std::span<const std::string_view> titleToolIds() { return detail_loading_title::kTools; }

void LoadingTitle::BarStart_Btn() {
    for (std::string_view id : titleStarIds()) playTweens(id);
}

void LoadingTitle::BrushesFun2() {
    for (std::string_view id : titleToolIds()) playTweens(id);
}

void LoadingTitle::FillBar() {
    fillTo(child(BarLoading, 0), 1, 3.f).ease(Ease::Linear);
    // Runs beside the fill and does not wait for it, so calling FillBar always commits to leaving
    // the scene.
    startSequence(SceneChange());
}

Sequence LoadingTitle::SceneChange() {
    // The fill takes 3 seconds, so the full bar stays visible for 0.4 seconds. A longer fill needs
    // a longer wait here, or the scene changes before the bar is full.
    co_await wait(3.4);
    loadScene(std::string(scenes::SelectionScreen));
}

Sequence LoadingTitle::Curtainfun() {
    show(LoadingObject);
    // The animator is expected to start disabled, so its animation begins here, together with the
    // object's appearance.
    detail_loading_title::setAnimatorEnabled(LoadingObject, true);
    co_await wait(0.8);

    show(LoadingText);
    show(BarLoading);
    co_await wait(0.9);

    // Reached 1.7 seconds after the start (0.8 + 0.9); with the 3.4 in SceneChange, the next scene
    // loads after about 5.1 seconds.
    FillBar();
}

void LoadingTitle::checkLayout(std::vector<std::string>& problems) const {
    if (!LoadingObject || !LoadingObject->animator()) problems.push_back("LoadingObject has no animator");
    else if (LoadingObject->activeSelf() || LoadingObject->animator()->enabled)
        problems.push_back("LoadingObject must start inactive with its animator disabled");
    if (!LoadingText) problems.push_back("no LoadingText");
    Object* fill = child(BarLoading, 0);
    if (!fill || !fill->image()) problems.push_back("BarLoading: child 0 has no image");
    // Pairs each object with its field name, so the message says which sound is missing its
    // source.
    const std::pair<const char*, Object*> sounds[] = {
        {"LogoSound", LogoSound}, {"BrushesSound", BrushesSound}, {"SwishS", SwishS}, {"HeartS", HeartS}, {"LastObjS", LastObjS}};
    for (auto [name, o] : sounds)
        if (!engine::audioOf(o)) problems.push_back(std::string(name) + " has no audio source");
}

Sequence LogoAniamtion_Script::Wait_LogoAnimation() {
    // Switched off first, so an animator that is enabled in the scene also waits out the second.
    detail_loading_title::setAnimatorEnabled(Theme_Name, false);
    co_await wait(1.0);
    detail_loading_title::setAnimatorEnabled(Theme_Name, true);
}

void LogoAniamtion_Script::checkLayout(std::vector<std::string>& problems) const {
    if (!Theme_Name || !Theme_Name->animator()) problems.push_back("Theme_Name has no animator");
}

void registerLoadingTitle(engine::Registry& registry) {
    using T = LoadingTitle;
    registry.type<T>("LoadingTitle")
        .field("LoadingObject", &T::LoadingObject)
        .field("LoadingText", &T::LoadingText)
        .field("BarLoading", &T::BarLoading)
        .field("LogoSound", &T::LogoSound)
        .field("BrushesSound", &T::BrushesSound)
        .field("SwishS", &T::SwishS)
        .field("HeartS", &T::HeartS)
        .field("LastObjS", &T::LastObjS)
        .handler("BarStart_Btn", &T::BarStart_Btn)
        .handler("BrushesFun2", &T::BrushesFun2)
        .handler("LogoSound_fun", &T::LogoSound_fun)
        .handler("BrushesSound_fun", &T::BrushesSound_fun)
        .handler("HeartSound", &T::HeartSound)
        .handler("SwishSound", &T::SwishSound)
        .handler("LastObjSound", &T::LastObjSound)
        .handler("FillBar", &T::FillBar)
        .handler("Curtainfun", &T::Curtainfun)
        .check(&T::checkLayout);
}

void registerLogoAniamtion_Script(engine::Registry& registry) {
    using T = LogoAniamtion_Script;
    registry.type<T>("LogoAniamtion_Script")
        .field("Theme_Name", &T::Theme_Name)
        .handler("Wait_LogoAnimation", &T::Wait_LogoAnimation)
        .check(&T::checkLayout);
}

} // namespace game
