#include "app/game_app.hpp"

#include <cstdio>

#include "app/assets_dir.hpp"
#include "app/cli.hpp"
#include "app/hooks.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/services/link_settings_file.hpp"
#include "engine/store/sqlite_backend.hpp"
#include "game/register.hpp"
#include "game/results/owed_prizes.hpp"
#if defined(RUNWAY_HAS_PLATFORM) && defined(__EMSCRIPTEN__)
#include "platform/web/browser_links.hpp"
#elif defined(RUNWAY_HAS_PLATFORM)
#include "platform/link_opener.hpp"
#include "platform/xdg_pictures.hpp"
#endif

namespace app {

AppConfig AppConfig::fromOptions(const Options& o) {
    AppConfig c;
    c.headless = o.headless || o.mode != Mode::Window;
    c.seed = o.seed;
    c.dataDir = o.dataDir;
    if (!o.clock.empty()) c.clockStart = engine::DateTime::parseIso(o.clock);
    c.adsOn = o.adsOn;
    c.verbose = o.verbose;
    c.dt = o.dt;
    return c;
}

std::filesystem::path GameApp::defaultAssetsDir() { return findAssets().dir; }

GameApp::GameApp(const AppConfig& config) : config_(config) {
    if (config_.assetsDir.empty()) config_.assetsDir = defaultAssetsDir();
    log_.setVerbose(config_.verbose);
    game::registerGame(registry_);
    const HostAdditions additions = hostAdditions();
    if (additions.registerTypes) additions.registerTypes(registry_);
    resources_ = std::make_unique<engine::Resources>(config_.assetsDir, &log_);

    // The store: a headless run never touches the player's save unless asked
    // to; its looks then go to a scratch folder that goes with the run.
    if (config_.headless && config_.dataDir.empty()) {
        lookFolder_ = std::make_unique<engine::LookFolder>(engine::LookFolder::scratch(&log_));
        prefs_ = std::make_unique<engine::Prefs>(nullptr, &log_);
    } else {
        const std::filesystem::path dataDir = engine::resolveDataDir(config_.dataDir);
        lookFolder_ = std::make_unique<engine::LookFolder>(dataDir / "looks", &log_);
        std::string trouble;
        prefs_ = std::make_unique<engine::Prefs>(engine::openSqlitePrefs(dataDir, &log_, &trouble), &log_);
        // Pictures left by a run killed before its commit have no facts: they
        // go. A store that did not open cleanly may not know its looks: its
        // pictures stay, and new looks are numbered past them.
        if (trouble.empty()) {
            lookFolder_->sweep(prefs_->looks());
        } else {
            lookFolder_->sweepTemporaries();
            prefs_->reserveLookIds(lookFolder_->highestPictureId());
        }
    }
    prefs_->setLookFolder(lookFolder_.get());
    // A chest prize owed by a run that ended while its gems were on the way.
    game::owed_prizes::settle(*prefs_, &log_);

    if (config_.headless) {
        auto ads = std::make_unique<engine::RecordingAds>();
        recordingAds_ = ads.get();
        ads_ = std::move(ads);
        auto links = std::make_unique<engine::RecordingLinks>(&log_);
        recordingLinks_ = links.get();
        links_ = std::move(links);
        auto pictures = std::make_unique<engine::RecordingPictureExport>();
        recordingPictures_ = pictures.get();
        pictures_ = std::move(pictures);
        engine::DateTime start = config_.clockStart ? *config_.clockStart : engine::SystemLocalClock().now();
        auto clock = std::make_unique<engine::FakeLocalClock>(start);
        fakeClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        auto ads = std::make_unique<engine::SimulatedAds>(config_.adsOn);
        simulatedAds_ = ads.get();
        ads_ = std::move(ads);
#if defined(RUNWAY_HAS_PLATFORM) && defined(__EMSCRIPTEN__)
        links_ = std::make_unique<platform::BrowserLinks>(&log_); // a new tab
#elif defined(RUNWAY_HAS_PLATFORM)
        links_ = std::make_unique<platform::XdgLinks>(&log_);
        pictures_ = std::make_unique<platform::XdgPictures>(&log_);
#else
        links_ = std::make_unique<engine::RecordingLinks>(&log_); // no desktop without the front end
#endif
        clock_ = std::make_unique<engine::SystemLocalClock>();
    }
    random_ = config_.seed ? std::make_unique<engine::Random>(*config_.seed) : std::make_unique<engine::Random>();

    std::string error;
    linkSettings_ = engine::loadLinkSettings(config_.assetsDir / "settings.json", &error);
    if (!error.empty()) {
        std::fprintf(stderr, "runway: %s\n", error.c_str());
        log_.write(error);
    }

    engine::Services services;
    services.prefs = prefs_.get();
    services.ads = ads_.get();
    services.links = links_.get();
    services.clock = clock_.get();
    services.random = random_.get();
    services.log = &log_;
    services.linkSettings = &linkSettings_;
    if (const LookCameraHook camera = lookCameraHook()) services.camera = camera();
    services.pictures = pictures_.get();
    engine_ = std::make_unique<engine::Engine>(registry_, *resources_, services);
    if (additions.scenesDir && engine_->sceneLoader()) engine_->sceneLoader()->addScenesDir(additions.scenesDir);
}

GameApp::~GameApp() {
    // The scene's behaviours may still write preferences as they go.
    engine_.reset();
    prefs_->commit();
}

std::optional<std::string> GameApp::loadFirstScene(const std::string& name) {
    return engine_->loadSceneNow(name.empty() ? kFirstScene : name);
}

void GameApp::step(float baseDt) {
    if (baseDt <= 0) baseDt = config_.dt;
    // The same scaled step the engine is about to take.
    if (fakeClock_) fakeClock_->advance(static_cast<double>(baseDt * engine_->timeScale));
    engine_->frame(baseDt);
}

} // namespace app
