/*
 * Checks how the stored "on" and "off" values reach the audio. Sound is switched by pausing the
 * listener, with the music exempt from that pause, while music is switched by stopping or starting
 * its source. The SoundSettings tests write the preferences and call the settings behaviour
 * directly on a small scene. The last two tests load real scenes to check that one music object
 * survives menu visits and that the switches store, show and apply their state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.hpp"
#include "game/core/keys.hpp"
#include "game/presentation/sound_settings.hpp"

namespace {

using spinetest::SpineFixture;

/// A scene with the music objects, a click sound and the settings behaviour.
class SoundSettings : public ::testing::Test {
protected:
    SpineFixture f;
    // Left null when build is told to omit the music, so a test may use only the objects it asked
    // for.
    engine::Object *music1 = nullptr, *music2 = nullptr, *click = nullptr;
    game::SoundsOnOff_Script* settings = nullptr;

    engine::Object* source(const char* name) {
        engine::Object* o = f.e().create(name);
        // Looping keeps a started source playing however long a test runs, so a stop must come
        // from the settings.
        o->add<engine::AudioSource>().loop = true;
        return o;
    }
    void build(bool withMusic1, bool withMusic2) {
        f.e().newScene("Sound");
        if (withMusic1) music1 = source("BG_Sound1");
        if (withMusic2) music2 = source("BG_Sound2");
        click = source("Click");
        settings = f.e().addBehaviour<game::SoundsOnOff_Script>(f.e().create("Settings"));
        f.frames(1);
        f.e().playAudio(click);
        // Only the first music is started. The second stays silent, so a test can see whether the
        // settings start it.
        if (music1) f.e().playAudio(music1);
        // Events and log lines from the setup are dropped here; the tests then count only what the
        // settings cause.
        f.e().takeAudioEvents();
        f.log.takeNew();
    }
};

TEST_F(SoundSettings, MissingOrOtherStateChangesNothing) {
    build(true, false);
    // The empty entry stands for no stored key and has to come first, because later rounds leave
    // their value in the preferences. "OFF" shows that the comparison respects case.
    for (const char* value : {"", "OFF", "no"}) {
        if (*value) f.prefs.setString(game::keys::SoundState, value);
        if (*value) f.prefs.setString(game::keys::MusicState, value);
        settings->Call_fun();
        EXPECT_FALSE(f.e().listener.paused) << value;
        EXPECT_TRUE(music1->audio()->playing) << value;
        EXPECT_FALSE(music1->audio()->ignoreListenerPause) << value;
        EXPECT_TRUE(f.e().takeAudioEvents().empty()) << value;
        EXPECT_TRUE(f.log.takeNew().empty()) << value;
    }
}

TEST_F(SoundSettings, SoundOffPausesAllButTheFirstMusic) {
    build(true, true);
    f.prefs.setString(game::keys::SoundState, "off");
    settings->Sounds_fun();
    EXPECT_TRUE(f.e().listener.paused);
    EXPECT_TRUE(music1->audio()->ignoreListenerPause);
    // With both musics present only the first is exempt from the pause; the second falls silent
    // like the click.
    EXPECT_FALSE(music2->audio()->ignoreListenerPause);
    EXPECT_FALSE(click->audio()->ignoreListenerPause);
    EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{"sound off"});

    // The paused click does not advance; the music does.
    const double clickAt = click->audio()->position, musicAt = music1->audio()->position;
    f.frames(3);
    EXPECT_EQ(click->audio()->position, clickAt);
    EXPECT_GT(music1->audio()->position, musicAt);

    f.prefs.setString(game::keys::SoundState, "on");
    settings->Sounds_fun();
    EXPECT_FALSE(f.e().listener.paused);
    EXPECT_TRUE(music1->audio()->ignoreListenerPause); // set again, never cleared
    EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{"sound on"});
}

TEST_F(SoundSettings, SoundOffWithoutMusicPausesAndLogsOnlyTheMissingMusic) {
    // Without either music the listener is still paused, but "sound off" is not logged: the only
    // line is the one about the missing objects.
    build(false, false);
    f.prefs.setString(game::keys::SoundState, "off");
    settings->Sounds_fun();
    EXPECT_TRUE(f.e().listener.paused);
    const std::string missing = "SoundsOnOff_Script: no active object \"BG_Sound1\" or \"BG_Sound2\" in scene \"Sound\"";
    EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{missing});
    settings->Sounds_fun(); // the miss is told once
    EXPECT_TRUE(f.log.takeNew().empty());
}

TEST_F(SoundSettings, MusicSwitchActsOnlyOnAChange) {
    build(true, false);
    f.prefs.setString(game::keys::MusicState, "on");
    settings->Music_fun(); // already playing: no restart
    EXPECT_TRUE(f.e().takeAudioEvents().empty());
    EXPECT_TRUE(f.log.takeNew().empty());

    f.prefs.setString(game::keys::MusicState, "off");
    settings->Music_fun();
    EXPECT_FALSE(music1->audio()->playing);
    EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{"Music off"});
    settings->Music_fun(); // already stopped: nothing
    EXPECT_TRUE(f.log.takeNew().empty());
    // Two calls with "off" produced a single event, the stop made by the first call.
    EXPECT_EQ(f.e().takeAudioEvents().size(), 1u);

    f.prefs.setString(game::keys::MusicState, "on");
    settings->Music_fun();
    EXPECT_TRUE(music1->audio()->playing);
    EXPECT_EQ(f.log.takeNew(), std::vector<std::string>{"Music on"});
}

TEST_F(SoundSettings, SecondMusicUsedWhenTheFirstIsMissing) {
    build(false, true);
    f.prefs.setString(game::keys::MusicState, "on");
    settings->Music_fun();
    // The build did not start this source, so it can only be playing because Music_fun fell back
    // to it.
    EXPECT_TRUE(music2->audio()->playing);
}

/// The menu scene itself: the music survives loads and a return starts no second one.
TEST(BackgroundMusic, OneMusicAcrossMenuVisits) {
    SpineFixture f;
    f.load("MainMenu");
    f.frames(2);
    auto events = f.e().takeAudioEvents();
    // The first visit starts the music exactly once.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].objectName, "BG_Sound1");
    EXPECT_TRUE(events[0].play);

    f.load("Selection");
    f.frames(2);
    // The music is still found after the menu scene was replaced, because it lives in the
    // persistent scene.
    engine::Object* music = f.find("BG_Sound1");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->audio()->playing);

    f.load("MainMenu");
    f.frames(2);
    // Returning to the menu neither restarts the surviving music nor starts another.
    EXPECT_TRUE(f.e().takeAudioEvents().empty());
    const auto* kept = f.e().persistentScene().named("BG_Sound");
    ASSERT_NE(kept, nullptr);
    int live = 0;
    // The list can still hold destroyed objects, so its size would not do; only live ones are
    // counted.
    for (auto* o : *kept) live += !o->destroyed();
    EXPECT_EQ(live, 1);
    // Comparing the pointer shows that this is the very object from the first visit, not a new one
    // with the same name.
    EXPECT_EQ(f.find("BG_Sound1"), music);
    EXPECT_EQ(f.e().scene()->find("BG_Sound"), nullptr); // the second copy removed itself
}

/// The menu's switches store exactly "on" / "off", show the icon and apply it.
TEST(AudioSwitches, PressesStoreShowAndApply) {
    SpineFixture f;
    f.load("MainMenu");
    f.frames(2);
    engine::Object* soundBtn = f.e().findPath("/Canvas/SoundSwitch");
    engine::Object* musicBtn = f.e().findPath("/Canvas/MusicSwitch");
    ASSERT_TRUE(soundBtn && musicBtn);
    // Before a press the switch shows its on icon.
    EXPECT_EQ(soundBtn->image()->sprite->name, "Icon_Sound");

    EXPECT_EQ(f.e().click(musicBtn), "");
    EXPECT_EQ(f.prefs.getString(game::keys::MusicState), "off");
    EXPECT_EQ(musicBtn->image()->sprite->name, "Icon_MusicOff");
    // The music switch stops the source itself, whereas the sound switch below leaves sources
    // alone and pauses the listener.
    EXPECT_FALSE(f.find("BG_Sound1")->audio()->playing);

    EXPECT_EQ(f.e().click(soundBtn), "");
    EXPECT_EQ(f.prefs.getString(game::keys::SoundState), "off");
    EXPECT_EQ(soundBtn->image()->sprite->name, "Icon_SoundOff");
    EXPECT_TRUE(f.e().listener.paused);

    EXPECT_EQ(f.e().click(musicBtn), "");
    EXPECT_EQ(f.prefs.getString(game::keys::MusicState), "on");
    // The listener is still paused from the sound switch; the two settings do not undo each other.
    EXPECT_TRUE(f.find("BG_Sound1")->audio()->playing);

    // A stored "off" is shown and applied when the menu opens again.
    f.load("Selection");
    // Leaving and coming back builds the menu anew, so the icon must come from the stored value
    // and not from the earlier button.
    f.load("MainMenu");
    f.frames(2);
    EXPECT_EQ(f.e().findPath("/Canvas/SoundSwitch")->image()->sprite->name, "Icon_SoundOff");
    EXPECT_TRUE(f.e().listener.paused);
}

} // namespace
