#pragma once
#include <string>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The folder the avatar sprites are loaded from by resource path; "UserIcon"
/// holds a sprite name inside it.
inline constexpr std::string_view kAvatarFolder = "BGs_Folder/IconsAvatar/";

/// The profile screen: the avatar carousel (its rest writes "UserIcon"), the
/// name field, the music volume slider and the way back to the menu.
class ProfileScreen : public GameBehaviour {
public:
    Object* carousel = nullptr;      ///< the content carrying the SnapController
    Object* backwardButton = nullptr;
    Object* forwardButton = nullptr;
    Object* nameField = nullptr;     ///< carries the NameField
    Object* volumeKnob = nullptr;    ///< the "bg" knob carrying the DragSelection
    Object* volumeLabel = nullptr;   ///< text "Music 80%"

    void start() override;
    void update(float dt) override;

    /// Stores the name and goes back to the menu.
    Sequence Save();

    /// The sprite name of carousel character `index` ("" when it has none).
    std::string avatarName(int index) const;
    int volumePercent() const;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    void avatarRested(int index);
    void volumeMoved();
    void showVolume(int percent);
    engine::ScopedConnection rested_;
    engine::ScopedConnection moved_;
};

/// The menu's profile button: opens the profile, applies the stored music
/// volume, and on the very first start shows its offer bubble (child "Offer").
/// The menu's profile button: child 0 the first-start offer, child 1 the
/// player's stored portrait, child 2 her name.
class ProfileButton : public GameBehaviour {
public:
    void start() override;
    void showPlayer();
    Sequence Open();
    void checkLayout(std::vector<std::string>& problems) const;
};

inline constexpr int kDefaultMusicVolume = 60;
/// The music volume in percent: the stored one, else the music's own volume
/// (kDefaultMusicVolume without music).
int storedMusicVolume(engine::Engine& e);
/// Sets the music source's volume (0..100).
void applyMusicVolume(engine::Engine& e, int percent);
/// Applies the stored volume; without one the music keeps its own.
void applyStoredMusicVolume(engine::Engine& e);

void registerProfileScreen(engine::Registry& registry);
void registerProfileButton(engine::Registry& registry);

} // namespace game
