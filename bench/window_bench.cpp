// The game in a real window with SDL's software renderer (SDL_RENDER_DRIVER
// is set to "software" unless given), at the default 540 × 960:
// - BM_WindowStartup: from starting a process to its first frame in the
//   window (the process is this program again, told by the environment to
//   open the game's window, report its first frame and quit); driver:1 with
//   the renderer the window picks itself;
// - BM_WindowIdleMenu: the main menu left alone in runWindow, 3 s measured
//   once its entrances are over: frames a second, the process's CPU time as
//   a share of one core, present intervals more than 2 ms off 16.7 ms, and
//   the texts rendered and sprites rasterised meanwhile (none on a steady screen);
// - BM_WindowContests: whole contests played by the built-in player into the
//   window: frames over 16.7 ms, the worst, p99 and each scene's first-visit
//   worst (driver:0 the software renderer; driver:1 GL, reported only);
// - BM_WindowStylingFrame: the busiest styling frames, step, draw and
//   present, with their art drawn once before: judging:0 the item panel open
//   while the categories switch (panels slide, the model zooms), judging:1 the
//   judging of a submitted look; the time is the mean frame, the counters
//   the slowest frame and the 95th percentile;
// - BM_WindowSceneLoad/<scene>: each scene visited once, then loaded again:
//   the frame that loads and shows it, draw and present included.
// They need a display; `./dev bench` gives them a virtual one when there is none.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "app/runner.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/log.hpp"
#include "ratio.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/art_warmer.hpp"
#include "platform/renderer.hpp"
#include "platform/window.hpp"

extern char** environ;

namespace window_bench {

constexpr int kW = 540, kH = 960;
constexpr double kBudgetMs = 1000.0 / 60; // one refresh at 60 Hz
constexpr const char* kChildFd = "RUNWAY_BENCH_FIRST_FRAME_FD";

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void useSoftwareRenderer() { setenv("SDL_RENDER_DRIVER", "software", 0); }

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display (./dev bench starts a virtual one)");
    return false;
}

/// A fresh data folder for the game's store, removed afterwards.
struct DataDir {
    std::filesystem::path path;
    DataDir() {
        std::string t = (std::filesystem::temp_directory_path() / "runway-window-bench-XXXXXX").string();
        path = mkdtemp(t.data()) ? t : std::string();
    }
    ~DataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

/// The game as the window runs it: the store in a fresh folder, simulated adverts.
std::unique_ptr<app::GameApp> windowGame(const DataDir& dir) {
    app::AppConfig c;
    c.headless = false;
    c.dataDir = dir.path.string();
    c.seed = 5;
    return std::make_unique<app::GameApp>(c);
}

// ------------------------------------------------------------------ startup

/// In the child: the game's own way into the window, up to its first frame.
void BM_WindowStartupChild(benchmark::State& state) {
    const int fd = std::atoi(std::getenv(kChildFd));
    for (auto _ : state) {
        DataDir dir;
        auto game = windowGame(dir);
        game->loadFirstScene("");
        platform::WindowOptions o;
        o.ads = game->simulatedAds();
        o.onFrame = [fd](const platform::FrameInfo&) {
            const char byte = 1;
            if (write(fd, &byte, 1) != 1) std::_Exit(3);
            std::_Exit(0); // measured: no need to close anything
            return false;
        };
        platform::runWindow(game->engine(), o);
        std::_Exit(4); // the window did not open
    }
}
[[maybe_unused]] const bool childRegistered =
    std::getenv(kChildFd) && benchmark::RegisterBenchmark("BM_WindowStartupChild", BM_WindowStartupChild)->Iterations(1);

void BM_WindowStartup(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    useSoftwareRenderer();
    const bool ownChoice = state.range(0) == 1;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) { state.SkipWithError("no pipe"); return; }
        // the child's environment: ours, with the pipe, and with no renderer
        // named when the window picks its own (driver:1)
        std::string fdVar = std::string(kChildFd) + "=" + std::to_string(pipeFds[1]);
        std::vector<char*> env{fdVar.data()};
        for (char** e = environ; *e; ++e)
            if (!(ownChoice && std::string_view(*e).rfind("SDL_RENDER_DRIVER=", 0) == 0)) env.push_back(*e);
        env.push_back(nullptr);
        std::vector<std::string> args{self, "--benchmark_filter=^BM_WindowStartupChild/", "--benchmark_repetitions=1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&fa, pipeFds[0]);
        pid_t pid = 0;
        const double t0 = seconds();
        const int spawned = posix_spawn(&pid, self.c_str(), &fa, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&fa);
        close(pipeFds[1]);
        char byte = 0;
        const bool drew = spawned == 0 && read(pipeFds[0], &byte, 1) == 1;
        const double t1 = seconds();
        close(pipeFds[0]);
        int status = 0;
        if (spawned == 0) waitpid(pid, &status, 0);
        if (!drew) { state.SkipWithError("the child drew no frame"); return; }
        state.SetIterationTime(t1 - t0);
    }
}
// driver:0 SDL's software renderer, driver:1 the one the window picks itself
BENCHMARK(BM_WindowStartup)->ArgName("driver")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(3);
RUNWAY_FIGURE("window-first-frame software ms", "BM_WindowStartup/driver:0", 1e3);
RUNWAY_FIGURE("window-first-frame default-renderer ms", "BM_WindowStartup/driver:1", 1e3);

// ------------------------------------------------------------------ idle menu

void BM_WindowIdleMenu(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    useSoftwareRenderer();
    // the menu's entrances are over by 2 s: from then on the screen is steady
    constexpr double kSettle = 2.5, kMeasure = 3.0;
    double fps = 0, cpu = 0, worstOff = 0;
    size_t uneven = 0, textMisses = 0, spritesMade = 0;
    for (auto _ : state) {
        DataDir dir;
        auto game = windowGame(dir);
        game->loadFirstScene("MainMenu");
        platform::WindowOptions o;
        o.ads = game->simulatedAds();
        o.ads->showBanner(); // as it is from the splash on
        double start = 0, cpu0 = 0, last = 0;
        uint64_t frame0 = 0;
        size_t misses0 = 0, made0 = 0;
        uneven = 0;
        worstOff = 0;
        const double opened = seconds();
        o.onFrame = [&](const platform::FrameInfo& f) {
            // Called right after each present: the gaps are the present intervals.
            const double now = seconds();
            if (!frame0 && now - opened >= kSettle) {
                frame0 = f.frame;
                start = now;
                cpu0 = cpuSeconds();
                misses0 = f.textMisses;
                made0 = f.spritesMadeInFrames;
            } else if (frame0) {
                const double off = std::fabs((now - last) * 1000 - kBudgetMs);
                worstOff = std::max(worstOff, off);
                if (off > 2) ++uneven;
            }
            last = now;
            if (frame0 && now - start >= kMeasure) {
                fps = double(f.frame - frame0) / (now - start);
                cpu = (cpuSeconds() - cpu0) / (now - start);
                textMisses = f.textMisses - misses0;
                spritesMade = f.spritesMadeInFrames - made0;
                return false;
            }
            return true;
        };
        if (platform::runWindow(game->engine(), o) != 0) { state.SkipWithError("no window"); return; }
        state.SetIterationTime(fps > 0 ? 1 / fps : 0);
    }
    state.counters["fps"] = fps;
    state.counters["cpu%"] = cpu * 100;
    // a steady screen: its frames 16.7 ± 2 ms apart, nothing rendered again
    state.counters["intervalsOff2ms"] = double(uneven);
    state.counters["worstOffMs"] = worstOff;
    state.counters["textMisses"] = double(textMisses);
    state.counters["spritesMade"] = double(spritesMade);
}
BENCHMARK(BM_WindowIdleMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(2);
RUNWAY_COUNTER_FIGURE("window-idle-menu fps", "BM_WindowIdleMenu", "fps", 1);
RUNWAY_COUNTER_FIGURE("window-idle-menu cpu %", "BM_WindowIdleMenu", "cpu%", 1);
RUNWAY_COUNTER_FIGURE("window-idle-menu intervals-off-by-2ms", "BM_WindowIdleMenu", "intervalsOff2ms", 1);
RUNWAY_COUNTER_FIGURE("window-idle-menu text-misses", "BM_WindowIdleMenu", "textMisses", 1);

// ------------------------------------------------------------------ own frame loop

/// A window and renderer made as runWindow makes them, and a headless game
/// driven by protocol commands, drawn into it frame by frame.
struct Stage {
    DataDir dir;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::Runner> runner;
    engine::SimulatedAds ads;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::Renderer> renderer;
    platform::MrecPlacer placer;
    std::unique_ptr<platform::ArtWarmer> warmer;
    float outW = 0, outH = 0;

    /// `driver`: an SDL render driver by name ("opengl"); none: the software one.
    bool open(const std::string& firstScene, const char* driver = nullptr) {
        useSoftwareRenderer();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        if (const char* v = SDL_GetCurrentVideoDriver(); v && std::string_view(v) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, 0);
        if (!window) return false;
        int index = -1;
        for (int i = 0; driver && i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::string_view(info.name) == driver) index = i;
        }
        if (driver && index < 0) return false;
        sdl = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdl && !driver) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl) return false;
        renderer = std::make_unique<platform::Renderer>(sdl);
        renderer->sprites().startWorkers(); // as the window does
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        outW = float(w);
        outH = float(h);
        app::AppConfig c;
        c.seed = 5;
        game = std::make_unique<app::GameApp>(c);
        if (game->loadFirstScene(firstScene)) return false;
        runner = std::make_unique<app::Runner>(*game);
        warmer = std::make_unique<platform::ArtWarmer>(game->engine());
        ads.showBanner();
        return true;
    }
    ~Stage() {
        warmer.reset();
        runner.reset();
        game.reset();
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
    }
    /// Runs a protocol command; false when it answers an error.
    bool command(const std::string& line) {
        std::vector<std::string> out;
        runner->executeLine(line, out);
        return !out.empty() && out.back().rfind("ok", 0) == 0;
    }
    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        game->step();
        platform::drawFrame(*renderer, game->engine(), outW, outH, &ads, placer);
        SDL_RenderPresent(sdl);
        if (!warmer->done()) warmer->step(renderer->sprites(), platform::Letterbox::fit(outW, outH).pixelsPerUnit());
    }
    std::string scene() { return game->engine().scene() ? game->engine().scene()->name() : std::string(); }
};

// ------------------------------------------------------------------ styling

/// The styling scene with the item panel open, switching category every 40
/// frames (the panel slides in, the model zooms); then, with a look
/// submitted, the judging.
void BM_WindowStylingFrame(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const bool judging = state.range(0) == 1;
    Stage s;
    if (!s.open("MainMenu") || !s.command("game set ThemeName Mode1") || !s.command("pref set-int GemsTotal 500")) {
        state.SkipWithError("cannot open the window");
        return;
    }
    const char* looks[] = {"click /Canvas/mainselectionpanel/DressPanels/DressPanel_Bridal/Items/Dress_Bridal_02_Btn",
                           "click /Canvas/mainpanelbuttons/#0/#0/#6",
                           "click /Canvas/mainselectionpanel/LipstickPanel/Items/Lipstick_01_Btn",
                           "click /Canvas/mainpanelbuttons/#0/#0/#2",
                           "click /Canvas/mainselectionpanel/EarringsPanel/Items/Earring_01_Btn"};
    auto dressUp = [&] {
        s.command("load Mode1");
        for (int i = 0; i < 70; ++i) s.frame();
        for (const char* c : looks) {
            s.command(c);
            for (int i = 0; i < 40; ++i) s.frame();
        }
    };
    auto submit = [&] {
        s.command("click /Canvas/PreviewButton");
        for (int i = 0; i < 40; ++i) s.frame();
        s.command("click /Canvas/SubmitButton");
    };
    // Everything measured is drawn once first: the costs of a first visit
    // (rasterising the art) are the scene-load benchmarks' business.
    dressUp();
    if (judging) {
        submit();
        for (int i = 0; i < 1600; ++i) s.frame();
        dressUp();
        submit();
    } else {
        for (int c = 0; c < 9; ++c) {
            s.command("click /Canvas/mainpanelbuttons/#0/#0/#" + std::to_string(c));
            for (int i = 0; i < 40; ++i) s.frame();
        }
    }
    int frame = 0, category = 0;
    std::vector<double> took;
    const size_t rasterisedBefore = s.renderer->sprites().stats().rasterised;
    for (auto _ : state) {
        if (!judging && ++frame % 40 == 0) {
            state.PauseTiming();
            s.command("click /Canvas/mainpanelbuttons/#0/#0/#" + std::to_string(category++ % 9));
            state.ResumeTiming();
        }
        const double t0 = seconds();
        s.frame();
        took.push_back(seconds() - t0);
        state.SetIterationTime(took.back());
    }
    // the busiest frames: the slowest one, and the one slower than 95 % (a
    // rare hiccup of a shared machine moves only the first)
    std::sort(took.begin(), took.end());
    if (!took.empty()) {
        state.counters["worstMs"] = took.back() * 1000;
        state.counters["p95Ms"] = took[took.size() * 95 / 100] * 1000;
    }
    state.counters["items"] = double(s.renderer->itemsDrawn());
    state.counters["rasterised"] = double(s.renderer->sprites().stats().rasterised - rasterisedBefore);
}
BENCHMARK(BM_WindowStylingFrame)->ArgName("judging")->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(300)->Repetitions(3);
// the judging from the submitted look to its winner: about 25 s
BENCHMARK(BM_WindowStylingFrame)->ArgName("judging")->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(1500)->Repetitions(3);

// ------------------------------------------------------------------ scene loads

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(RUNWAY_ASSETS_DIR) / "scenes", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void BM_WindowSceneLoad(benchmark::State& state, const std::string& name) {
    if (!haveDisplay(state)) return;
    Stage s;
    const std::string other = name == "MainMenu" ? "Title" : "MainMenu";
    if (!s.open(other) || !s.command("game set ThemeName Mode1")) {
        state.SkipWithError("cannot open the window");
        return;
    }
    for (int i = 0; i < 3; ++i) s.frame();
    double slowestAfter = 0;
    for (auto _ : state) {
        for (int visit = 0; visit < 2; ++visit) {
            s.command("load " + name);
            const double t0 = seconds();
            s.frame(); // the load happens at the end of the frame's step, then it is drawn
            const double took = seconds() - t0;
            if (s.scene() != name) { state.SkipWithError(("the scene did not load: " + name).c_str()); return; }
            double slowest = 0;
            for (int i = 0; i < 30; ++i) { // its first half second: start handlers, entrances
                const double f0 = seconds();
                s.frame();
                slowest = std::max(slowest, seconds() - f0);
            }
            if (visit == 1) {
                state.SetIterationTime(took);
                slowestAfter = slowest;
            }
            s.command("load " + other);
            for (int i = 0; i < 3; ++i) s.frame();
        }
    }
    state.counters["slowestNextMs"] = slowestAfter * 1000;
}

[[maybe_unused]] const bool scenesRegistered = [] {
    for (const std::string& name : sceneNames())
        benchmark::RegisterBenchmark(("BM_WindowSceneLoad/" + name).c_str(), BM_WindowSceneLoad, name)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    return true;
}();

// ------------------------------------------------------------------ whole contests

constexpr int kContests = 5; // with seed 5 the road reaches every screen by its fifth contest

/// Whole contests played by the built-in player, as in `--headless
/// --autoplay --seed 5`, each frame stepped, drawn (adverts on) and
/// presented in the window. From the first drawn menu frame on: the frames
/// over a 60 Hz refresh, the worst frame and the 99th percentile; per scene,
/// the worst frame of its first visit (the frames from the one that shows it
/// to the last before another scene shows).
void BM_WindowContests(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const bool gl = state.range(0) == 1;
    for (auto _ : state) {
        Stage s;
        if (!s.open("", gl ? "opengl" : nullptr)) {
            state.SkipWithError(gl ? "no GL renderer" : "cannot open the window");
            return;
        }
        struct NullBuf : std::streambuf {
            int overflow(int c) override { return c; }
        } nullBuf;
        std::ostream quiet(&nullBuf);
        auto player = app::makePlayer();
        app::AutoplayRun run(*s.game, quiet, kContests, "");
        s.game->log().setLimit(app::kAutoplayRecordsKept);
        engine::Engine& e = s.game->engine();
        e.recordsEvents = false;
        std::vector<double> took;
        std::map<std::string, double> firstVisit; // scene: worst frame of its first visit, ms
        std::string visiting;
        bool firstVisitOn = false, menuShown = false;
        const double budget = app::kAutoplaySecondsPerContest * kContests;
        while (run.contestsDone() < kContests && e.time() < budget) {
            const double t0 = seconds();
            player->act(e, run);
            s.frame();
            const double ms = (seconds() - t0) * 1000;
            const std::string scene = s.scene();
            if (scene != visiting) {
                visiting = scene;
                firstVisitOn = !firstVisit.count(scene);
                if (firstVisitOn) firstVisit[scene] = 0;
            }
            if (firstVisitOn) firstVisit[scene] = std::max(firstVisit[scene], ms);
            menuShown = menuShown || scene == "MainMenu";
            if (menuShown) took.push_back(ms);
        }
        if (run.contestsDone() < kContests) {
            state.SkipWithError("the player did not finish its contests");
            return;
        }
        std::sort(took.begin(), took.end());
        state.SetIterationTime(took.empty() ? 0 : took.back() / 1000);
        state.counters["frames"] = double(took.size());
        state.counters["over16.7"] = double(took.end() - std::upper_bound(took.begin(), took.end(), kBudgetMs));
        state.counters["worstMs"] = took.empty() ? 0 : took.back();
        state.counters["p99Ms"] = took.empty() ? 0 : took[took.size() * 99 / 100];
        for (const auto& [scene, ms] : firstVisit) state.counters["first:" + scene] = ms;
        const auto& sprites = s.renderer->sprites().stats();
        state.counters["spriteMB"] = double(sprites.bytes) / (1 << 20);
        state.counters["textMisses"] = double(s.renderer->texts().stats().misses());
    }
}
// driver:0 SDL's software renderer (the goals), driver:1 the GL renderer, here drawn in software (reported only)
BENCHMARK(BM_WindowContests)->ArgName("driver")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(1)->Repetitions(1);
RUNWAY_COUNTER_FIGURE("window-contests frames-over-16.7ms", "BM_WindowContests/driver:0", "over16.7", 1);
RUNWAY_COUNTER_FIGURE("window-contests worst-frame ms", "BM_WindowContests/driver:0", "worstMs", 1);
RUNWAY_COUNTER_FIGURE("window-contests p99 ms", "BM_WindowContests/driver:0", "p99Ms", 1);
RUNWAY_COUNTER_FIGURE("window-contests sprite-textures MB", "BM_WindowContests/driver:0", "spriteMB", 1);
RUNWAY_COUNTER_FIGURE("window-contests gl frames-over-16.7ms", "BM_WindowContests/driver:1", "over16.7", 1);
RUNWAY_COUNTER_FIGURE("window-contests gl worst-frame ms", "BM_WindowContests/driver:1", "worstMs", 1);
RUNWAY_COUNTER_FIGURE("window-contests gl p99 ms", "BM_WindowContests/driver:1", "p99Ms", 1);
[[maybe_unused]] const bool firstVisitFigures = [] {
    for (const std::string& name : sceneNames())
        runway_bench::registerFigure("window-contests first-visit-worst " + name + " ms", "BM_WindowContests/driver:0", 1,
                                     "first:" + name);
    return true;
}();

} // namespace window_bench
