/*
 * Pairs the text names of the result screen's behaviours with their C++ members, so that fields
 * and handlers can be reached by name. Three functions register one class each through a chained
 * builder: the type name first, then its fields, its handlers and, for the screen itself, a layout
 * check. registerResults runs the three in turn, so one call covers the whole screen. The strings
 * repeat the members' spelling exactly, odd forms included; a renamed member needs its string kept
 * wherever data still uses the old name.
 */
#include "engine/registry.hpp"
#include "game/results/result_final_scene.hpp"

namespace game {

// Private state such as offered_, closing_ and homing_ is not listed, so it starts from the
// initial values in the header. RewardList is listed, so its length need not be the nine defaults,
// and start() has to count the chests it can really fill.
void registerResultFinalScene(engine::Registry& registry) {
    using T = ResultFinal_Scene;
    registry.type<T>("ResultFinal_Scene")
        .field("ResultText", &T::ResultText)
        .field("User1Score", &T::User1Score)
        .field("User2Score", &T::User2Score)
        .field("DimScreen", &T::DimScreen)
        .field("TreasureBox", &T::TreasureBox)
        .field("Char1Avatar", &T::Char1Avatar)
        .field("Char2Avatar", &T::Char2Avatar)
        .field("UserName", &T::UserName)
        .field("Char2Name", &T::Char2Name)
        .field("WinScrAniamtor", &T::WinScrAniamtor)
        .field("ChestParticles", &T::ChestParticles)
        .field("ParticleTB", &T::ParticleTB)
        .field("GemsBar", &T::GemsBar)
        .field("KeyBar", &T::KeyBar)
        .field("DiamondWin", &T::DiamondWin)
        .field("KeyWin", &T::KeyWin)
        .field("LoadingText", &T::LoadingText)
        .field("BarLoading", &T::BarLoading)
        .field("LoadingObject", &T::LoadingObject)
        .field("Curtain", &T::Curtain)
        .field("Home_btn", &T::Home_btn)
        .field("CloseBtn", &T::CloseBtn)
        .field("WinObject", &T::WinObject)
        .field("ChestRoomm", &T::ChestRoomm)
        .field("TreasurePanel", &T::TreasurePanel)
        .field("KeysObject", &T::KeysObject)
        .field("WinKeyMove", &T::WinKeyMove)
        .field("GemFly", &T::GemFly)
        .field("Arrow", &T::Arrow)
        .field("SoundsObject", &T::SoundsObject)
        .field("ArrrowIn_Dummy", &T::ArrrowIn_Dummy)
        .field("ChestHint", &T::ChestHint)
        .field("Char1Score", &T::Char1Score)
        .field("Char2Score", &T::Char2Score)
        .field("GemsNo", &T::GemsNo)
        .field("GemsWin", &T::GemsWin)
        .field("helper", &T::helper)
        .field("helperKey", &T::helperKey)
        .field("val", &T::val)
        .field("RewardList", &T::RewardList)
        .field("StartIndex", &T::StartIndex)
        .field("noKey", &T::noKey)
        .field("val2", &T::val2)
        .field("BoxNo", &T::BoxNo)
        .handler("funCompleted", &T::funCompleted)
        .handler("HomeBtn", &T::HomeBtn)
        .handler("CurtainClosed", &T::CurtainClosed)
        .handler("Dimfun", &T::Dimfun)
        .handler("GetGems_Btn", &T::GetGems_Btn)
        .handler("Keyfun", &T::Keyfun)
        .handler("CloseTB_fun", &T::CloseTB_fun)
        .handler("ChestRoom_fun", &T::ChestRoom_fun)
        .handler("CloseChestRoom", &T::CloseChestRoom)
        .handler("Arrow_CloseBtn", &T::Arrow_CloseBtn)
        .check(&T::checkLayout);
}

// Arrow_fun, CurtainSound and Sound2 have empty bodies in the header; listing them still gives an
// event with one of those names a handler to reach.
void registerEventScript(engine::Registry& registry) {
    using T = Event_Script;
    registry.type<T>("Event_Script")
        .handler("PlayParticle", &T::PlayParticle)
        .handler("BtnTrue", &T::BtnTrue)
        .handler("treasueSound", &T::treasueSound)
        .handler("RewardSound", &T::RewardSound)
        .handler("Arrow_fun", &T::Arrow_fun)
        .handler("CurtainSound", &T::CurtainSound)
        .handler("Sound2", &T::Sound2);
}

void registerClipTweens(engine::Registry& registry) {
    // Play takes one argument, declared here under the name "id".
    registry.type<ClipTweens>("ClipTweens").handler("Play", &ClipTweens::Play, {"id"});
}

void registerResults(engine::Registry& registry) {
    registerResultFinalScene(registry);
    registerEventScript(registry);
    registerClipTweens(registry);
}

} // namespace game
