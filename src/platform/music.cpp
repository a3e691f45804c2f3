#include "platform/music.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sounds.hpp"

namespace platform {

namespace detail_music {

constexpr double kPi = 3.14159265358979323846;

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

/// Small deterministic noise source (xorshift), one per drum so that each
/// hit of a kind sounds alike.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed) {}
    double next() {
        s ^= s << 13; s ^= s >> 17; s ^= s << 5;
        return double(s >> 8) / double(1u << 23) - 1.0;
    }
};

/// A loop being written: every voice adds into it modulo its length, so a
/// note that rings past the end sounds on at the beginning.
class Ring {
public:
    Ring(double seconds, int rate) : rate_(rate), s_(size_t(std::lround(seconds * rate)), 0.f) {}
    int rate() const { return rate_; }
    void add(size_t at, double v) { s_[at < s_.size() ? at : at % s_.size()] += float(v); }
    size_t index(double seconds) const { return size_t(std::lround(seconds * rate_)); }
    std::vector<float> take(float peak) {
        float m = 0;
        for (float v : s_) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s_) v *= peak / m;
        return std::move(s_);
    }

private:
    int rate_;
    std::vector<float> s_;
};

/// A tone of `harmonics` sine partials whose strength falls as 1/h^tilt
/// (a bright tilt of 1 is saw-like, 2 soft and round), with a linear attack,
/// an exponential decay towards `sustain` and a 40 ms release at its end, so
/// it starts and stops without a click; a slow vibrato when `vibrato` is above
/// zero. The phase turns by a rotating phasor, the envelope by a constant
/// factor: no trigonometry per sample.
void tone(Ring& r, double start, int midi, double length, double amp, double attack, double decay, double sustain,
          int harmonics, double tilt, double vibrato = 0) {
    const double hz = noteHz(midi);
    const size_t s0 = r.index(start), n = size_t(length * r.rate());
    harmonics = std::clamp(harmonics, 1, 16);
    double weight[16];
    for (int h = 1; h <= harmonics; ++h) weight[h - 1] = 1 / std::pow(double(h), tilt);
    const size_t attackN = std::max<size_t>(1, size_t(attack * r.rate()));
    const size_t releaseN = std::max<size_t>(1, size_t(0.04 * r.rate()));
    const double fall = std::exp(-1.0 / (decay * r.rate()));
    constexpr size_t kBlock = 32; // the vibrato's rate changes the turn once a block
    double c = 1, s = 0, cs = 1, sn = 0, e = 1;
    for (size_t i = 0; i < n; ++i) {
        if (i % kBlock == 0) {
            const double t = double(i) / r.rate();
            const double vib = vibrato > 0 ? 1 + vibrato * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t / 0.4) : 1;
            const double step = 2 * kPi * hz * vib / r.rate();
            cs = std::cos(step);
            sn = std::sin(step);
            const double m = 1 / std::sqrt(c * c + s * s); // keep the phasor on the unit circle
            c *= m;
            s *= m;
        }
        // sin(h x) for h = 1.. by the recurrence sin((h+1)x) = 2 cos x sin(hx) - sin((h-1)x)
        const double c2 = 2 * c;
        double prev = 0, cur = s, v = 0;
        for (int h = 0; h < harmonics; ++h) {
            v += cur * weight[h];
            const double next = c2 * cur - prev;
            prev = cur;
            cur = next;
        }
        double a;
        if (i < attackN) {
            a = double(i) / double(attackN);
        } else {
            a = sustain + (1 - sustain) * e;
            e *= fall;
        }
        if (n - i < releaseN) a *= double(n - i) / double(releaseN);
        r.add(s0 + i, amp * v * a);
        const double nc = c * cs - s * sn;
        s = s * cs + c * sn;
        c = nc;
    }
}

/// A falling sine thump (138 Hz down to 48 Hz).
void kick(Ring& r, double start, double amp) {
    const size_t s0 = r.index(start), n = size_t(0.3 * r.rate());
    const double pitchFall = std::exp(-1.0 / (0.03 * r.rate())), ampFall = std::exp(-1.0 / (0.09 * r.rate()));
    const size_t attackN = size_t(0.002 * r.rate()), releaseN = size_t(0.04 * r.rate());
    double phase = 0, sweep = 90, e = 1;
    for (size_t i = 0; i < n; ++i) {
        phase += 2 * kPi * (48 + sweep) / r.rate();
        sweep *= pitchFall;
        double a = i < attackN ? double(i) / double(attackN) : (e *= ampFall);
        if (n - i < releaseN) a *= double(n - i) / double(releaseN);
        r.add(s0 + i, amp * std::sin(phase) * a);
    }
}

/// Noise through a two-pole band-pass at `centre` Hz: a clap, a snare or a hat.
void noiseHit(Ring& r, double start, double amp, double centre, double q, double length, double decay, uint32_t seed) {
    Noise nz(seed);
    const size_t s0 = r.index(start), n = size_t(length * r.rate());
    const double f = 2 * std::sin(kPi * std::min(centre, 0.12 * r.rate()) / r.rate()); // stable below ~0.16 of the rate
    const double fall = std::exp(-1.0 / (decay * r.rate()));
    const size_t attackN = std::max<size_t>(1, size_t(0.001 * r.rate())), releaseN = size_t(0.02 * r.rate());
    double low = 0, band = 0, e = 1;
    for (size_t i = 0; i < n; ++i) {
        const double high = nz.next() - low - q * band;
        band += f * high;
        low += f * band;
        double a = i < attackN ? double(i) / double(attackN) : (e *= fall);
        if (n - i < releaseN) a *= double(n - i) / double(releaseN);
        r.add(s0 + i, amp * band * a);
    }
}

/// A closed hat: noise with its lows taken out by a one-pole filter.
void hat(Ring& r, double start, double amp) {
    Noise nz(0x51ed27u);
    const size_t s0 = r.index(start), n = size_t(0.05 * r.rate());
    const double fall = std::exp(-1.0 / (0.012 * r.rate()));
    const size_t releaseN = size_t(0.01 * r.rate());
    double low = 0, e = 1;
    for (size_t i = 0; i < n; ++i) {
        const double x = nz.next();
        low += 0.35 * (x - low);
        double a = (e *= fall);
        if (n - i < releaseN) a *= double(n - i) / double(releaseN);
        r.add(s0 + i, amp * (x - low) * a);
    }
}
void clap(Ring& r, double start, double amp) { noiseHit(r, start, amp, 1500, 0.7, 0.22, 0.05, 0x2545f491u); }
void tom(Ring& r, double start, int midi, double amp) {
    tone(r, start, midi, 0.35, amp, 0.002, 0.08, 0, 2, 2);
    noiseHit(r, start, amp * 0.3, 700, 0.8, 0.08, 0.02, 0x9e3779b9u);
}

/// A chord of the progression: its root and the intervals of its notes.
struct Chord {
    int root;
    int third;   ///< 3 minor, 4 major
    int seventh; ///< 0 none, else the interval (10 or 11)
};
constexpr Chord maj(int root) { return {root, 4, 0}; }
constexpr Chord min(int root) { return {root, 3, 0}; }
constexpr Chord maj7(int root) { return {root, 4, 11}; }
constexpr Chord min7(int root) { return {root, 3, 10}; }
constexpr Chord dom7(int root) { return {root, 4, 10}; }

/// The pitch classes of a chord, relative to its root.
std::vector<int> chordIntervals(const Chord& c) {
    std::vector<int> pcs = {0, c.third, 7};
    if (c.seventh) pcs.push_back(c.seventh);
    return pcs;
}

bool inChord(const Chord& c, int midi) {
    const int pc = ((midi - c.root) % 12 + 12) % 12;
    for (int i : chordIntervals(c))
        if (i == pc) return true;
    return false;
}

/// `count` chord tones from `low` upwards, in close position.
std::vector<int> voicing(const Chord& c, int low, int count) {
    std::vector<int> out;
    for (int m = low; int(out.size()) < count; ++m)
        if (inChord(c, m)) out.push_back(m);
    return out;
}

/// The chord tone nearest to `midi` (the lower one of two as near).
int nearestChordTone(const Chord& c, int midi) {
    for (int d = 0; d <= 6; ++d) {
        if (inChord(c, midi - d)) return midi - d;
        if (inChord(c, midi + d)) return midi + d;
    }
    return midi;
}

/// A note of a melody motif: where it starts within the bar pair (beats),
/// how long it lasts (beats) and its step on the scale from the phrase's
/// starting note.
struct Step {
    double at;
    double beats;
    int degree;
};

/// The scale degree `d` (0 = the key's tonic at `tonic`) as a MIDI note.
int scaleNote(const int* scale, int tonic, int d) {
    const int oct = d >= 0 ? d / 7 : -((6 - d) / 7);
    return tonic + 12 * oct + scale[((d % 7) + 7) % 7];
}

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

/// A melody over two-bar phrases: each phrase plays a motif from `motifs`
/// starting on scale degree `starts[p]`; notes on the strong beats move to the
/// nearest tone of the chord under them, so the tune always sits on the harmony.
void melody(Ring& r, double beat, const std::vector<Chord>& bars, const int* scale, int tonic,
            const std::vector<std::vector<Step>>& motifs, const std::vector<int>& order, const std::vector<int>& starts,
            double amp, int harmonics, double tilt, double vibrato, double sustain) {
    const double bar = 4 * beat;
    for (size_t p = 0; p < order.size() && 2 * p < bars.size(); ++p) {
        if (order[p] < 0) continue; // a phrase of rest
        for (const Step& s : motifs[size_t(order[p])]) {
            const size_t b = 2 * p + size_t(s.at >= 4 ? 1 : 0);
            int m = scaleNote(scale, tonic, starts[p] + s.degree);
            const double inBar = std::fmod(s.at, 4.0);
            if (std::fabs(inBar - std::round(inBar)) < 1e-9 && (int(std::round(inBar)) % 2 == 0))
                m = nearestChordTone(bars[std::min(b, bars.size() - 1)], m);
            tone(r, (2 * double(p)) * bar + s.at * beat, m, s.beats * beat + 0.12, amp, 0.01, 0.35, sustain, harmonics,
                 tilt, vibrato);
        }
    }
}

/// A sustained chord per bar, the notes slightly detuned in time for width.
void pads(Ring& r, double beat, const std::vector<Chord>& bars, int low, double amp, double tilt) {
    const double bar = 4 * beat;
    for (size_t b = 0; b < bars.size(); ++b) {
        const auto notes = voicing(bars[b], low, bars[b].seventh ? 4 : 3);
        for (size_t k = 0; k < notes.size(); ++k)
            tone(r, double(b) * bar + 0.01 * double(k), notes[k], bar + 0.35, amp, 0.3, 1.6, 0.55, 5, tilt);
    }
}

// ---------------------------------------------------------------- the pieces

/// The menu and the screens around it: an easy pop ballad in C, 92 beats a
/// minute, 32 bars (83 s): a verse, a lifted chorus, the verse again with a
/// rippling arpeggio, and a bridge that leads home to the first bar.
std::vector<float> menuPiece(int rate) {
    const double beat = 60.0 / 92, bar = 4 * beat;
    std::vector<Chord> bars;
    const Chord verse[8] = {maj(48), maj(43), min(45), maj(41), maj(48), maj(43), maj(41), maj(43)};
    const Chord chorus[8] = {min(45), maj(41), maj(48), maj(43), min(45), maj(41), maj(43), maj(43)};
    const Chord bridge[8] = {maj7(41), maj(43), min(40), min(45), maj7(41), maj(43), maj(48), dom7(43)};
    for (const Chord* part : {verse, chorus, verse, bridge})
        for (int i = 0; i < 8; ++i) bars.push_back(part[i]);
    Ring r(double(bars.size()) * bar, rate);

    pads(r, beat, bars, 55, 0.035, 2.2);
    for (size_t b = 0; b < bars.size(); ++b) {
        const double t0 = double(b) * bar;
        const int root = bars[b].root - 12 * (bars[b].root > 45 ? 1 : 0);
        tone(r, t0, root, beat * 1.7, 0.2, 0.006, 0.3, 0.25, 3, 1.6);
        tone(r, t0 + 2 * beat, root + 7, beat * 0.9, 0.13, 0.006, 0.25, 0.2, 3, 1.6);
        tone(r, t0 + 3 * beat, root + 12, beat * 0.9, 0.12, 0.006, 0.25, 0.2, 3, 1.6);
        // the arpeggio: eighths through the chord, busier in the third section
        const auto arp = voicing(bars[b], 67, 4);
        const bool busy = b >= 16 && b < 24;
        for (int k = 0; k < 8; ++k) {
            if (!busy && k % 2 == 1) continue;
            const int note = arp[size_t((k < 4 ? k : 7 - k) % int(arp.size()))];
            tone(r, t0 + k * beat / 2 + beat / 4, note, beat * 0.5, busy ? 0.045 : 0.05, 0.004, 0.12, 0, 4, 1.4);
        }
        // a soft shaker on the off-beats from the chorus on
        if (b >= 8)
            for (int k = 0; k < 4; ++k) hat(r, t0 + (k + 0.5) * beat, 0.05);
    }
    const std::vector<std::vector<Step>> motifs = {
        {{0, 1, 0}, {1, 0.5, 1}, {1.5, 0.5, 2}, {2, 1.5, 4}, {3.5, 0.5, 2}, {4, 1, 1}, {5, 1, 0}, {6, 2, -1}},
        {{0, 0.5, 2}, {0.5, 0.5, 1}, {1, 1, 0}, {2, 1, 2}, {3, 1, 4}, {4, 1.5, 5}, {5.5, 0.5, 4}, {6, 2, 2}},
        {{0, 1.5, 4}, {1.5, 0.5, 3}, {2, 1, 2}, {3, 1, 1}, {4, 3, 0}, {7, 0.5, -1}, {7.5, 0.5, -2}},
        {{0.5, 0.5, 0}, {1, 0.5, 2}, {1.5, 0.5, 4}, {2, 2, 5}, {4, 1, 4}, {5, 1, 2}, {6, 2, 1}},
    };
    //                        verse          chorus          verse           bridge
    const std::vector<int> order = {0, 1, 0, 2, 3, 1, 3, 2, 0, 1, 0, 2, -1, 3, 1, 2};
    const std::vector<int> starts = {2, 2, 2, 4, 5, 4, 5, 4, 2, 2, 2, 4, 4, 3, 4, 2};
    melody(r, beat, bars, kMajor, 72, motifs, order, starts, 0.13, 4, 1.8, 0.004, 0.35);
    return r.take(0.38f);
}

/// The styling stage: a bright, bouncy groove in F at 112 beats a minute,
/// 32 bars (69 s) with a four-on-the-floor kick, claps, hats and a
/// syncopated bass under a light bell tune.
std::vector<float> stagePiece(int rate) {
    const double beat = 60.0 / 112, bar = 4 * beat;
    std::vector<Chord> bars;
    const Chord a[8] = {maj7(41), min7(38), maj7(46), dom7(48), maj7(41), min7(38), maj(46), dom7(48)};
    const Chord b[8] = {min7(43), dom7(48), maj7(41), min7(38), min7(43), dom7(48), maj(46), dom7(48)};
    for (const Chord* part : {a, b, a, b})
        for (int i = 0; i < 8; ++i) bars.push_back(part[i]);
    Ring r(double(bars.size()) * bar, rate);

    pads(r, beat, bars, 57, 0.022, 1.6);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double t0 = double(i) * bar;
        const int root = bars[i].root - 12;
        // bass: root on 1, the octave on the and of 2, the fifth on 3, a pickup on the and of 4
        tone(r, t0, root, beat * 0.9, 0.2, 0.004, 0.18, 0.3, 4, 1.3);
        tone(r, t0 + 1.5 * beat, root + 12, beat * 0.4, 0.14, 0.004, 0.1, 0.2, 4, 1.3);
        tone(r, t0 + 2 * beat, root + 7, beat * 0.9, 0.16, 0.004, 0.18, 0.3, 4, 1.3);
        tone(r, t0 + 3.5 * beat, root + 10, beat * 0.4, 0.12, 0.004, 0.1, 0.2, 4, 1.3);
        for (int k = 0; k < 4; ++k) kick(r, t0 + k * beat, 0.32);
        clap(r, t0 + beat, 0.22);
        clap(r, t0 + 3 * beat, 0.22);
        for (int k = 0; k < 8; ++k) hat(r, t0 + k * beat / 2, k % 2 ? 0.09 : 0.045);
        // off-beat chord stabs
        for (int k : {1, 3})
            for (int n : voicing(bars[i], 65, 3)) tone(r, t0 + (k - 0.5) * beat, n, beat * 0.3, 0.03, 0.003, 0.08, 0, 5, 1.2);
    }
    const std::vector<std::vector<Step>> motifs = {
        {{0, 0.5, 0}, {0.5, 0.5, 2}, {1, 0.5, 4}, {1.5, 1, 5}, {3, 0.5, 4}, {3.5, 0.5, 2}, {4, 1.5, 4}, {6, 0.5, 2}, {6.5, 1, 0}},
        {{0, 1, 4}, {1.5, 0.5, 5}, {2, 1, 7}, {3, 0.5, 5}, {3.5, 0.5, 4}, {4, 1, 2}, {5, 0.5, 1}, {5.5, 2, 0}},
        {{0.5, 0.5, 2}, {1, 0.5, 2}, {1.5, 0.5, 3}, {2, 1, 4}, {3, 1, 2}, {4.5, 0.5, 1}, {5, 0.5, 0}, {5.5, 0.5, 1}, {6, 2, 2}},
    };
    const std::vector<int> order = {0, 1, 0, 2, 1, 2, 1, 0, 0, 1, 0, 2, 1, 2, -1, 2};
    const std::vector<int> starts = {0, 0, 0, 1, 1, 2, 1, 0, 0, 0, 0, 1, 1, 2, 0, 0};
    melody(r, beat, bars, kMajor, 77, motifs, order, starts, 0.11, 3, 2.2, 0, 0.15);
    return r.take(0.38f);
}

/// The judging and the rewards: a driving piece in A minor at 124 beats a
/// minute, 36 bars (70 s): pulsing strings and toms that build, then a
/// brighter major turn for the results, and back down into the first bar.
std::vector<float> judgingPiece(int rate) {
    const double beat = 60.0 / 124, bar = 4 * beat;
    std::vector<Chord> bars;
    const Chord build[8] = {min(45), maj(41), maj(48), maj(43), min(45), maj(41), min(38), dom7(40)};
    const Chord lift[8] = {maj(41), maj(43), maj(48), min(45), maj(41), maj(43), dom7(40), dom7(40)};
    const Chord coda[4] = {min(45), maj(41), min(38), dom7(40)};
    for (const Chord* part : {build, build, lift, build})
        for (int i = 0; i < 8; ++i) bars.push_back(part[i]);
    for (const Chord& c : coda) bars.push_back(c);
    Ring r(double(bars.size()) * bar, rate);

    pads(r, beat, bars, 57, 0.03, 1.0);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double t0 = double(i) * bar;
        const bool lifted = i >= 16 && i < 24;
        const int root = bars[i].root - 12;
        // eighth-note pulse bass
        for (int k = 0; k < 8; ++k)
            tone(r, t0 + k * beat / 2, root + (k == 7 ? 7 : 0), beat * 0.42, k % 2 ? 0.1 : 0.15, 0.003, 0.09, 0.2, 5, 1.2);
        // sixteenth arpeggio of the chord, a bell on top
        const auto arp = voicing(bars[i], lifted ? 69 : 64, 4);
        for (int k = 0; k < 16; ++k)
            tone(r, t0 + k * beat / 4, arp[size_t(k % 4)] + (k >= 8 ? 12 * int(lifted) : 0), beat * 0.22, 0.03, 0.002,
                 0.05, 0, 3, 1.8);
        kick(r, t0, 0.3);
        kick(r, t0 + 2 * beat, 0.3);
        if (lifted || i % 8 >= 4) {
            kick(r, t0 + beat, 0.22);
            kick(r, t0 + 3 * beat, 0.22);
        }
        clap(r, t0 + beat, 0.16);
        clap(r, t0 + 3 * beat, 0.16);
        for (int k = 0; k < 4; ++k) hat(r, t0 + (k + 0.5) * beat, 0.07);
        if (i % 8 == 7) // a tom fill into every eighth bar's next phrase
            for (int k = 0; k < 4; ++k) tom(r, t0 + (3 + k * 0.25) * beat, 50 - 3 * k, 0.16);
    }
    const std::vector<std::vector<Step>> motifs = {
        {{0, 1.5, 0}, {1.5, 0.5, 1}, {2, 1, 2}, {3, 1, 4}, {4, 2, 3}, {6, 1, 2}, {7, 1, 1}},
        {{0, 1, 4}, {1, 1, 5}, {2, 2, 4}, {4, 1, 2}, {5, 0.5, 3}, {5.5, 0.5, 2}, {6, 2, 1}},
        {{0, 0.5, 4}, {0.5, 0.5, 5}, {1, 1, 7}, {2, 1, 6}, {3, 1, 4}, {4, 3, 5}, {7, 1, 4}},
    };
    const std::vector<int> order = {-1, -1, 0, 1, 0, 1, 0, 2, 2, 1, 2, 0, 0, 1, 0, 2, 0, 1};
    const std::vector<int> starts = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0};
    melody(r, beat, bars, kMinor, 69, motifs, order, starts, 0.1, 6, 1.3, 0.006, 0.45);
    return r.take(0.38f);
}

} // namespace detail_music

std::vector<float> composeMusic(std::string_view name, int rate) {
    if (name == sounds::kMusic) return detail_music::menuPiece(rate);
    if (name == sounds::kMusicStage) return detail_music::stagePiece(rate);
    if (name == sounds::kMusicJudging) return detail_music::judgingPiece(rate);
    return {};
}

} // namespace platform
