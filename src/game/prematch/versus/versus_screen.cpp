/*
 * Runs the versus screen from its first frame to the player's choice of START or back. opening()
 * shows the balance and the player, settles the mode emblem and then starts the rival draw, which
 * ends by sliding in the start control. The draw passes its result on through the prefs: it stores
 * the portrait's sprite name, and showRivalName reads it back. startPressed_ and leaving_ make
 * START and back exclude each other. A second, separate draw works on objects given as fields
 * instead of names.
 */
#include "game/prematch/versus/versus_screen.hpp"

#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/core/rival_roster.hpp"
#include "game/prematch/versus/particles_script.hpp"
#include "game/results/result_final_scene.hpp"
#include "game/presentation/blink_animation.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_selection_screen {
constexpr const char* kAvatarPath = "BGs_Folder/IconsAvatar/";
// Accepts null, so the result of a failed find can be passed straight in.
BlinkAnimation* blinkOf(Object* o) { return o ? o->behaviour<BlinkAnimation>() : nullptr; }
void switchOn(Object* o) {
    if (auto* b = blinkOf(o)) b->setEnabled(true);
}
// Destroying the behaviour ends its sequence and leaves the frame last set on the sprite renderer,
// which is how a draw gets its result.
void removeBlink(engine::Engine& e, Object* o) {
    if (auto* b = blinkOf(o)) e.destroy(b);
}
// Gives an empty string when the object has no sprite renderer or the renderer has no sprite.
std::string spriteName(Object* o) {
    auto* r = engine::spriteOf(o);
    return r && r->sprite ? r->sprite->name : std::string();
}
} // namespace detail_selection_screen

void Selection_Script::showPlayer() {
    Object* icon = find("NewUserIcon");
    const std::string portrait = prefs().getString(keys::UserIcon);
    // Both an empty preference and a portrait that fails to load leave s null, and the next line
    // then falls back to the silhouette.
    Sprite s = portrait.empty() ? nullptr : engine().resources().loadByPath(std::string(detail_selection_screen::kAvatarPath) + portrait);
    engine::setSprite(icon, s ? s : UserSilhouette);
    setText(child(icon, 1), ResultFinal_Scene::shortName(prefs().getString(keys::InputName)));
}

// Looks the name up by the stored portrait, so the draw must have stored it first. Without a
// roster or a known name the text under the icon stays as it was.
void Selection_Script::showRivalName() {
    const RivalRoster* roster = RivalRoster::of(find("RivalRoster"));
    const std::string name = roster ? roster->nameOf(prefs().getString(keys::RandomCharIcon)) : std::string();
    if (!name.empty()) setText(child(find("NewRandomIcon"), 1), name);
}

// The waits add up to 2.9 s before the rival draw starts: 0.3 s of rest, 2 s of flicker, 0.1 s
// after it and 0.5 s on the chosen emblem.
Sequence Selection_Script::opening() {
    namespace d = detail_selection_screen;
    engine().multiTouch = false;
    Gems(engine()).showOnCounters();
    showPlayer();
    co_await wait(0.3);

    d::switchOn(find("ModeSelected"));
    co_await wait(2.0);

    // The blink has to go before the emblem is set, or its next frame would replace the emblem.
    d::removeBlink(engine(), find("ModeSelected"));
    co_await wait(0.1);

    // Matches by sprite name: with ThemeName "Mode3" the sprite named "Mode3" is shown. Without a
    // match the last flicker frame stays; null entries are skipped.
    for (Sprite s : ModeSprite)
        if (s && s->name == gm().ThemeName) engine::setSprite(find("ModeSelected"), s);
    co_await wait(0.5);

    startSequence(RandomChar_fun());
}

// The order matters here: the icons arrive, the flicker runs for a random time, its last frame is
// stored as the rival, and the start control comes in last.
Sequence Selection_Script::RandomChar_fun() {
    namespace d = detail_selection_screen;
    moveLocal(find("NewUserIcon"), {-3.73f, -3.95f, 0}, 0.4f).ease(Ease::BackOut);
    moveLocal(find("NewRandomIcon"), {3.73f, -3.95f, 0}, 0.4f).ease(Ease::BackOut);
    co_await wait(0.4);

    // The bars grow for 2.5 s beside the steps below. The flicker stops 2.2 to 2.6 s after they
    // start, so the two end at nearly the same time.
    for (const char* icon : {"NewUserIcon", "NewRandomIcon"}) {
        Object* bar = child(find(icon), 0);
        show(bar);
        scaleXTo(child(bar, 0), 1, 2.5f);
    }
    setRendererEnabled(find("Connecting"), true);
    playTweens("conn_anim");
    scaleTo(find("Vs"), {1, 1, 0}, 0.2f).ease(Ease::BackOut);
    co_await wait(0.2);

    playSound("RandomSound");
    d::switchOn(find("NewRandomIcon"));
    // The random length varies which frame is on show when the flicker stops, and that frame
    // decides the rival.
    co_await wait(random().range(2.0f, 2.4f));

    stopSound("RandomSound");
    pauseTweens("conn_anim");
    Object* connecting = find("Connecting");
    setRendererEnabled(child(connecting, 0), true);
    setRendererEnabled(connecting, false);
    // The rival is the portrait on show now; the result screen loads it by this name.
    Object* rival = find("NewRandomIcon");
    // There is no wait between reading the sprite and removing the blink, so the stored name and
    // the portrait left on screen agree.
    prefs().setString(keys::RandomCharIcon, d::spriteName(rival));
    d::removeBlink(engine(), rival);
    // Reads the preference written just above, so it cannot move before that step.
    showRivalName();
    co_await wait(0.4);

    moveLocal(find("StartGame"), {0, -9.28f, 0}, 0.3f).ease(Ease::BackOut);
    co_await wait(0.55);
}

void Selection_Script::sbtn() {
    // The screen waits for the player: the press plays the versus intro, whose
    // emblem sequence hands over to the contest; a second press does nothing.
    if (startPressed_ || leaving_) return;
    // Set before anything is started, because Back_Btn tests it and must give way from here on.
    startPressed_ = true;
    hide(find("BackBtn")); // the contest is on its way: no going back now
    playSound("Button_Sound");
    Object* intro = find("VsIntro");
    // LogoAnimation loads the next scene itself after its waits, hence the return. If the object
    // or its behaviour is missing, the code below loads the scene at once and the player is not
    // stuck.
    if (auto* p = intro ? intro->behaviour<ParticlesScript>() : nullptr) {
        p->VS_fun();
        p->LogoAnimation();
        return;
    }
    gm().Scene_Name = gm().ThemeName;
    loadScene(std::string(scenes::Loading));
}

Sequence Selection_Script::Back_Btn() {
    // A player who tapped the wrong mode goes back to the list; a second
    // press while the first one leaves, or a press after START, does nothing.
    if (leaving_ || startPressed_) co_return;
    // Set before the wait: a press on either control during those 0.2 s would otherwise start a
    // second scene change.
    leaving_ = true;
    playSound("Button_Sound");
    co_await wait(0.2);
    loadScene(std::string(scenes::Selection));
}

// Adds a line of text for a failed expectation and goes on, so one pass can report several
// problems.
void Selection_Script::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_selection_screen;
    if (!engine::textOf(child(GemsBar, 1))) problems.push_back("GemsBar: child 1 has no text");
    // opening() picks the emblem by comparing these names with ThemeName, so a missing one would
    // leave a flicker frame on show.
    for (int i = 1; i <= 5; ++i) {
        const std::string mode = "Mode" + std::to_string(i);
        bool found = false;
        for (Sprite s : ModeSprite) found = found || (s && s->name == mode);
        if (!found) problems.push_back("ModeSprite has no sprite \"" + mode + "\"");
    }
    engine::Scene* scene = object()->scene();
    auto needBlink = [&](const char* name) {
        Object* o = scene->find(name);
        // A blink that is already on would flicker before its turn, as opening() and
        // RandomChar_fun switch it on themselves.
        if (!engine::spriteOf(o) || !d::blinkOf(o)) problems.push_back(std::string("\"") + name + "\" needs a sprite renderer and a BlinkAnimation");
        else if (d::blinkOf(o)->enabled()) problems.push_back(std::string("\"") + name + "\": its BlinkAnimation must start switched off");
    };
    needBlink("ModeSelected");
    needBlink("NewRandomIcon");
    for (const char* icon : {"NewUserIcon", "NewRandomIcon"})
        if (!child(child(scene->find(icon), 0), 0)) problems.push_back(std::string("\"") + icon + "\" needs child 0 with its own child 0 (the bar)");
    Object* connecting = scene->find("Connecting");
    if (!engine::spriteOf(connecting) || !engine::spriteOf(child(connecting, 0)))
        problems.push_back("\"Connecting\" and its child 0 need sprite renderers");
    if (!engine::audioOf(scene->find("RandomSound"))) problems.push_back("no audio source \"RandomSound\"");
    if (!engine::buttonOf(scene->find("StartGame"))) problems.push_back("\"StartGame\" has no button");
}

// Like the draw above, it lets an icon flicker for a random time and stores the name of the sprite
// on show, then slides the panel to its local origin. Afterwards it also draws an icon number.
Sequence SelectionAnim_Script::RandomChar_fun() {
    namespace d = detail_selection_screen;
    co_await wait(0.4);

    d::switchOn(child(IconObject, 1));
    co_await wait(random().range(1.5f, 2.2f));

    prefs().setString(keys::RandomCharIcon, d::spriteName(child(IconObject, 1)));
    d::removeBlink(engine(), child(child(SelectionScene_Object, 2), 1));
    co_await wait(0.4);

    moveLocal(child(SelectionScene_Object, 2), {0, 0, 0}, 0.5f).ease(Ease::BackOut);
    co_await wait(0.55);

    RandomCharText_Fun();
}

// Repeats the draw until it differs from the stored number. With 5 stored, a 5 is thrown away and
// a 9 is accepted and stored, so the next call cannot give 9.
void SelectionAnim_Script::RandomCharText_Fun() {
    const int last = prefs().getInt(keys::RandomIcon);
    int draw = random().range(0, 17);
    while (draw == last) draw = random().range(0, 17);
    prefs().setInt(keys::RandomIcon, draw);
}

Sequence SelectionAnim_Script::StartSelection() {
    co_await wait(0.15);
    // Does nothing when child 3 or its animator is missing.
    if (auto* a = child(SelectionScene_Object, 3) ? child(SelectionScene_Object, 3)->animator() : nullptr) a->enabled = true;
}

// The strings are the names scenes bind to, so renaming a method must not change them. The needs
// list holds the object names this class looks up; extend it along with a new find or playSound.
void registerVersusScreen(engine::Registry& registry) {
    using T = Selection_Script;
    registry.type<T>("Selection_Script")
        .field("GemsBar", &T::GemsBar)
        .field("BarCanvas", &T::BarCanvas)
        .field("ModeSprite", &T::ModeSprite)
        .field("UserSilhouette", &T::UserSilhouette)
        .handler("RandomChar_fun", &T::RandomChar_fun)
        .handler("sbtn", &T::sbtn)
        .handler("Back_Btn", &T::Back_Btn)
        .needs({"ModeSelected", "NewUserIcon", "NewRandomIcon", "Connecting", "Vs", "RandomSound", "StartGame", "VsIntro", "Button_Sound", "BackBtn", "RivalRoster"})
        .check(&T::checkLayout);
}

// Has no needs list, because its methods reach their objects through the two fields and not by
// name.
void registerSelectionAnim_Script(engine::Registry& registry) {
    using T = SelectionAnim_Script;
    registry.type<T>("SelectionAnim_Script")
        .field("IconObject", &T::IconObject)
        .field("SelectionScene_Object", &T::SelectionScene_Object)
        .handler("RandomChar_fun", &T::RandomChar_fun)
        .handler("RandomCharText_Fun", &T::RandomCharText_Fun)
        .handler("StartSelection", &T::StartSelection);
}

} // namespace game
