#pragma once
#include <string>
#include <string_view>
#include <vector>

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

/// The three pieces of the background music.
enum class MusicPiece { Menu, Stage, Judging };

/// Starts the background music and keeps its object across scene loads; a
/// second copy (the menu loaded again) removes itself so that one music plays.
/// It also picks the piece: each scene plays the menu's piece unless it is
/// listed under the stage's or the judging's, and the stage turns to the
/// judging's piece when a look is submitted. Changing the piece only changes
/// the clip of the one music source, so the music settings govern them all.
class BgSoundScript : public GameBehaviour {
public:
    std::string MenuPiece = "music";
    std::string StagePiece = "music_stage";
    std::string JudgingPiece = "music_judging";
    std::vector<std::string> StageScenes;   ///< scenes that play StagePiece
    std::vector<std::string> JudgingScenes; ///< scenes that play JudgingPiece

    void start() override;
    void update(float dt) override;
    /// Plays `piece` from now on (the mixer cross-fades to it).
    void choose(MusicPiece piece);
    /// The piece a scene plays when it starts.
    MusicPiece pieceOf(std::string_view scene) const;

private:
    std::string scene_; ///< the scene whose piece was chosen last
};

/// Turns the kept background music to `piece`; nothing without one.
void chooseMusic(engine::Engine& e, MusicPiece piece);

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
