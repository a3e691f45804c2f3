// "My looks" in the window: a tap on a kept look opens it, SAVE IMAGE writes
// a copy into the desktop's pictures folder (here a scratch home whose
// user-dirs file names it) and the notice line says where.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_app.hpp"
#include "engine/scene.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/store_test_util.hpp"
#include "platform/look_camera.hpp"
#include "platform/window.hpp"

namespace looks_window_test {

namespace fs = std::filesystem;

// A click is a press followed by a release at the same point in window coordinates. SDL copies the
// event into its queue, so the local one may go out of scope.
void pushClick(uint32_t window, engine::Vec2 at) {
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(at.x);
        e.button.y = int(at.y);
        SDL_PushEvent(&e);
    }
}

/// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    // The pointer from getenv may go stale once setenv runs, so the old value is copied into old_
    // first.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Unset and set to empty text are different states: old_ without a value means the
        // variable was not set, so it is removed again.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LooksWindow, SaveImageWritesIntoThePicturesFolderAndSaysWhere) {
    store_test::TempDir tmp;
    const fs::path home = tmp.path() / "home", data = tmp.path() / "data", config = home / ".config";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Snaps\"\n";
    // Both are set before the app is built and last to the end of the test, so programs started
    // meanwhile inherit the scratch home.
    ScopedEnv h("HOME", home.string()), c("XDG_CONFIG_HOME", config.string());

    app::AppConfig config_;
    config_.headless = false;
    config_.adsOn = false;
    config_.dataDir = data.string();
    app::GameApp game(config_);
    {
        // One kept look with a real picture, as the judging leaves it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 36, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 240, 120, 160));
        const std::vector<uint8_t> png = platform::SoftwareLookCamera::encodePng(s, nullptr);
        SDL_FreeSurface(s);
        auto temp = game.lookFolder().newTempFile();
        ASSERT_TRUE(temp);
        ASSERT_TRUE(engine::LookFolder::writeFile(*temp, png, nullptr));
        engine::Look look;
        look.takenAt = "2026-12-30T10:40:38";
        look.mode = "Mode2";
        look.outcome = "win";
        look.playerTotal = 24;
        look.rivalTotal = 20;
        game.prefs().addLook(look, *temp);
        game.prefs().commit();
    }
    ASSERT_FALSE(game.loadFirstScene("Looks"));
    engine::Engine& e = game.engine();

    std::string error;
    platform::WindowOptions o;
    o.sound = false;
    o.maxFrames = 400;
    o.error = &error;
    bool opened = false;
    std::string notice;
    // The steps at frames 5, 12 and 20 leave gaps so that a click can take effect before its
    // result is read: the tap at 5 has seven frames to open the detail view that is checked at 12.
    o.onFrame = [&](const platform::FrameInfo& f) {
        if (f.frame == 5) pushClick(f.windowId, f.picture.fromCanvas({-330, 373})); // the newest look
        if (f.frame == 12) {
            engine::Object* detail = e.findPath("/Canvas/Detail");
            opened = detail && detail->activeInHierarchy();
            pushClick(f.windowId, f.picture.fromCanvas({220, -605})); // SAVE IMAGE
        }
        if (f.frame == 20) {
            engine::Object* line = e.findPath("/Canvas/Detail/Notice");
            if (line && line->activeInHierarchy() && line->text()) notice = line->text()->text;
            return false;
        }
        return true;
    };
    if (platform::runWindow(e, o) != 0) GTEST_SKIP() << "no display: " << error;
    EXPECT_TRUE(opened) << "the tap did not open the look";

    // xdg-user-dir reads the user-dirs file; without the program the home folder takes it.
    const bool hasProgram = std::system("command -v xdg-user-dir >/dev/null 2>&1") == 0;
    const fs::path folder = hasProgram ? home / "Snaps" : home;
    // From takenAt "2026-12-30T10:40:38" the name keeps the date and drops the time; "win" is the
    // look's outcome.
    const fs::path saved = folder / "runway-look-2026-12-30-festive-win.png";
    EXPECT_TRUE(fs::exists(saved)) << "notice: " << notice;
    EXPECT_EQ(notice, "Saved to ~/" + fs::relative(saved, home).string()) << "a path in the home folder reads ~/...";
    std::ifstream in(saved, std::ios::binary);
    // A PNG file starts with one non-text byte and then the letters PNG, so the comparison begins
    // at index 1. If the file cannot be read the buffer stays zero and the check fails.
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

} // namespace looks_window_test
