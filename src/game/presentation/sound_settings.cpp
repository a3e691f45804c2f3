/*
 * Links the audio switches, the stored settings and the one background music source. A switch
 * press writes a preference, redraws the icons and has SoundsOnOff_Script read the preferences
 * back and act on the engine: sound goes through the listener's pause flag, music through starting
 * and stopping its source. BgSoundScript keeps the source across scenes and picks its clip by
 * scene name, while chooseMusic changes the piece in between.
 */
#include "game/presentation/sound_settings.hpp"

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace game {

namespace detail_sound_settings {
/// The object that holds the music's audio source: the object itself, else its
/// first child with one ("BG_Sound" carries the script, "BG_Sound1" the music).
Object* musicHolder(Object* o) {
    // Null goes in and comes out as null, so a failed lookup can be passed straight in. The search
    // below goes one level deep and takes the first match.
    if (!o || engine::audioOf(o)) return o;
    for (Object* c : o->children())
        if (engine::audioOf(c)) return c;
    return nullptr;
}
} // namespace detail_sound_settings

Object* SoundsOnOff_Script::musicObject() const { return findFirst({"BG_Sound1", "BG_Sound2"}); }

void SoundsOnOff_Script::Sounds_fun() {
    const std::string state = prefs().getString(keys::SoundState);
    if (state == "off") {
        // The listener is paused before the music is looked up, so the sounds stop even when no
        // music object is found. The flag set on the music's source exempts it from that pause.
        engine().listener.paused = true;
        Object* music = musicObject();
        if (!music) return;
        if (auto* a = engine::audioOf(music)) a->ignoreListenerPause = true;
        log("sound off");
    } else if (state == "on") {
        engine().listener.paused = false;
        if (auto* a = engine::audioOf(musicObject())) a->ignoreListenerPause = true;
        log("sound on");
    }
}

void SoundsOnOff_Script::Music_fun() {
    const std::string state = prefs().getString(keys::MusicState);
    // A missing or unknown value leaves the music as it is.
    if (state != "off" && state != "on") return;
    Object* music = musicObject();
    auto* a = engine::audioOf(music);
    if (!a) return;
    // Testing the playing flag lets this run repeatedly: "on" applied to music that already plays
    // does not start it again.
    if (state == "off" && a->playing) {
        engine().stopAudio(music);
        log("Music off");
    } else if (state == "on" && !a->playing) {
        engine().playAudio(music);
        log("Music on");
    }
}

void BgSoundScript::start() {
    // The menu loaded again brings a second copy: the first one keeps playing.
    if (const auto* kept = engine().persistentScene().named("BG_Sound"))
        for (Object* o : *kept)
            if (o != object() && !o->destroyed()) {
                engine().destroy(object());
                return;
            }
    engine().dontDestroyOnLoad(object());
    // Noting the name now keeps the first update from choosing again, since it acts only on a
    // different name.
    scene_ = engine().scene() ? engine().scene()->name() : std::string();
    // The clip is chosen before playAudio below, so the music starts with this scene's piece.
    choose(pieceOf(scene_));
    Object* music = detail_sound_settings::musicHolder(find("BG_Sound"));
    if (auto* a = engine::audioOf(music); a && !a->playing) engine().playAudio(music);
}

void BgSoundScript::update(float) {
    engine::Scene* s = engine().scene();
    // Only a new scene name leads to a choice, so a piece set through chooseMusic holds until the
    // name changes; loading a scene of the same name does not reset it.
    if (!s || s->name() == scene_) return;
    scene_ = s->name();
    choose(pieceOf(scene_));
}

MusicPiece BgSoundScript::pieceOf(std::string_view scene) const {
    // The stage list is searched first: a scene in both lists plays the stage's piece, and one in
    // neither falls through to the menu's.
    for (const std::string& s : StageScenes)
        if (s == scene) return MusicPiece::Stage;
    for (const std::string& s : JudgingScenes)
        if (s == scene) return MusicPiece::Judging;
    return MusicPiece::Menu;
}

void BgSoundScript::choose(MusicPiece piece) {
    const std::string& clip = piece == MusicPiece::Stage ? StagePiece : piece == MusicPiece::Judging ? JudgingPiece : MenuPiece;
    auto* a = engine::audioOf(detail_sound_settings::musicHolder(object()));
    // An empty clip name means no change, so the current piece stays. A clip that is already set
    // is not assigned or logged again.
    if (!a || clip.empty() || a->clip == clip) return;
    a->clip = clip;
    log("music: " + clip);
}

void chooseMusic(engine::Engine& e, MusicPiece piece) {
    // The first live kept object that carries the script takes the piece; the search ends there.
    if (const auto* kept = e.persistentScene().named("BG_Sound"))
        for (Object* o : *kept)
            if (auto* b = !o->destroyed() ? o->behaviour<BgSoundScript>() : nullptr) {
                b->choose(piece);
                return;
            }
}

void AudioSwitches::start() {
    refreshIcons();
    apply();
}

void AudioSwitches::ToggleSound() { toggle(keys::SoundState); }
void AudioSwitches::ToggleMusic() { toggle(keys::MusicState); }

void AudioSwitches::toggle(std::string_view key) {
    playSound("Button_Sound");
    // Missing or any other value counts as on: the press turns it off.
    prefs().setString(key, prefs().getString(key) == "off" ? "on" : "off");
    // Both calls read the preferences back, so the new value has to be stored before them.
    refreshIcons();
    apply();
}

void AudioSwitches::refreshIcons() {
    if (auto* img = engine::imageOf(SoundButton))
        img->sprite = prefs().getString(keys::SoundState) == "off" ? SoundOff : SoundOn;
    if (auto* img = engine::imageOf(MusicButton))
        img->sprite = prefs().getString(keys::MusicState) == "off" ? MusicOff : MusicOn;
}

void AudioSwitches::apply() {
    // With no Settings object the choice is still stored and shown, but not applied from here.
    if (auto* s = Settings ? Settings->behaviour<SoundsOnOff_Script>() : nullptr) s->Call_fun();
}

// Reports the references that refreshIcons and apply would otherwise pass over in silence.
void AudioSwitches::checkLayout(std::vector<std::string>& problems) const {
    if (!engine::imageOf(SoundButton)) problems.push_back("SoundButton has no image");
    if (!engine::imageOf(MusicButton)) problems.push_back("MusicButton has no image");
    if (!Settings || !Settings->behaviour<SoundsOnOff_Script>()) problems.push_back("Settings carries no SoundsOnOff_Script");
    if (!SoundOn || !SoundOff || !MusicOn || !MusicOff) problems.push_back("an icon sprite is not set");
}

void registerSoundsOnOff_Script(engine::Registry& registry) {
    using T = SoundsOnOff_Script;
    // The two names are those musicObject looks for; keep both places in step.
    registry.type<T>("SoundsOnOff_Script")
        .handler("Call_fun", &T::Call_fun)
        .handler("Sounds_fun", &T::Sounds_fun)
        .handler("Music_fun", &T::Music_fun)
        .needsOneOf({"BG_Sound1", "BG_Sound2"});
}

void registerBgSoundScript(engine::Registry& registry) {
    using T = BgSoundScript;
    // "BG_Sound" is the name that start and chooseMusic search by.
    registry.type<T>("BgSoundScript")
        .field("MenuPiece", &T::MenuPiece)
        .field("StagePiece", &T::StagePiece)
        .field("JudgingPiece", &T::JudgingPiece)
        .field("StageScenes", &T::StageScenes)
        .field("JudgingScenes", &T::JudgingScenes)
        .needs({"BG_Sound"});
}

void registerAudioSwitches(engine::Registry& registry) {
    using T = AudioSwitches;
    // "Button_Sound" is the sound toggle plays on each press.
    registry.type<T>("AudioSwitches")
        .field("SoundButton", &T::SoundButton)
        .field("MusicButton", &T::MusicButton)
        .field("Settings", &T::Settings)
        .field("SoundOn", &T::SoundOn)
        .field("SoundOff", &T::SoundOff)
        .field("MusicOn", &T::MusicOn)
        .field("MusicOff", &T::MusicOff)
        .handler("ToggleSound", &T::ToggleSound)
        .handler("ToggleMusic", &T::ToggleMusic)
        .needs({"Button_Sound"})
        .check(&T::checkLayout);
}

} // namespace game
