/*
 * Checks the synthesised clips as plain samples, then plays them through MixerAudio on SDL's dummy
 * driver. The mixer tests start sources through the engine and read the outcome back from
 * SDL_mixer by channel number. After changing a source's clip or the listener they call
 * audio_->sync before they look. The menu tests do the same with the real game, syncing after each
 * step. Both fixtures detach the mixer from the engine before destroying it.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

#include "app/game_app.hpp"
#include "platform/audio.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

TEST(Sounds, EveryNamedClipIsAudibleAndInRange) {
    for (std::string_view name : platform::kSoundNames) {
        const auto s = platform::synthesizeClip(name, 44100);
        // An empty clip has to end the test here: the division by its size and s.back() below need
        // at least one sample.
        ASSERT_FALSE(s.empty()) << name;
        const double seconds = double(s.size()) / 44100;
        float peak = 0;
        double energy = 0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            energy += double(v) * v;
        }
        // The peak alone would pass a clip that is silent but for one spike; the root mean square
        // asks for sound over its whole length.
        const double rms = std::sqrt(energy / double(s.size()));
        EXPECT_LE(peak, 1.f) << name;
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_GT(rms, 0.01) << name;
        if (platform::isMusic(name)) {
            EXPECT_GE(seconds, 60.0) << name << " is a piece of a minute or more";
            EXPECT_LE(seconds, 120.0) << name;
        } else {
            EXPECT_LE(seconds, 2.0) << name << " is an effect";
            // An effect stops at its last sample, and a jump from a high value to silence is heard
            // as a click. Music is left out because it loops; its seam has a test of its own.
            EXPECT_LT(std::fabs(s.back()), 0.02f) << name << " ends without a click";
        }
    }
    // Synthesis gives nothing for an unknown name. The fallback to the click belongs to
    // MixerAudio::resolveClip.
    EXPECT_TRUE(platform::synthesizeClip("trumpet", 44100).empty());
}

/// How far a loop's seam stands out from the music around it: the step from
/// the last sample to the first one, and the change of slope there, each
/// divided by the root mean square of its kind over the samples around the
/// seam (`window` on either side). A seam whose step or kink is several times
/// what the music does there is a click.
struct Seam {
    double step = 0;
    double kink = 0;
    // A ratio near 1 means that the seam moves as much as the samples around it usually do. Either
    // measure above its limit is enough for a click.
    bool clicks() const { return step > 3.0 || kink > 2.0; }
};
Seam measureSeam(const std::vector<float>& s, long window) {
    const long n = long(s.size());
    // Wraps an index round the loop, so that -1 is the last sample. The added n is needed because
    // % keeps the sign in C++: with n = 100, -1 % 100 is -1, and adding 100 gives 99. The clip
    // must not be empty, as n is the divisor.
    auto at = [&](long i) { return double(s[size_t((i % n + n) % n)]); };
    double steps = 0, kinks = 0;
    long stepCount = 0, kinkCount = 0;
    // With a window of 441 this visits 882 positions and keeps 881 steps and 880 kinks. Leaving
    // the seam's own values out stops a loud click from raising the average it is measured
    // against.
    for (long i = -window; i < window; ++i) {
        if (i != -1) { // -1 to 0 is the seam itself
            steps += std::pow(at(i + 1) - at(i), 2);
            ++stepCount;
        }
        if (i != -1 && i != 0) { // the two kinks that use the seam
            // The second difference is 0 on a straight slope and grows with a bend: 0.1, 0.2, 0.3
            // gives 0, while 0.1, 0.2, 0.1 gives -0.2. It finds a corner even where the two ends
            // meet in value.
            kinks += std::pow(at(i + 1) - 2 * at(i) + at(i - 1), 2);
            ++kinkCount;
        }
    }
    const double step = std::fabs(at(0) - at(-1));
    // Two bends reach across the seam, one centred on the first sample and one on the last; the
    // larger counts.
    const double kink = std::max(std::fabs(at(1) - 2 * at(0) + at(-1)), std::fabs(at(0) - 2 * at(-1) + at(-2)));
    // The floor of 1e-9 avoids dividing by zero when the music around the seam is silent. A jump
    // there still gives a huge ratio.
    return {step / std::max(std::sqrt(steps / double(stepCount)), 1e-9),
            kink / std::max(std::sqrt(kinks / double(kinkCount)), 1e-9)};
}

TEST(Sounds, EveryMusicPieceLoopsWithoutASeam) {
    constexpr long kWindow = 441; // 10 ms either side
    for (std::string_view name : platform::kMusicNames) {
        const auto s = platform::synthesizeClip(name, 44100);
        ASSERT_GT(s.size(), size_t(4 * kWindow)) << name;
        const Seam seam = measureSeam(s, kWindow);
        EXPECT_FALSE(seam.clicks()) << name << ": the seam steps " << seam.step << " and kinks " << seam.kink
                                    << " times the music around it";
        // The same measure hears the click of the loop cut short anywhere
        // else: a piece that ended at one of these samples would jump there.
        int clicks = 0;
        for (size_t cut : {s.size() / 7 + 101, s.size() / 3 + 4471, s.size() / 2 + 1234, 2 * s.size() / 3 + 77,
                           5 * s.size() / 6 + 9}) {
            const std::vector<float> shorter(s.begin(), s.begin() + long(cut));
            clicks += measureSeam(shorter, kWindow).clicks();
        }
        // One cut in five may happen to fall where the wave joins smoothly, so four clicks are
        // enough.
        EXPECT_GE(clicks, 4) << name << ": the measure does not tell a cut loop from a seamless one";
    }
}

TEST(Sounds, ThePiecesAreDifferentMusic) {
    const auto a = platform::synthesizeClip(platform::sounds::kMusic, 44100);
    const auto b = platform::synthesizeClip(platform::sounds::kMusicStage, 44100);
    const auto c = platform::synthesizeClip(platform::sounds::kMusicJudging, 44100);
    // Different lengths are enough to show that the sample lists differ.
    EXPECT_NE(a.size(), b.size());
    EXPECT_NE(b.size(), c.size());
    EXPECT_NE(a.size(), c.size());
    EXPECT_EQ(platform::synthesizeClip(platform::sounds::kMusicStage, 44100), b) << "the same every time";
}

TEST(Sounds, NamesResolveIgnoringCaseAndUnknownOnesPlayTheClick) {
    EXPECT_EQ(platform::MixerAudio::resolveClip("Fanfare"), "fanfare");
    EXPECT_EQ(platform::MixerAudio::resolveClip("music"), "music");
    EXPECT_EQ(platform::MixerAudio::resolveClip("laser"), "click");
    EXPECT_EQ(platform::MixerAudio::resolveClip(""), "click");
}

/// A mixer on SDL's dummy audio driver (no sound card needed).
class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the mixer is created, because SDL reads the variable when it opens its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = std::make_unique<platform::MixerAudio>();
        if (!audio_->isOpen()) GTEST_SKIP() << "no audio: " << audio_->error();
        w_.engine().setAudioOut(audio_.get());
        w_.engine().newScene("Sound");
    }
    void TearDown() override {
        // The engine was given a plain pointer to the mixer, so it has to let go of it before the
        // mixer is destroyed.
        w_.engine().setAudioOut(nullptr);
        audio_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    // Makes the source without starting it, so that a test can still set its volume before
    // playAudio.
    engine::Object* source(const char* name, const char* clip, bool loop, bool ignorePause = false) {
        engine::Object* o = w_.engine().scene()->create(name);
        auto& a = o->add<engine::AudioSource>();
        a.clip = clip;
        a.loop = loop;
        a.ignoreListenerPause = ignorePause;
        return o;
    }
    World w_;
    std::unique_ptr<platform::MixerAudio> audio_;
};

TEST_F(Mixer, PlaysLoopsAndStopsSources) {
    engine::Object* music = source("Music", "music", true);
    w_.engine().playAudio(music);
    const int ch = audio_->channelOf(*music->audio());
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Playing(ch));
    // The chunks are compared by address: the channel must hold the very chunk that chunkOf
    // returns for the name.
    EXPECT_EQ(Mix_GetChunk(ch), audio_->chunkOf("music"));
    engine::Object* blip = source("Blip", "no-such-sound", false);
    w_.engine().playAudio(blip);
    const int ch2 = audio_->channelOf(*blip->audio());
    ASSERT_GE(ch2, 0);
    EXPECT_NE(ch2, ch);
    EXPECT_EQ(Mix_GetChunk(ch2), audio_->chunkOf("click"));
    w_.engine().stopAudio(music);
    EXPECT_EQ(audio_->channelOf(*music->audio()), -1);
    EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(Mixer, TheListenersPauseAndVolumeApplyExceptToSourcesIgnoringThePause) {
    engine::Object* music = source("Music", "music", true);
    engine::Object* menu = source("Menu", "music", true, /*ignorePause=*/true);
    music->audio()->volume = 0.5f;
    w_.engine().playAudio(music);
    w_.engine().playAudio(menu);
    const int a = audio_->channelOf(*music->audio()), b = audio_->channelOf(*menu->audio());
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // A volume of -1 only asks for the current value. The mixer's scale ends at 128, so a source
    // at 0.5 gives 64, and the listener's 0.5 later brings it to 32.
    EXPECT_EQ(Mix_Volume(a, -1), 64);
    w_.engine().listener.paused = true;
    w_.engine().listener.volume = 0.5f;
    audio_->sync(w_.engine());
    EXPECT_TRUE(Mix_Paused(a));
    EXPECT_FALSE(Mix_Paused(b));
    EXPECT_EQ(Mix_Volume(a, -1), 32);
    // This source kept its default volume, so only the listener's half applies: 64 of 128. The
    // listener's volume reaches it although the pause does not.
    EXPECT_EQ(Mix_Volume(b, -1), 64);
    w_.engine().listener.paused = false;
    audio_->sync(w_.engine());
    EXPECT_FALSE(Mix_Paused(a));
}

TEST_F(Mixer, ALoopStopsWhenItsObjectIsDestroyed) {
    engine::Object* music = source("Music", "music", true);
    w_.engine().playAudio(music);
    const int ch = audio_->channelOf(*music->audio());
    ASSERT_GE(ch, 0);
    w_.engine().destroy(music);
    w_.engine().frame(1.f / 60);
    audio_->sync(w_.engine());
    EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(Mixer, AMusicSourceThatChangesPieceCrossFadesToIt) {
    engine::Object* music = source("Music", "music", true);
    music->audio()->volume = 0.5f;
    w_.engine().playAudio(music);
    const int before = audio_->channelOf(*music->audio());
    ASSERT_GE(before, 0);
    audio_->sync(w_.engine());
    music->audio()->clip = "music_stage";
    // The sync sees that the source names another clip and starts that on a second channel. From
    // here channelOf gives the new channel, and the old one is counted by fadingOut until it is
    // silent.
    audio_->sync(w_.engine());
    const int after = audio_->channelOf(*music->audio());
    ASSERT_GE(after, 0);
    ASSERT_NE(after, before);
    EXPECT_EQ(Mix_GetChunk(after), audio_->chunkOf("music_stage"));
    EXPECT_TRUE(Mix_Playing(before)) << "the old piece fades out, it does not stop dead";
    EXPECT_EQ(audio_->fadingOut(), 1u);
    EXPECT_EQ(Mix_Volume(after, -1), 0) << "the new piece fades in from silence";
    EXPECT_EQ(Mix_Volume(before, -1), 64);
    const double half = platform::MixerAudio::kCrossFade / 2;
    for (double t = 0; t < half; t += 1.0 / 60) w_.engine().frame(1.f / 60);
    audio_->sync(w_.engine());
    // Halfway, each piece is at half of the source's 64, so 32. The margin of 3 allows for the
    // fade being advanced in whole frames of 1/60 s. The frames run without waiting, so the fade
    // has to follow the engine's time and not the real clock.
    EXPECT_NEAR(Mix_Volume(after, -1), 32, 3);
    EXPECT_NEAR(Mix_Volume(before, -1), 32, 3);
    // The extra 0.1 s carries the fade past its end, whatever the rounding of the frames.
    for (double t = 0; t < half + 0.1; t += 1.0 / 60) w_.engine().frame(1.f / 60);
    audio_->sync(w_.engine());
    EXPECT_FALSE(Mix_Playing(before));
    EXPECT_EQ(audio_->fadingOut(), 0u);
    EXPECT_EQ(Mix_Volume(after, -1), 64) << "the new piece at the source's own volume";
    // Stopping the music during a change stops both pieces.
    music->audio()->clip = "music_judging";
    audio_->sync(w_.engine());
    // Now `after` is fading out and `third` is fading in. Stopping the source has to end both,
    // though channelOf knows only the newer one.
    const int third = audio_->channelOf(*music->audio());
    w_.engine().stopAudio(music);
    EXPECT_FALSE(Mix_Playing(after));
    EXPECT_FALSE(Mix_Playing(third));
    EXPECT_EQ(audio_->fadingOut(), 0u);
}

/// The real main menu with the game's behaviours, heard through the mixer on
/// the dummy driver, attached after the first scene as the window does.
class MenuSound : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override {
        // There is no game until start has run, hence the check. The engine lets go of the mixer
        // first, then the mixer is destroyed, and the game last.
        if (game_) game_->engine().setAudioOut(nullptr);
        audio_.reset();
        game_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    /// Starts the menu with "SoundState" stored as `saved` ("" for none).
    void start(const char* saved) {
        game_ = std::make_unique<app::GameApp>(app::AppConfig{});
        // Stored before the scene is loaded, so that the menu comes up with this setting.
        if (*saved) game_->prefs().setString("SoundState", saved);
        ASSERT_FALSE(game_->loadFirstScene("MainMenu"));
        audio_ = std::make_unique<platform::MixerAudio>();
        if (!audio_->isOpen()) GTEST_SKIP() << "no audio: " << audio_->error();
        e().setAudioOut(audio_.get());
        // The scene was loaded before the mixer was attached, so the mixer missed the start of its
        // sounds; adopt picks up those already playing.
        audio_->adopt(e());
        run(3.0); // the entrance
    }
    engine::Engine& e() { return game_->engine(); }
    void run(double seconds) {
        // The end is in engine time, so the run takes the same game time however fast the steps
        // are worked through.
        const double end = e().time() + seconds;
        while (e().time() < end) {
            game_->step();
            audio_->sync(e());
        }
    }
    // Gives -1 for a missing object or one without audio, as well as for a source with no channel.
    int channel(const char* name) {
        engine::Object* o = e().find(name);
        return o && o->audio() ? audio_->channelOf(*o->audio()) : -1;
    }
    /// A looping effect of the menu's own, playing.
    engine::Object* ambience() {
        engine::Object* o = e().scene()->create("Ambience");
        auto& a = o->add<engine::AudioSource>();
        a.clip = "whoosh";
        a.loop = true;
        e().playAudio(o);
        return o;
    }
    std::unique_ptr<app::GameApp> game_;
    std::unique_ptr<platform::MixerAudio> audio_;
};

TEST_F(MenuSound, SoundOffKeepsTheMusicPlayingAndPausesEveryOtherSound) {
    start("");
    ambience();
    run(0.1);
    const int music = channel("BG_Sound1"), other = channel("Ambience");
    ASSERT_GE(music, 0) << "the menu starts the music";
    ASSERT_GE(other, 0);
    EXPECT_FALSE(Mix_Paused(music));
    EXPECT_FALSE(Mix_Paused(other));
    ASSERT_EQ(e().click(e().find("SoundSwitch")), "");
    run(0.1);
    ASSERT_EQ(game_->prefs().getString("SoundState"), "off");
    ASSERT_TRUE(e().listener.paused);
    // Mix_Playing is also true for a paused channel, so the test needs Mix_Paused as well to know
    // that the music is heard.
    EXPECT_TRUE(Mix_Playing(music));
    EXPECT_FALSE(Mix_Paused(music)) << "the music ignores the sound switch";
    EXPECT_TRUE(Mix_Paused(other));
    // The button's click is short and may have no channel by now, so it is checked only if it has
    // one.
    if (const int click = channel("Button_Sound"); click >= 0) {
        EXPECT_TRUE(Mix_Paused(click));
    }
    ASSERT_EQ(e().click(e().find("SoundSwitch")), "");
    run(0.1);
    EXPECT_FALSE(Mix_Paused(music));
    EXPECT_FALSE(Mix_Paused(other));
}

TEST_F(MenuSound, WithSoundOffSavedTheMusicPlaysFromTheFirstFrameAndOtherSoundsWait) {
    start("off");
    const int music = channel("BG_Sound1");
    ASSERT_GE(music, 0);
    EXPECT_TRUE(e().listener.paused);
    EXPECT_FALSE(Mix_Paused(music));
    ambience();
    const int other = channel("Ambience");
    ASSERT_GE(other, 0);
    // A sound started under the pause is held at once, before any sync; the second check shows
    // that syncing does not release it.
    EXPECT_TRUE(Mix_Paused(other));
    run(0.1);
    EXPECT_TRUE(Mix_Paused(other));
    EXPECT_FALSE(Mix_Paused(music));
}

TEST_F(MenuSound, AOneShotHeldByThePauseStopsWithItsScene) {
    start("off");
    const int music = channel("BG_Sound1");
    e().playAudio(e().find("Button_Sound")); // a click while the sound is off
    // The channel number is taken now because the object goes with its scene and cannot be looked
    // up afterwards.
    const int click = channel("Button_Sound");
    ASSERT_GE(click, 0);
    EXPECT_TRUE(Mix_Paused(click));
    e().loadScene("Selection");
    run(0.1);
    ASSERT_EQ(e().scene()->name(), "Selection");
    // A paused one-shot never reaches its end by itself, so without a stop it would keep its
    // channel and sound once the pause was lifted.
    EXPECT_FALSE(Mix_Playing(click)) << "the click's channel is free again";
    e().listener.paused = false; // sound on in the next scene
    run(0.1);
    EXPECT_FALSE(Mix_Playing(click)) << "the old scene's click does not play";
    EXPECT_TRUE(Mix_Playing(music)) << "the kept music goes on";
    // With -1 the mixer counts all playing channels, paused ones included, so the music is the
    // only one left.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace platformtest
