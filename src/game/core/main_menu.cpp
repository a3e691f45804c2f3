/*
 * Runs the menu's timed entrance and answers its buttons. start hooks the pad's Start key and
 * launches the entrance, which brings the models in first, then the link buttons and Play. Moving
 * objects are found by name, while the link buttons' resting places come from the marker fields.
 * The three link handlers share openLink, and Play_Btn leaves for the mode list.
 */
#include "game/core/main_menu.hpp"

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/services/links.hpp"
#include "game/core/scenes.hpp"

namespace game {

void MainMenu::start() {
    // A press already used, or one that comes while live() is false, is left alone. The press is
    // marked used before Enter is sent in its place.
    start_ = engine().navPressed.connect([this](engine::NavKey k, bool& used) {
        if (k != engine::NavKey::Start || used || !live()) return;
        used = true;
        engine().navPress(engine::NavKey::Enter);
    });
    startSequence(entrance());
}

void MainMenu::moveModel(std::string_view name, Vec3 to) {
    moveLocal(find(name), to, 0.3f).ease(Ease::BackOut);
}

// The marker gives x and y, and z is set to 0. Without a marker the button stays where the scene
// put it.
void MainMenu::slideTo(std::string_view name, Object* marker, float delay) {
    if (!marker) return;
    const Vec3 p = marker->localPosition();
    moveLocal(find(name), {p.x, p.y, 0}, 0.3f).delay(delay);
}

Sequence MainMenu::entrance() {
    engine().multiTouch = false;
    // This name has no entry in the loading screen's routes, so opening Loading without setting
    // another one leads to the mode list.
    gm().Scene_Name = std::string(scenes::MainMenu);
    moveModel("Char2", {-3.36f, -3.61f, 0});
    moveModel("Char3", {3.2f, -3.04f, 0});
    co_await wait(0.3);

    // The wait above equals moveModel's 0.3 seconds, so a model's own tweens start when its slide
    // is due to end, just as the next models set off.
    playTweens("char2_anim");
    playTweens("char3_anim");
    moveModel("Char4", {1.85f, -0.08f, 0});
    moveModel("Char5", {-2.47f, -0.67f, 0});
    co_await wait(0.3);

    playTweens("char4_anim");
    playTweens("char5_anim");
    moveModel("Char1", {-0.07f, -3.54f, 0});
    co_await wait(0.3);

    playTweens("char1_anim");
    co_await wait(0.5);

    // Each slide lasts 0.3 seconds, so delays of 0, 0.3 and 0.6 bring the buttons in one after
    // another, the last one done after 0.9.
    slideTo("MoreGames", moregames_in, 0);
    slideTo("RateUs", rateus_in, 0.3f);
    slideTo("Privacy", privacy_in, 0.6f);
    scaleTo(find("Play"), {1, 1, 0}, 0.2f).ease(Ease::BackOut);
    co_await wait(0.5);
}

Sequence MainMenu::Play_Btn() {
    playSound("Button_Sound");
    co_await wait(0.2);
    if (auto* b = engine::buttonOf(PlayBtn)) b->enabled = false;
    gm().showAd = false;
    loadScene(std::string(scenes::Selection));
}

void MainMenu::openLink(const std::string& url) {
    playSound("Button_Sound");
    engine().links().open(url);
}

void MainMenu::Rateus() { openLink(engine().linkSettings().detailsUrl()); }
void MainMenu::MoreGames() { openLink(engine().linkSettings().developerUrl()); }
void MainMenu::privacy() { openLink(engine().linkSettings().privacyUrl()); }

void MainMenu::checkLayout(std::vector<std::string>& problems) const {
    if (!engine::buttonOf(PlayBtn)) problems.push_back("PlayBtn has no button");
    for (auto [field, marker] : {std::pair{"moregames_in", moregames_in}, std::pair{"rateus_in", rateus_in},
                                 std::pair{"privacy_in", privacy_in}})
        if (!marker) problems.push_back(std::string(field) + " is not set");
    engine::Scene* scene = object()->scene();
    // Presence of the names it looks up is checked through its needs.
    if (!engine::audioOf(scene->find("Button_Sound"))) problems.push_back("no audio source \"Button_Sound\"");
}

void registerMainMenu(engine::Registry& registry) {
    using T = MainMenu;
    // The needs list repeats the names that entrance passes to find, plus the click sound; keep
    // the two in step.
    registry.type<T>("MainMenu")
        .field("PlayBtn", &T::PlayBtn)
        .field("ShineParticles", &T::ShineParticles)
        .field("moregames_in", &T::moregames_in)
        .field("rateus_in", &T::rateus_in)
        .field("privacy_in", &T::privacy_in)
        .handler("Play_Btn", &T::Play_Btn)
        .handler("Rateus", &T::Rateus)
        .handler("MoreGames", &T::MoreGames)
        .handler("privacy", &T::privacy)
        .needs({"Char1", "Char2", "Char3", "Char4", "Char5", "MoreGames", "RateUs", "Privacy", "Play", "Button_Sound"})
        .check(&T::checkLayout);
}

} // namespace game
