#include "game/core/look_book.hpp"

#include <array>
#include <utility>

#include "engine/engine.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"
#include "engine/services/look_camera.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/look_record.hpp"

namespace game {

namespace detail_look_book {

struct Backdrop {
    std::string_view mode;
    engine::Color top, bottom;
};

// Each mode's own colours, soft enough that the outfit stands out.
constexpr std::array<Backdrop, 5> kBackdrops = {{
    {"Mode1", {0.99f, 0.95f, 0.93f, 1}, {0.93f, 0.84f, 0.86f, 1}}, // bridal ivory to blush
    {"Mode2", {1.00f, 0.90f, 0.74f, 1}, {0.95f, 0.62f, 0.50f, 1}}, // festive marigold
    {"Mode3", {0.55f, 0.42f, 0.78f, 1}, {0.22f, 0.14f, 0.38f, 1}}, // party-night violet
    {"Mode4", {0.80f, 0.91f, 0.95f, 1}, {0.56f, 0.70f, 0.80f, 1}}, // street-style sky
    {"Mode5", {0.85f, 0.20f, 0.27f, 1}, {0.45f, 0.06f, 0.12f, 1}}, // red carpet
}};

engine::LookFrame frameFor(std::string_view mode) {
    engine::LookFrame f;
    f.width = kLookWidth;
    f.height = kLookHeight;
    f.top = {0.98f, 0.93f, 0.95f, 1};
    f.bottom = {0.90f, 0.82f, 0.88f, 1};
    for (const Backdrop& b : kBackdrops)
        if (b.mode == mode) {
            f.top = b.top;
            f.bottom = b.bottom;
        }
    return f;
}

} // namespace detail_look_book

int64_t keepLook(engine::Prefs& prefs, engine::Look look, const std::filesystem::path& picture) {
    const Outcome outcome = outcomeOf(look.playerTotal, look.rivalTotal);
    look.outcome = std::string(outcomeWord(outcome));
    recordContest(prefs, look.mode, look.playerTotal, outcome);
    const int64_t id = prefs.addLook(std::move(look), picture);
    while (prefs.looks().size() > kKeptLooks) prefs.removeLook(prefs.looks().front().id);
    return id;
}

void LookShot::take(engine::Engine& e, engine::Object* model, std::string_view mode, std::vector<std::string> items) {
    taken_ = true;
    items_ = std::move(items);
    takenAt_ = e.clock().now().toIso();
    job_.reset();
    engine::LookCamera* camera = e.camera();
    engine::LookFolder* folder = e.prefs().lookFolder();
    if (!model || !folder || !folder->enabled()) return;
    if (!camera) {
        e.log().writeOnce("looks: this build draws no pictures; looks are kept without them");
        return;
    }
    const auto file = folder->newTempFile();
    if (!file) return; // the folder said why
    std::string error;
    job_ = camera->take(*model, detail_look_book::frameFor(mode), *file, &error);
    if (!job_) folder->reportFailure(error);
}

int64_t LookShot::keep(engine::Engine& e, engine::Look facts) {
    std::shared_ptr<engine::PictureJob> job = std::exchange(job_, nullptr);
    facts.items = std::exchange(items_, {});
    facts.takenAt = std::exchange(takenAt_, {});
    taken_ = false;
    // In the window the worker is long done after the judging's ten seconds;
    // a headless run gets there sooner in real time and waits for it. A stuck
    // worker costs the picture, never the facts.
    std::filesystem::path picture;
    engine::LookFolder* folder = e.prefs().lookFolder();
    if (job && job->waitFor(2.0)) {
        if (job->ok) picture = job->file;
        else if (folder) folder->reportFailure(job->error);
    } else if (job && folder) {
        folder->reportFailure("the picture was not written in time");
    }
    return keepLook(e.prefs(), std::move(facts), picture);
}

} // namespace game
