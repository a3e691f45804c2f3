#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Applies the stored audio settings: "SoundState" pauses or resumes every
/// sound but the music, "MusicState" stops or plays the music.
class SoundsOnOff_Script : public GameBehaviour {
public:
    void Call_fun() {
        Sounds_fun();
        Music_fun();
    }
    void Sounds_fun();
    void Music_fun();

private:
    /// The background music: "BG_Sound1" if active, else "BG_Sound2" (looked up now).
    Object* musicObject() const;
};

/// Starts the background music and keeps its object across scene loads; a
/// second copy (the menu loaded again) removes itself so that one music plays.
class BgSoundScript : public GameBehaviour {
public:
    void start() override;
};

/// The menu's sound and music switches: each press stores "on" or "off",
/// shows the matching icon and applies the settings through `Settings`.
class AudioSwitches : public GameBehaviour {
public:
    Object* SoundButton = nullptr; ///< its image shows SoundOn / SoundOff
    Object* MusicButton = nullptr; ///< its image shows MusicOn / MusicOff
    Object* Settings = nullptr;    ///< carries the SoundsOnOff_Script that applies them
    Sprite SoundOn = nullptr;
    Sprite SoundOff = nullptr;
    Sprite MusicOn = nullptr;
    Sprite MusicOff = nullptr;

    /// Shows the stored settings and applies them.
    void start() override;
    void ToggleSound();
    void ToggleMusic();

    void checkLayout(std::vector<std::string>& problems) const;

private:
    void toggle(std::string_view key);
    void refreshIcons();
    void apply();
};

void registerSoundsOnOff_Script(engine::Registry& registry);
void registerBgSoundScript(engine::Registry& registry);
void registerAudioSwitches(engine::Registry& registry);

} // namespace game
