#pragma once
// The mixer behind the engine's AudioOut: synthesised clips on SDL_mixer
// channels, one channel per playing AudioSource.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine.hpp"
#include "platform/sounds.hpp"

struct Mix_Chunk;

namespace platform {

/// Mono samples in -1..1 of a named clip (see sounds.hpp) at `rate` Hz; empty
/// for an unknown name. Deterministic: the same name gives the same samples.
std::vector<float> synthesizeClip(std::string_view name, int rate);

/// Plays AudioSources through SDL_mixer. When no audio device can be opened
/// (no sound card, CI) it stays silent and every call does nothing.
class MixerAudio : public engine::AudioOut {
public:
    /// Opens the device and synthesises every clip; `enable = false` stays silent.
    explicit MixerAudio(bool enable = true);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// True when sound really plays.
    bool isOpen() const { return open_; }
    /// Why the device did not open (empty when open or disabled).
    const std::string& error() const { return error_; }

    void play(engine::Object& o, engine::AudioSource& src) override;
    void stop(engine::Object& o, engine::AudioSource& src) override;

    /// Once per frame after `engine.frame`: applies the listener's pause and
    /// volume and each source's volume and ignore-pause mark as they are now,
    /// and stops the sounds whose source is gone or stopped.
    void sync(engine::Engine& engine);

    /// Holds every sound still (`true`), whatever the listener says, and lets
    /// them go on where they were (`false`): the window's game stands still
    /// behind a full-screen advert, minimised or without focus.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    /// Starts the looping sources already marked playing (music started by a
    /// scene loaded before the mixer was attached).
    void adopt(engine::Engine& engine);

    /// The mixer channel playing a source, or -1.
    int channelOf(const engine::AudioSource& src) const;
    /// Seconds a change of music piece takes: the old piece fades out while
    /// the new one fades in, on the game's clock.
    static constexpr double kCrossFade = 1.2;
    /// Channels of pieces still fading out after their source changed piece.
    size_t fadingOut() const { return fading_.size(); }

    /// The clip a source's name resolves to (unknown names give the click).
    static std::string_view resolveClip(std::string_view name);
    /// The chunk of a clip name after resolving, or nullptr when silent.
    Mix_Chunk* chunkOf(std::string_view name) const;

private:
    struct Voice {
        int channel = -1;
        bool loop = false;
        bool ignorePause = false;
        bool paused = false; ///< held by the listener's pause
        float volume = 1;
        std::string_view clip;  ///< the resolved clip it plays
        double fadeStart = -1;  ///< game time its fade-in began (-1: none)
    };
    /// A piece on its way out: its channel fades to silence, then halts.
    struct Fading {
        int channel = -1;
        const engine::AudioSource* source = nullptr;
        double start = 0;
        float volume = 1; ///< the voice's volume when the fade began
    };
    void applyVolume(const Voice& v) const;
    /// Fades from the piece a looping voice plays to the one its source names now.
    void crossFade(const engine::AudioSource& src, Voice& v);
    void stepFades();
    void haltFading(const engine::AudioSource* src);

    bool open_ = false;
    bool audioInit_ = false;
    std::string error_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    bool suspended_ = false;
    double now_ = 0; ///< the game time of the last sync
    std::vector<Fading> fading_;
    std::vector<std::vector<short>> pcm_; ///< sample storage the chunks point into
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
};

} // namespace platform
