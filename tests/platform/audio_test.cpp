#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace {

TEST(Sounds, EveryNamedClipIsAudibleAndInRange) {
    for (std::string_view name : platform::kSoundNames) {
        const auto s = platform::synthesizeClip(name, 44100);
        ASSERT_FALSE(s.empty()) << name;
        const double seconds = double(s.size()) / 44100;
        float peak = 0;
        double energy = 0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            energy += double(v) * v;
        }
        const double rms = std::sqrt(energy / double(s.size()));
        EXPECT_LE(peak, 1.f) << name;
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_GT(rms, 0.01) << name;
        if (name == platform::sounds::kMusic) {
            EXPECT_GE(seconds, 4.0) << "the music loop is a few bars";
            EXPECT_LE(seconds, 20.0);
            // the end flows into the beginning without a jump
            EXPECT_LT(std::fabs(s.back() - s.front()), 0.05f);
        } else {
            EXPECT_LE(seconds, 2.0) << name << " is an effect";
            EXPECT_LT(std::fabs(s.back()), 0.02f) << name << " ends without a click";
        }
    }
    EXPECT_TRUE(platform::synthesizeClip("trumpet", 44100).empty());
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
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = std::make_unique<platform::MixerAudio>();
        if (!audio_->isOpen()) GTEST_SKIP() << "no audio: " << audio_->error();
        w_.engine().setAudioOut(audio_.get());
        w_.engine().newScene("Sound");
    }
    void TearDown() override {
        w_.engine().setAudioOut(nullptr);
        audio_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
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
    EXPECT_EQ(Mix_Volume(a, -1), 64);
    w_.engine().listener.paused = true;
    w_.engine().listener.volume = 0.5f;
    audio_->sync(w_.engine());
    EXPECT_TRUE(Mix_Paused(a));
    EXPECT_FALSE(Mix_Paused(b));
    EXPECT_EQ(Mix_Volume(a, -1), 32);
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

}  // namespace
}  // namespace platformtest
