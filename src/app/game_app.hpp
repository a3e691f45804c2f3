#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/picture_export.hpp"
#include "engine/services/random.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/prefs.hpp"

namespace app {

struct Options;

/// The game's first scene, the splash screen.
inline constexpr const char* kFirstScene = "Splash";

/// How to build the app; usually made from the command line by `fromOptions`.
struct AppConfig {
    bool headless = true;
    std::optional<uint64_t> seed;     ///< none: seeded from the system
    std::string dataDir;              ///< headless: empty = in-memory store
    std::optional<engine::DateTime> clockStart; ///< headless fake clock start (none: the real local time)
    bool adsOn = true;                ///< window adverts
    bool verbose = false;
    float dt = 1.f / 60.f;            ///< headless frame step
    std::filesystem::path assetsDir;  ///< empty: `defaultAssetsDir()`

    static AppConfig fromOptions(const Options& o);
};

/// The composition root: the name registry with every game behaviour, the
/// resources, the services and the engine, wired for a headless run (memory
/// store, recording adverts and links, a fake clock that moves with game
/// time) or for the window (SQLite store, simulated adverts, the desktop's
/// link opener, the system clock). A test host adds its own types and scenes
/// (`setHostAdditions`).
class GameApp {
public:
    explicit GameApp(const AppConfig& config);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Where `findAssets()` finds them: RUNWAY_ASSETS when set and not empty,
    /// else beside the installed binary, else the source tree's folder.
    static std::filesystem::path defaultAssetsDir();

    engine::Engine& engine() { return *engine_; }
    engine::Registry& registry() { return registry_; }
    engine::Resources& resources() { return *resources_; }
    engine::Prefs& prefs() { return *prefs_; }
    engine::LookFolder& lookFolder() { return *lookFolder_; }
    engine::Log& log() { return log_; }
    engine::Random& random() { return *random_; }
    engine::LocalClock& clock() { return *clock_; }
    const AppConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    // The recording services of a headless run (null in the window).
    engine::RecordingAds* recordingAds() { return recordingAds_; }
    engine::RecordingLinks* recordingLinks() { return recordingLinks_; }
    engine::RecordingPictureExport* recordingPictures() { return recordingPictures_; }
    engine::FakeLocalClock* fakeClock() { return fakeClock_; }
    // The window's services (null when headless).
    engine::SimulatedAds* simulatedAds() { return simulatedAds_; }

    /// Loads the first scene now (`name`, or the game's own when empty);
    /// the error when it cannot be built.
    std::optional<std::string> loadFirstScene(const std::string& name);

    /// One frame of `baseDt` seconds (the headless step when 0). The fake
    /// clock moves by the frame's game time first.
    void step(float baseDt = 0);

private:
    AppConfig config_;
    engine::Log log_;
    engine::Registry registry_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::LookFolder> lookFolder_; ///< before prefs_, which uses it to its end
    std::unique_ptr<engine::Prefs> prefs_;
    std::unique_ptr<engine::Ads> ads_;
    std::unique_ptr<engine::Links> links_;
    std::unique_ptr<engine::PictureExport> pictures_;
    std::unique_ptr<engine::LocalClock> clock_;
    std::unique_ptr<engine::Random> random_;
    engine::LinkSettings linkSettings_;
    engine::RecordingAds* recordingAds_ = nullptr;
    engine::RecordingLinks* recordingLinks_ = nullptr;
    engine::RecordingPictureExport* recordingPictures_ = nullptr;
    engine::FakeLocalClock* fakeClock_ = nullptr;
    engine::SimulatedAds* simulatedAds_ = nullptr;
    std::unique_ptr<engine::Engine> engine_; ///< last: destroyed before the services it uses
};

} // namespace app
