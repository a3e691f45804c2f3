/*
 * Builds sound effects as lists of samples and plays them, with the composed music, on SDL_mixer
 * channels on behalf of the engine's audio sources. The constructor renders the clips once into
 * 16-bit stereo storage, and chunks then point into it for the mixer's lifetime. `play` ties a
 * source to a channel through a `Voice`. `sync`, run after the engine's frame, brings those voices
 * into line with the sources and the listener, and drops the ones that ended. A looping source
 * that changes clip holds two channels for a while, the old one in `fading_`, so stopping it has
 * to clear both.
 */
#include "platform/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <future>
#include <unordered_set>

#include "platform/music.hpp"

namespace platform {

namespace detail_audio {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

/// Small deterministic noise source (xorshift).
struct Noise {
    // The state must not be zero, since xorshift would then give zero for ever. The fixed seed
    // makes a clip's noise the same on every run.
    uint32_t s = 0x9e3779b9u;
    float next() {
        s ^= s << 13; s ^= s >> 17; s ^= s << 5;
        // The top 24 bits fit a float exactly: 0 gives -1, 2^23 gives 0, and the largest value
        // falls just short of 1.
        return float(s >> 8) / float(1u << 23) - 1.f;
    }
};

// Equal temperament with A4 as note 69: twelve notes up doubles the pitch, so 81 gives 880 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

/// Attack then exponential decay.
double env(double t, double attack, double decay) {
    // The peak of 1 comes at `t == attack`; `decay` seconds later about 0.37 is left.
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double triangle(double phase) { // phase in cycles
    // Phase 0 gives the peak 1, 0.25 gives 0 and 0.5 gives -1. A note therefore starts at full
    // height and relies on its envelope to rise from silence.
    const double f = phase - std::floor(phase);
    return 4.0 * std::fabs(f - 0.5) - 1.0;
}

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

/// A short fade at both ends so one-shots never click.
void fadeEdges(std::vector<float>& s, int rate) {
    // Two milliseconds, 88 samples at 44100 Hz, but never over half the clip, so that the two
    // fades do not overlap. The outermost samples become exactly 0.
    const size_t n = std::min(s.size() / 2, size_t(rate / 500));
    for (size_t i = 0; i < n; ++i) {
        const float k = float(i) / float(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

std::vector<float> buffer(double seconds, int rate) { return std::vector<float>(size_t(seconds * rate), 0.f); }

/// A plucked or bell-like tone added into `out` at `start` seconds; with
/// `wrap`, samples past the end continue at the beginning (seamless loops).
void addTone(std::vector<float>& out, int rate, double start, double hz, double length, double amp, double attack,
             double decay, double brightness, bool wrap) {
    const size_t n = size_t(length * rate);
    const size_t s0 = size_t(start * rate);
    // A rotating phasor gives sin and cos of the phase without calling sin().
    const double step = 2 * kPi * hz / rate;
    // Turning the pair (`c1`, `s1`) by this fixed angle once per sample steps the sine along with
    // four multiplications.
    const double cs = std::cos(step), sn = std::sin(step);
    double c1 = 1, s1 = 0;
    const double fall = std::exp(-1.0 / (decay * rate));
    double e = 1; // the decay part of the envelope
    const size_t attackN = std::max<size_t>(1, size_t(attack * rate));
    for (size_t i = 0; i < n; ++i) {
        size_t k = s0 + i;
        if (k >= out.size()) {
            if (!wrap) break;
            k %= out.size();
        }
        const double t = double(i) / rate;
        // The second and third harmonics come from the same pair: sin 2x = 2 sin x cos x, and sin
        // 3x = sin x (3 - 4 sin² x). A `brightness` of 0 leaves a pure sine.
        const double v = s1 + brightness * 0.5 * (2 * s1 * c1) + brightness * 0.25 * s1 * (3 - 4 * s1 * s1);
        double a;
        // `e` starts to fall only once the attack is over, so the tone reaches full height before
        // it decays.
        if (i < attackN) a = double(i) / double(attackN);
        else { a = e; e *= fall; }
        // release the last 30 ms so long tails end softly
        const double rel = std::min(1.0, (length - t) / 0.03);
        out[k] += float(amp * v * a * rel);
        // Both new values need the old `c1`, so the new cosine waits in `nc` until `s1` is done.
        const double nc = c1 * cs - s1 * sn;
        s1 = s1 * cs + c1 * sn;
        c1 = nc;
    }
}

// The noise dies within a few milliseconds and gives the hard edge; the sine rings slightly
// longer. By 50 ms it has fallen to about 0.0002, so the end needs no fade.
std::vector<float> click(int rate) {
    auto s = buffer(0.05, rate);
    Noise nz;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        s[i] = float(std::sin(2 * kPi * 1800 * t) * std::exp(-t / 0.006) + 0.35 * nz.next() * std::exp(-t / 0.002));
    }
    normalize(s, 0.5f);
    return s;
}

std::vector<float> pop(int rate) {
    auto s = buffer(0.16, rate);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double hz = 300 + 700 * std::exp(-t / 0.025);
        // The pitch slides from 1000 Hz towards 300 Hz, so the phase is summed sample by sample.
        // Multiplying the current pitch by `t` would give a different, wrongly bent slide.
        phase += 2 * kPi * hz / rate;
        s[i] = float(std::sin(phase) * env(t, 0.003, 0.04));
    }
    normalize(s, 0.6f);
    return s;
}

std::vector<float> whoosh(int rate) {
    const double len = 0.45;
    auto s = buffer(len, rate);
    Noise nz;
    double low = 0, band = 0; // state-variable band-pass
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate, u = t / len;
        // The band sweeps from 400 Hz up to 2600 Hz at mid-clip and back down.
        const double centre = 400 + 2200 * std::sin(kPi * u);
        const double f = 2 * std::sin(kPi * centre / rate);
        const double q = 0.6;
        const double high = nz.next() - low - q * band;
        // The order matters: `low` takes in the band value just updated, as this form of filter
        // needs to stay stable over the sweep.
        band += f * high;
        low += f * band;
        // The squared sine is 0 at the start and nearly 0 at the end, so this clip goes without
        // `fadeEdges`.
        const double a = std::pow(std::sin(kPi * u), 2);
        s[i] = float(band * a);
    }
    normalize(s, 0.45f);
    return s;
}

std::vector<float> sparkle(int rate) {
    auto s = buffer(0.7, rate);
    const int notes[] = {96, 100, 103, 98, 105, 101, 108};
    // The last tone starts at 0.36 s and ends at 0.64 s, inside the 0.7 s buffer, so nothing is
    // cut off. Loudness drops from 0.3 to about 0.16 over the run.
    for (int i = 0; i < 7; ++i)
        addTone(s, rate, 0.06 * i, noteHz(notes[i]), 0.28, 0.3 * (1 - i * 0.08), 0.002, 0.07, 0.3, false);
    normalize(s, 0.4f);
    fadeEdges(s, rate);
    return s;
}

std::vector<float> coin(int rate) {
    auto s = buffer(0.4, rate);
    auto square = [](double ph) { return std::sin(ph) + std::sin(3 * ph) / 3 + std::sin(5 * ph) / 5; };
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double hz = t < 0.07 ? noteHz(83) : noteHz(88); // B5 then E6
        // Time within the current note, so that the second note gets an attack of its own: at 0.1
        // s, `tn` is 0.03.
        const double tn = t < 0.07 ? t : t - 0.07;
        s[i] = float(square(2 * kPi * hz * t) * env(tn, 0.002, t < 0.07 ? 0.2 : 0.11));
    }
    normalize(s, 0.35f);
    fadeEdges(s, rate);
    return s;
}

std::vector<float> fanfare(int rate) {
    auto s = buffer(1.6, rate);
    auto brass = [&](double start, int midi, double length, double amp) {
        const double hz = noteHz(midi);
        double phase = 0;
        for (size_t i = size_t(start * rate); i < s.size() && i < size_t((start + length) * rate); ++i) {
            const double t = double(i) / rate - start;
            // Vibrato of 0.4% at 5.5 Hz that takes 0.3 s to reach full depth, so it is heard
            // mainly on the held chord.
            const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
            phase += 2 * kPi * hz * vib / rate;
            // harmonics 1..6 by the sine recurrence sin((h+1)x) = 2 cos x sin(hx) - sin((h-1)x)
            const double sx = std::sin(phase), cx2 = 2 * std::cos(phase);
            // Starts the recurrence at sin 0 and sin x; the first pass then yields 2 cos x sin x,
            // which is sin 2x.
            double prev = 0, cur = sx, v = 0;
            for (int h = 1; h <= 6; ++h) {
                v += cur / (h * 1.3);
                const double next = cx2 * cur - prev;
                prev = cur;
                cur = next;
            }
            // A 25 ms rise, a 120 ms release and an accent that settles at three quarters. In the
            // 0.14 s notes the release begins at 0.02 s, before the rise is complete, which keeps
            // them short and detached.
            const double a = std::min(1.0, t / 0.025) * std::min(1.0, (length - t) / 0.12) * (0.75 + 0.25 * std::exp(-t / 0.2));
            s[i] += float(amp * v * a);
        }
    };
    brass(0.00, 67, 0.14, 0.5);  // G4
    brass(0.15, 72, 0.14, 0.5);  // C5
    brass(0.30, 76, 0.14, 0.5);  // E5
    brass(0.45, 79, 1.10, 0.55); // G5 held
    brass(0.45, 76, 1.10, 0.3);  // over a C major chord
    brass(0.45, 72, 1.10, 0.3);
    brass(0.45, 60, 1.10, 0.3);
    normalize(s, 0.55f);
    return s;
}

std::vector<float> tick(int rate) {
    auto s = buffer(0.09, rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        s[i] = float((std::sin(2 * kPi * 1250 * t) + 0.4 * std::sin(2 * kPi * 2630 * t)) * env(t, 0.001, 0.015));
    }
    normalize(s, 0.5f);
    fadeEdges(s, rate);
    return s;
}

std::vector<float> select(int rate) {
    auto s = buffer(0.2, rate);
    auto note = [&](double start, int midi) {
        const double hz = noteHz(midi);
        // Each note runs to the end of the buffer and is added in, so the second enters over the
        // tail of the first.
        for (size_t i = size_t(start * rate); i < s.size(); ++i) {
            const double t = double(i) / rate - start;
            s[i] += float(triangle(hz * t) * env(t, 0.003, 0.04));
        }
    };
    note(0.0, 76);  // E5
    note(0.07, 81); // A5
    normalize(s, 0.4f);
    fadeEdges(s, rate);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // `tolower` is undefined for negative values, which a plain `char` can hold, hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace detail_audio

// Names must match exactly here; ignoring case and falling back to the click is `resolveClip`'s
// work.
std::vector<float> synthesizeClip(std::string_view name, int rate) {
    namespace d = detail_audio;
    if (name == sounds::kClick) return d::click(rate);
    if (name == sounds::kPop) return d::pop(rate);
    if (name == sounds::kWhoosh) return d::whoosh(rate);
    if (name == sounds::kSparkle) return d::sparkle(rate);
    if (name == sounds::kCoin) return d::coin(rate);
    if (name == sounds::kFanfare) return d::fanfare(rate);
    if (name == sounds::kTick) return d::tick(rate);
    if (name == sounds::kSelect) return d::select(rate);
    if (isMusic(name)) return composeMusic(name, rate);
    return {};
}

// Returns the table's own entry and not a view of the argument, so a `Voice` can keep it after the
// source's string changes.
std::string_view MixerAudio::resolveClip(std::string_view name) {
    const std::string l = detail_audio::lower(name);
    for (std::string_view n : kSoundNames)
        if (n == l) return n;
    return sounds::kClick;
}

MixerAudio::MixerAudio(bool enable) {
    if (!enable) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // Set before the device is opened, so that the destructor gives the subsystem back even when
    // opening fails.
    audioInit_ = true;
    // With no format changes allowed, the mixer keeps to 16-bit stereo at `kRate`. The raw chunks
    // below depend on that, as they are loaded without conversion.
    if (Mix_OpenAudioDevice(detail_audio::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error_ = Mix_GetError();
        return;
    }
    open_ = true;
    Mix_AllocateChannels(32);
    // The music pieces are long: they are composed side by side while the
    // effects are made (where there are threads: a browser page without
    // them composes each when it comes).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr std::launch kCompose = std::launch::deferred;
#else
    constexpr std::launch kCompose = std::launch::async;
#endif
    std::unordered_map<std::string_view, std::future<std::vector<float>>> music;
    for (std::string_view name : kMusicNames)
        music[name] = std::async(kCompose, [name] { return composeMusic(name, detail_audio::kRate); });
    for (std::string_view name : kSoundNames) {
        const std::vector<float> mono = isMusic(name) ? music[name].get() : synthesizeClip(name, detail_audio::kRate);
        std::vector<short> pcm(mono.size() * 2);
        for (size_t i = 0; i < mono.size(); ++i) {
            // Clamping comes first because a sample beyond 1 would overflow the 16-bit range. A
            // sample of 0.5 becomes 16384.
            const short v = short(std::lround(std::clamp(mono[i], -1.f, 1.f) * 32767.f));
            pcm[2 * i] = pcm[2 * i + 1] = v;
        }
        Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), Uint32(pcm.size() * sizeof(short)));
        // The chunk points at these samples without owning them. Moving the vector hands over its
        // heap block, so the pointer stays good, also when `pcm_` grows.
        pcm_.push_back(std::move(pcm));
        if (c) chunks_[std::string(name)] = c;
    }
}

MixerAudio::~MixerAudio() {
    if (open_) {
        // Channels stop before their chunks are freed, and chunks go before the device closes. The
        // samples in `pcm_` outlive them all, as members are destroyed after this body.
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkOf(std::string_view name) const {
    auto it = chunks_.find(std::string(resolveClip(name)));
    return it == chunks_.end() ? nullptr : it->second;
}

void MixerAudio::applyVolume(const Voice& v) const {
    float k = std::clamp(v.volume, 0.f, 1.f) * std::clamp(listenerVolume_, 0.f, 1.f);
    // Example: volume 0.5, listener 0.8 and 0.6 s into the 1.2 s fade give 0.2, which is 26 of the
    // mixer's 128 steps.
    if (v.fadeStart >= 0) k *= float(std::clamp((now_ - v.fadeStart) / kCrossFade, 0.0, 1.0));
    Mix_Volume(v.channel, int(std::lround(k * MIX_MAX_VOLUME)));
}

void MixerAudio::play(engine::Object&, engine::AudioSource& src) {
    if (!open_) return;
    Mix_Chunk* c = chunkOf(src.clip);
    if (!c) return;
    if (auto it = voices_.find(&src); it != voices_.end()) { // restart from the beginning
        if (Mix_GetChunk(it->second.channel) == c) Mix_HaltChannel(it->second.channel);
        voices_.erase(it);
    }
    const int ch = Mix_PlayChannel(-1, c, src.loop ? -1 : 0);
    // With all channels busy the sound is dropped and no voice is recorded.
    if (ch < 0) return;
    // The channel may have belonged to a finished sound of another source.
    std::erase_if(voices_, [ch](const auto& kv) { return kv.second.channel == ch; });
    Voice v{ch, src.loop, src.ignoreListenerPause, false, src.volume, resolveClip(src.clip)};
    applyVolume(v);
    if (listenerPaused_ && !v.ignorePause) v.paused = true;
    // Suspension holds the channel but leaves `v.paused` alone, so that `setSuspended(false)` can
    // tell which voices the listener still holds.
    if (v.paused || suspended_) Mix_Pause(ch);
    voices_[&src] = v;
}

void MixerAudio::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (!open_) return;
    for (const auto& [src, v] : voices_) {
        if (suspended) Mix_Pause(v.channel);
        else if (!v.paused) Mix_Resume(v.channel);
    }
    for (const Fading& f : fading_) {
        if (suspended) Mix_Pause(f.channel);
        else Mix_Resume(f.channel);
    }
}

void MixerAudio::stop(engine::Object&, engine::AudioSource& src) {
    // Comes before the early return, so an outgoing piece is silenced even when the source has no
    // voice left.
    haltFading(&src);
    auto it = voices_.find(&src);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

int MixerAudio::channelOf(const engine::AudioSource& src) const {
    auto it = voices_.find(&src);
    return it == voices_.end() ? -1 : it->second.channel;
}

void MixerAudio::adopt(engine::Engine& engine) {
    if (!open_) return;
    for (engine::Scene* s : {engine.scene(), &engine.persistentScene()}) {
        if (!s) continue;
        for (engine::Object* o : s->componentLists().audio) {
            auto* a = o->audio();
            // Sources that already have a voice are passed over, so calling this again does not
            // restart their music.
            if (a && a->playing && a->loop && !voices_.count(a)) play(*o, *a);
        }
    }
}

// Runs while `sync` walks `voices_`, so it changes the voice in place and must not insert or erase
// there. If no channel is free, `v.clip` keeps the old name and `sync` tries again next frame.
void MixerAudio::crossFade(const engine::AudioSource& src, Voice& v) {
    Mix_Chunk* c = chunkOf(src.clip);
    if (!c) return;
    const int ch = Mix_PlayChannel(-1, c, -1);
    if (ch < 0) return; // no free channel: the old piece plays on
    // The old channel is saved before `v.channel` is overwritten; otherwise nothing could fade or
    // halt it.
    fading_.push_back({v.channel, &src, now_, v.volume});
    v.channel = ch;
    v.clip = resolveClip(src.clip);
    v.fadeStart = now_;
    // The fade begins at this very moment, so this sets the volume to 0 and the new piece enters
    // from silence.
    applyVolume(v);
    if (v.paused || suspended_) Mix_Pause(ch);
}

void MixerAudio::stepFades() {
    for (auto it = fading_.begin(); it != fading_.end();) {
        // Falls from 1 to 0: 0.3 s into the fade, 0.75 is left. It follows game time, so the fade
        // stands still when that clock does.
        const double left = 1 - (now_ - it->start) / kCrossFade;
        if (left <= 0 || !Mix_Playing(it->channel)) {
            Mix_HaltChannel(it->channel);
            it = fading_.erase(it);
            continue;
        }
        const float k = std::clamp(it->volume, 0.f, 1.f) * std::clamp(listenerVolume_, 0.f, 1.f) * float(left);
        Mix_Volume(it->channel, int(std::lround(k * MIX_MAX_VOLUME)));
        ++it;
    }
}

void MixerAudio::haltFading(const engine::AudioSource* src) {
    // The pointer is only compared, never followed, so the source may already be gone.
    std::erase_if(fading_, [src](const Fading& f) {
        if (f.source != src) return false;
        Mix_HaltChannel(f.channel);
        return true;
    });
}

void MixerAudio::sync(engine::Engine& engine) {
    if (!open_) return;
    listenerPaused_ = engine.listener.paused;
    listenerVolume_ = engine.listener.volume;
    // Set before the voices are walked, because the fades below measure from it.
    now_ = engine.time();
    // The sources still in a scene. A voice whose source is gone is stopped:
    // its scene was unloaded, and a sound held paused there must not play in
    // the next one when the listener resumes.
    std::unordered_set<const engine::AudioSource*> live;
    for (engine::Scene* s : {engine.scene(), &engine.persistentScene()}) {
        if (!s) continue;
        for (engine::Object* o : s->componentLists().audio)
            if (auto* a = o->audio(); a && !o->destroyed()) live.insert(a);
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const bool isLive = live.count(it->first) > 0;
        // `isLive` must be settled before anything is read through `it->first`, since a source
        // that left its scene may no longer exist. The next test reads it only when `drop` is
        // still false.
        bool drop = !Mix_Playing(v.channel) || !isLive;
        if (!drop && !it->first->playing) drop = true; // the engine ended it (clip length)
        if (drop) {
            if (Mix_Playing(v.channel)) Mix_HaltChannel(v.channel);
            haltFading(it->first);
            it = voices_.erase(it);
            continue;
        }
        // The music source changed piece (a new screen): cross-fade to it.
        if (v.loop && resolveClip(it->first->clip) != v.clip) crossFade(*it->first, v);
        // The engine's marks change while a sound plays (the sound settings
        // mark the music after it started): follow them every frame.
        v.volume = it->first->volume;
        v.ignorePause = it->first->ignoreListenerPause;
        applyVolume(v);
        const bool shouldPause = listenerPaused_ && !v.ignorePause;
        // During suspension only the mark is updated, as the channel is held anyway; the later
        // release then goes by the newest mark.
        if (shouldPause != v.paused && !suspended_) {
            if (shouldPause) Mix_Pause(v.channel);
            else Mix_Resume(v.channel);
        }
        v.paused = shouldPause;
        if (v.fadeStart >= 0 && now_ - v.fadeStart >= kCrossFade) v.fadeStart = -1;
        ++it;
    }
    // Runs after the walk, so a piece replaced in this frame gets its first fade step now, still
    // at full strength.
    stepFades();
}

} // namespace platform
