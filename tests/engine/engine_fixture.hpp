/*
 * Gives engine tests a complete engine that needs no game: assets come from a temporary folder
 * that the tests fill themselves, and time moves only when a test asks for frames. Everything is
 * owned by the fixture and lives as long as the test's local variable. Behaviours report into a
 * list that the test supplies, so the order of events can be compared as plain strings.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/log.hpp"

namespace enginetest {

/// A behaviour that records what happens to it.
struct Recorder : engine::Behaviour {
    // Not owned, and null switches recording off. Several recorders may share one list, where the
    // label tells them apart.
    std::vector<std::string>* events = nullptr;
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Object* other = nullptr;
    std::vector<engine::Object*> others;
    engine::Sprite icon = nullptr;

    void start() override { note("start"); }
    void note(const std::string& s) { if (events) events->push_back(label + ":" + s); }
    void bump(int by) { count += by; }
    void setLabel(std::string s) { label = std::move(s); }
    // A coroutine: each co_await hands control back until the wait is over, so the notes mark how
    // far it has come. It touches this object again after each wait, so the recorder must still be
    // alive then.
    engine::Sequence waits(float first, float second) {
        note("seq-begin");
        co_await engine::wait(first);
        note("after-first");
        co_await engine::wait(second);
        note("after-second");
    }
};

/// Engine with a registry holding Recorder and a temp assets folder.
class Fixture {
public:
    // Members are initialised in the order they are declared, not in the order of this list. dir_
    // must stay declared ahead of resources_, which is built from it.
    Fixture() : dir_(makeDir()), resources_(std::make_unique<engine::Resources>(dir_)) {
        registry_.type<Recorder>("Recorder")
            .field("count", &Recorder::count)
            .field("speed", &Recorder::speed)
            .field("flag", &Recorder::flag)
            .field("label", &Recorder::label)
            .field("other", &Recorder::other)
            .field("others", &Recorder::others)
            .field("icon", &Recorder::icon)
            .handler("bump", &Recorder::bump, {"by"})
            .handler("setLabel", &Recorder::setLabel)
            .handler("waits", &Recorder::waits);
        resources_->addSprite("Dot", 100, 50);
        // The services are given by position, and the log is the only one supplied.
        engine_ = std::make_unique<engine::Engine>(registry_, *resources_, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log_, nullptr});
    }
    ~Fixture() {
        // The engine was built on the registry, the resources and the log, so it goes before them
        // and before the folder.
        engine_.reset();
        std::error_code ec;
        // The overload with an error code does not report failures by throwing, which would end
        // the program in a destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    engine::Engine& engine() { return *engine_; }
    engine::Registry& registry() { return registry_; }
    engine::Log& log() { return log_; }
    const std::filesystem::path& dir() const { return dir_; }

    void writeScene(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
    }
    // Missing parent folders are created first, and a file already there is overwritten.
    void writeFile(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
    }
    /// Runs frames of 1/60 s.
    void frames(int n) { for (int i = 0; i < n; ++i) engine_->frame(1.f / 60); }

private:
    static std::filesystem::path makeDir() {
        static int counter = 0;
        auto d = std::filesystem::temp_directory_path() /
                 ("runway-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(d);
        return d;
    }
    std::filesystem::path dir_;
    engine::Registry registry_;
    engine::Log log_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace enginetest
