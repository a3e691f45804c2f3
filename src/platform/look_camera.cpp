/*
 * Renders one object over a fading backdrop into an offscreen surface and saves it as a PNG on a
 * worker thread. draw() runs on the caller's thread and keeps its offscreen target for the next
 * picture of the same size. take() draws, copies the pixels and queues the copy; work() encodes
 * and writes it, then reports through the job. mutex_ guards the queue, busy_ and stopping_, while
 * the target is touched only on the calling side.
 */
#include "platform/look_camera.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/store/looks_folder.hpp"
#include "platform/offscreen.hpp"
#include "platform/png_file.hpp"
#include "platform/renderer.hpp"

namespace platform {

namespace detail_look_camera {

/// Room left around the subject, as a share of the picture's height.
constexpr float kMargin = 0.05f;

// Clamps before scaling so the byte cannot wrap; 0.5 becomes 128. Alpha is fixed at 255.
SDL_Color toSdl(const engine::Color& c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

/// The world bounds of what the items draw; false when they draw nothing.
bool boundsOf(const std::vector<engine::DrawItem>& items, float& x0, float& y0, float& x1, float& y1) {
    // The bounds start inside out, so the first corner replaces all four values.
    x0 = y0 = std::numeric_limits<float>::max();
    x1 = y1 = std::numeric_limits<float>::lowest();
    bool any = false;
    for (const auto& it : items) {
        if (it.size.x == 0 || it.size.y == 0 || std::fabs(it.world.det()) < 1e-12f) continue;
        const float hx = it.size.x / 2, hy = it.size.y / 2;
        for (engine::Vec3 p : {engine::Vec3{-hx, -hy, 0}, engine::Vec3{hx, -hy, 0}, engine::Vec3{hx, hy, 0},
                               engine::Vec3{-hx, hy, 0}}) {
            // A turned item reaches further than its size: a 2 by 2 square turned 45 degrees spans
            // about 2.83. Hence all four corners are mapped.
            const engine::Vec3 w = it.world.apply(p);
            x0 = std::min(x0, w.x);
            y0 = std::min(y0, w.y);
            x1 = std::max(x1, w.x);
            y1 = std::max(y1, w.y);
        }
        any = true;
    }
    // Bounds with no width or height are refused, because the fit divides by both.
    return any && x1 > x0 && y1 > y0;
}

} // namespace detail_look_camera

// The thread enters work() at once, so the mutex, the conditions, the queue and the flags must be
// declared before worker_.
SoftwareLookCamera::SoftwareLookCamera() : worker_([this] { work(); }) {}

SoftwareLookCamera::~SoftwareLookCamera() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Returns only after the pictures still queued have been processed.
    worker_.join();
}

SDL_Surface* SoftwareLookCamera::surface() const { return off_ ? off_->surface : nullptr; }

bool SoftwareLookCamera::draw(engine::Object& subject, const engine::LookFrame& frame, std::string* error) {
    namespace d = detail_look_camera;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (frame.width <= 0 || frame.height <= 0 || frame.width > 4096 || frame.height > 4096)
        return fail("picture size out of range");
    // A new size drops the old target first, so an earlier surface() pointer is then dead. If
    // making the new one fails, off_ stays empty and the next draw tries again.
    if (!off_ || off_->w != frame.width || off_->h != frame.height) {
        off_.reset();
        RendererOptions options;
        options.spriteBytes = size_t(48) << 20; // a model's parts at one size
        options.textBytes = size_t(4) << 20;
        std::string why;
        auto off = Offscreen::make(frame.width, frame.height, options, &why);
        if (!off) return fail(why);
        off_ = std::move(off);
    }
    SDL_Renderer* r = off_->sdl;

    // The backdrop: one quad, its colour fading from top to bottom.
    const SDL_Color top = d::toSdl(frame.top), bottom = d::toSdl(frame.bottom);
    const float w = float(frame.width), h = float(frame.height);
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Vertex quad[4] = {{{0, 0}, top, {0, 0}}, {{w, 0}, top, {0, 0}}, {{w, h}, bottom, {0, 0}},
                                {{0, h}, bottom, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Untextured geometry uses the renderer's blend mode; with none, the quad replaces the
    // previous picture outright.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(r, nullptr, quad, 4, indices, 6);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    // The subject alone (no particles: they are a moment, not the look),
    // scaled and moved to fill the picture.
    engine::buildDrawListOf(subject, items_);
    // Removed before measuring, so they do not widen the bounds either.
    std::erase_if(items_, [](const engine::DrawItem& it) { return it.kind == engine::DrawItem::Kind::Particles; });
    float x0, y0, x1, y1;
    // A subject that draws nothing leaves the backdrop alone, and that still counts as success.
    if (d::boundsOf(items_, x0, y0, x1, y1)) {
        const float viewH = engine::Engine::kWorldHeight * (1 - 2 * d::kMargin);
        const float viewW = engine::Engine::kWorldHeight * w / h - engine::Engine::kWorldHeight * 2 * d::kMargin;
        // The tighter axis decides. With world height 20 and a 2:1 picture the room is 38 by 18,
        // so a 10 by 3 subject gets min(3.8, 6) = 3.8.
        const float s = std::min(viewW / (x1 - x0), viewH / (y1 - y0));
        engine::Affine fit;
        fit.a = fit.d = s;
        // Brings the middle of the bounds to the origin: x from 2 to 6 at scale 2 gives tx = -8,
        // so the edges land at -4 and 4.
        fit.tx = -(x0 + x1) / 2 * s;
        fit.ty = -(y0 + y1) / 2 * s;
        for (auto& it : items_) {
            it.world = fit * it.world;
            // A clip is not carried through fit, so it would no longer match the moved item.
            it.hasClip = false;
        }
        // The picture is the whole output: world height 20 over its height.
        Letterbox box;
        box.w = w;
        box.h = h;
        off_->renderer->sprites().beginFrame();
        off_->renderer->texts().beginFrame();
        off_->renderer->drawItems(items_, box);
    }
    // SDL may batch its drawing; the flush puts the pixels in the surface before anyone reads it.
    SDL_RenderFlush(r);
    return true;
}

std::shared_ptr<engine::PictureJob> SoftwareLookCamera::take(engine::Object& subject, const engine::LookFrame& frame,
                                                             std::filesystem::path file, std::string* error) {
    if (!draw(subject, frame, error)) return nullptr;
    // The worker needs pixels of its own, since the next draw() paints over this surface. work()
    // frees the copy.
    SDL_Surface* copy = SDL_DuplicateSurface(off_->surface);
    if (!copy) {
        if (error) *error = std::string("cannot copy the picture: ") + SDL_GetError();
        return nullptr;
    }
    auto job = std::make_shared<engine::PictureJob>();
    job->file = std::move(file);
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({copy, job});
    }
    wake_.notify_one();
    return job;
}

std::vector<uint8_t> SoftwareLookCamera::encodePng(SDL_Surface* surface, std::string* error) {
    return platform::encodePng(surface, error);
}

void SoftwareLookCamera::work() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            // Cleared only after the previous job has published its result, so drain() cannot
            // return before that.
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return; // stopping, with every picture written
            task = tasks_.front();
            tasks_.pop_front();
            // Set under the same lock as the pop, so drain() never sees an empty queue while a
            // picture is still in hand.
            busy_ = true;
        }
        std::string error;
        const std::vector<uint8_t> png = encodePng(task.pixels, &error);
        SDL_FreeSurface(task.pixels);
        // An empty encoding skips the write and keeps the encoder's error.
        bool ok = !png.empty() && engine::LookFolder::writeFile(task.job->file, png, &error);
        task.job->ok = ok;
        task.job->error = ok ? std::string() : error;
        // Stored last, with release order: a reader that sees done through an acquire load also
        // sees ok and error.
        task.job->done.store(true, std::memory_order_release);
    }
}

void SoftwareLookCamera::drain() {
    std::unique_lock lock(mutex_);
    // Pictures queued while this waits extend the wait.
    idle_.wait(lock, [&] { return tasks_.empty() && !busy_; });
}

} // namespace platform
