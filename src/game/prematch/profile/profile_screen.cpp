/*
 * Lets the player pick a portrait, a name and a music volume, and shows the choices again on the
 * menu's button; the two classes exchange them through the stored preferences.
 * ProfileScreen::start turns stored values into a carousel index and a knob position, after which
 * the carousel's rest signal and the knob's move signal write changes back as they happen. Save
 * confirms the name, stores the portrait on show and leaves for the menu, where
 * ProfileButton::start reads the same keys. The volume functions serve both classes and treat a
 * missing volume key as a state of its own.
 */
#include "game/prematch/profile/profile_screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/results/result_final_scene.hpp"
#include "game/prematch/carousel/snap_controller.hpp"
#include "game/prematch/profile/name_field.hpp"
#include "game/presentation/drag_selection.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_profile_screen {
// Tries the three names in order and takes the first object that has an audio source itself or on
// a direct child; deeper descendants are not searched. Null when nothing matches, which callers
// must expect.
Object* musicSource(engine::Engine& e) {
    for (std::string_view name : {"BG_Sound1", "BG_Sound2", "BG_Sound"}) {
        Object* o = e.find(name);
        if (engine::audioOf(o)) return o;
        for (Object* c : o ? o->children() : std::vector<Object*>{})
            if (engine::audioOf(c)) return c;
    }
    return nullptr;
}
} // namespace detail_profile_screen

int storedMusicVolume(engine::Engine& e) {
    if (!e.prefs().hasKey(keys::MusicVolume)) {
        // Never set: the music plays at the volume its scene gives it.
        auto* a = engine::audioOf(detail_profile_screen::musicSource(e));
        // Rounds to the nearest percent, so a source at 0.456 reads as 46.
        return a ? int(std::lround(std::clamp(a->volume, 0.f, 1.f) * 100)) : kDefaultMusicVolume;
    }
    return std::clamp(int(e.prefs().getInt(keys::MusicVolume)), 0, 100);
}

void applyStoredMusicVolume(engine::Engine& e) {
    // Without this return the fallback of storedMusicVolume would be written back rounded, moving
    // a source from 0.456 to 0.46.
    if (!e.prefs().hasKey(keys::MusicVolume)) return;
    applyMusicVolume(e, storedMusicVolume(e));
}

// The percent is used as given; both callers in this file pass a value already held within 0 to
// 100.
void applyMusicVolume(engine::Engine& e, int percent) {
    if (auto* a = engine::audioOf(detail_profile_screen::musicSource(e))) a->volume = float(percent) / 100.f;
}

void ProfileScreen::start() {
    gm().Scene_Name = std::string(scenes::Profile);
    auto* snap = carousel ? carousel->behaviour<SnapController>() : nullptr;
    if (snap) {
        const std::string stored = prefs().getString(keys::UserIcon);
        bool found = false;
        for (int i = 0; i < snap->count() && !found; ++i)
            if (!stored.empty() && avatarName(i) == stored) {
                snap->jumpTo(i);
                found = true;
            }
        // A stored portrait that is none of these opens on the first one, as
        // nothing stored does; nothing is written until the player acts.
        if (!found) snap->jumpTo(0);
        // Connected after the jumps above, so a rest announced during a jump does not reach
        // avatarRested and cannot store a portrait or play its sound.
        rested_ = snap->restedOn.connect([this](int index) { avatarRested(index); });
    }
    if (auto* drag = volumeKnob ? volumeKnob->behaviour<DragSelection>() : nullptr)
        moved_ = drag->ActionMoveEvent.connect([this] { volumeMoved(); });
    const int percent = storedMusicVolume(engine());
    if (volumeKnob) {
        // Maps 0 to 100 percent onto -kRailHalf to +kRailHalf: 50 gives 0, and 60 gives 0.2 *
        // kRailHalf.
        const float x = float(percent) / 100.f * 2 * DragSelection::kRailHalf - DragSelection::kRailHalf;
        volumeKnob->setLocalPosition({x, DragSelection::kRailY, 0});
    }
    showVolume(percent);
}

void ProfileScreen::update(float) {
    auto* snap = carousel ? carousel->behaviour<SnapController>() : nullptr;
    if (!snap) return;
    // Polled each frame, so the step buttons follow the carousel however it was moved. With five
    // portraits, index 0 turns the backward button off and index 4 the forward one; an empty
    // carousel turns off both.
    const int cc = snap->currentCharacter;
    if (cc <= 0) snap->SetButtonInactive(backwardButton);
    else snap->SetButtonActive(backwardButton);
    if (cc >= snap->count() - 1) snap->SetButtonInactive(forwardButton);
    else snap->SetButtonActive(forwardButton);
}

std::string ProfileScreen::avatarName(int index) const {
    Object* c = child(carousel, size_t(std::max(0, index)));
    if (auto* img = engine::imageOf(c); img && img->sprite) return img->sprite->name;
    // The character's own image wins; one without an image or sprite falls back to the image on
    // its first child. A negative index is read as 0.
    if (auto* img = engine::imageOf(child(c, 0)); img && img->sprite) return img->sprite->name;
    return {};
}

void ProfileScreen::avatarRested(int index) {
    const std::string name = avatarName(index);
    // Coming to rest on the portrait already stored writes nothing and stays silent, so the sound
    // marks a real change.
    if (name.empty() || name == prefs().getString(keys::UserIcon)) return;
    prefs().setString(keys::UserIcon, name);
    playSound("Avatar_Sound");
}

int ProfileScreen::volumePercent() const {
    if (!volumeKnob) return storedMusicVolume(engine());
    const float v = std::clamp(DragSelection::railValue(volumeKnob->localPosition().x), 0.f, 1.f);
    return int(std::lround(v * 100));
}

void ProfileScreen::volumeMoved() {
    // The move is announced before the rail holds the knob: clamp the value.
    const int percent = volumePercent();
    // Stored on every move rather than in Save, so a volume change is kept however the screen is
    // left.
    prefs().setInt(keys::MusicVolume, percent);
    applyMusicVolume(engine(), percent);
    showVolume(percent);
}

void ProfileScreen::showVolume(int percent) { setText(volumeLabel, "Music " + std::to_string(percent) + "%"); }

Sequence ProfileScreen::Save() {
    playSound("Button_Sound");
    if (auto* field = nameField ? nameField->behaviour<NameField>() : nullptr) field->Confirm();
    // Saving keeps the portrait on show, also the first one that never had to move.
    if (auto* snap = carousel ? carousel->behaviour<SnapController>() : nullptr) {
        // Uses the carousel's current index instead of waiting for a rest signal. An empty name is
        // not stored, so a character without a sprite leaves the earlier choice intact.
        const std::string name = avatarName(snap->currentCharacter);
        if (!name.empty() && name != prefs().getString(keys::UserIcon)) prefs().setString(keys::UserIcon, name);
    }
    // Name and portrait are stored before this pause, so the menu finds them when it loads.
    co_await wait(0.2);
    loadScene(std::string(scenes::MainMenu));
}

void ProfileScreen::checkLayout(std::vector<std::string>& problems) const {
    auto* snap = carousel ? carousel->behaviour<SnapController>() : nullptr;
    // The per-character check runs only when the controller exists; a character passes when
    // avatarName finds a sprite by either of its two routes.
    if (!snap) problems.push_back("carousel carries no SnapController");
    else
        for (int i = 0; i < int(carousel->childCount()); ++i)
            if (avatarName(i).empty()) problems.push_back("carousel character " + std::to_string(i) + " has no avatar image");
    if (!engine::buttonOf(backwardButton) || !engine::buttonOf(forwardButton)) problems.push_back("a step button has no button");
    if (!nameField || !nameField->behaviour<NameField>()) problems.push_back("nameField carries no NameField");
    if (!volumeKnob || !volumeKnob->behaviour<DragSelection>() || volumeKnob->name() != "bg")
        problems.push_back("volumeKnob is not a \"bg\" DragSelection");
}

void ProfileButton::start() {
    applyStoredMusicVolume(engine());
    showPlayer();
    Object* offer = child(object(), 0);
    if (prefs().hasKey(keys::ProfileOffered)) {
        hide(offer);
        return;
    }
    // The key is written as the offer is shown, not when it is answered, so later starts take the
    // branch above even if the player ignored it.
    prefs().setInt(keys::ProfileOffered, 1);
    show(offer);
}

void ProfileButton::showPlayer() {
    // The stored portrait over the button's own icon, the name under it.
    const std::string portrait = prefs().getString(keys::UserIcon);
    Sprite s = portrait.empty() ? nullptr : engine().resources().loadByPath("BGs_Folder/IconsAvatar/" + portrait);
    Object* shown = child(object(), 1);
    if (auto* im = engine::imageOf(shown); im && s) im->sprite = s;
    // With no stored portrait, or one that yields no sprite, the portrait object is switched off
    // and the button's own icon stays visible.
    engine::setActive(shown, s != nullptr);
    setText(child(object(), 2), ResultFinal_Scene::shortName(prefs().getString(keys::InputName)));
}

Sequence ProfileButton::Open() {
    playSound("Button_Sound");
    co_await wait(0.2);
    loadScene(std::string(scenes::Profile));
}

void ProfileButton::checkLayout(std::vector<std::string>& problems) const {
    if (!engine::buttonOf(object())) problems.push_back("the profile button has no button");
    if (!child(object(), 0)) problems.push_back("the profile button has no offer bubble (child 0)");
    if (!engine::imageOf(child(object(), 1))) problems.push_back("the profile button has no portrait image (child 1)");
    if (!engine::textOf(child(object(), 2))) problems.push_back("the profile button has no name text (child 2)");
}

void registerProfileScreen(engine::Registry& registry) {
    using T = ProfileScreen;
    registry.type<T>("ProfileScreen")
        .field("carousel", &T::carousel)
        .field("backwardButton", &T::backwardButton)
        .field("forwardButton", &T::forwardButton)
        .field("nameField", &T::nameField)
        .field("volumeKnob", &T::volumeKnob)
        .field("volumeLabel", &T::volumeLabel)
        .handler("Save", &T::Save)
        .needs({"Button_Sound", "Avatar_Sound"})
        .check(&T::checkLayout);
}

void registerProfileButton(engine::Registry& registry) {
    using T = ProfileButton;
    registry.type<T>("ProfileButton").handler("Open", &T::Open).needs({"Button_Sound"}).check(&T::checkLayout);
}

} // namespace game
