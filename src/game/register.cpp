#include "game/register.hpp"

#include "engine/registry.hpp"
// spine: splash to the styling stage
#include "game/core/back_key.hpp"
#include "game/core/focus_start.hpp"
#include "game/core/loading_script.hpp"
#include "game/core/main_menu.hpp"
#include "game/core/quit_question.hpp"
#include "game/core/welcome_gift.hpp"
#include "game/core/rival_roster.hpp"
#include "game/core/splash_script.hpp"
#include "game/prematch/mode_list/mode_list_script.hpp"
#include "game/prematch/progress/keys_plate.hpp"
#include "game/prematch/profile/profile_registration.hpp"
#include "game/prematch/theme_wheel/select_theme_script.hpp"
#include "game/prematch/theme_wheel/theme_start.hpp"
#include "game/prematch/title/loading_title.hpp"
#include "game/prematch/versus/particles_script.hpp"
#include "game/prematch/versus/versus_screen.hpp"
#include "game/presentation/blink_animation.hpp"
#include "game/presentation/drag.hpp"
#include "game/presentation/helper.hpp"
#include "game/presentation/small_effects.hpp"
#include "game/presentation/sound_settings.hpp"
#include "game/results/looks/look_gallery.hpp"
#include "game/results/looks/record_board.hpp"
#include "game/results/result_final_scene.hpp"
#include "game/studio/register_studio.hpp"
#include "game/styling/contest_report.hpp"
#include "game/styling/leave_question.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/rewards_route.hpp"
#include "game/styling/rival_look.hpp"
#include "game/tasks/task_counters.hpp"
#include "game/tasks/task_script.hpp"

namespace game {

void registerGame(engine::Registry& registry) {
    // Each subsystem's registration function is called here as it lands.
    // spine: splash to the styling stage
    registerSplashScript(registry);
    registerLoadingScript(registry);
    registerLoadingManager(registry);
    registerMainMenu(registry);
    registerModeListScript(registry);  // SelectionScript
    registerVersusScreen(registry);    // Selection_Script
    registerRivalRoster(registry);     // who the rivals are, for every screen that shows one
    registerKeysPlate(registry);
    registerWelcomeGift(registry);     // the first start's gems       // keys and gems on the mode list and the versus screen
    registerSelectionAnim_Script(registry);
    registerParticlesScript(registry);
    registerBlinkAnimation(registry);
    registerButtonEffect(registry);
    registerRotation(registry);
    registerRotstion(registry);
    registerBannerCALL(registry);
    registerCheckScript(registry);
    registerSampleScript(registry);
    registerAnimMM_Script(registry);
    registerAvatarSound(registry);
    registerScaleBtnEffect(registry);
    registerDownArrowEffect(registry);
    registerDownArrowEffect1(registry);
    registerLeftArrowEffect(registry);
    registerRightArrow(registry);
    registerSoundsOnOff_Script(registry);
    registerBgSoundScript(registry);
    registerAudioSwitches(registry);
    registerMakeupDressup(registry);
    registerSelectTheme_Script(registry); registerThemeStart(registry);         // theme wheel
    registerLoadingTitle(registry); registerLogoAniamtion_Script(registry);     // title animation
    registerRewardsRoute(registry);
    registerRivalLook(registry);
    registerLeaveQuestion(registry); // the styling stage's question before leaving
    registerResults(registry); // ResultFinal_Scene, Event_Script, ClipTweens
    registerRecordBoard(registry); // the record on the profile
    registerLookGallery(registry); // "My looks" and the buttons that open it
    registerTaskScript(registry); // the daily task board
    setContestReport(&tasks::contestCounters()); // the tasks count what a contest did
    registerProfile(registry); // SnapController, pagers, DragSelection, name field, profile screen
    registerStudio(registry);
    registerHelper(registry);
    registerDrag(registry);
    registerBackKey(registry); registerQuitQuestion(registry); // the back button, the menu's quit question
    registerFocusStart(registry); // the keyboard's first choice per screen
}

} // namespace game
