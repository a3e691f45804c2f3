/*
 * Runs raster jobs and free-form tasks on worker threads fed by one queue, and holds the finished
 * surfaces until take collects them. submit and post append items; work removes them in order and
 * draws outside the lock, getting the SVG text through svgOf, which keeps it for later jobs on the
 * same file. One mutex guards the queue, the known keys, the texts, the results and the running
 * count.
 */
#include "platform/raster_pool.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/sprites.hpp"

namespace platform {

std::string RasterJob::key() const {
    std::string k = file;
    for (int v : box) {
        k += ',';
        k += std::to_string(v);
    }
    // The letter also parts the last box value from the width: 12 and 64 give 12e64, not 1264.
    k += exact ? 'e' : 's';
    k += std::to_string(width);
    return k;
}

RasterPool::RasterPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker about to wait cannot miss it. Queued items are
        // dropped; join waits only for those already running.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (auto& d : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
}

int RasterPool::defaultThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    // Leaves one core free where it can: 8 cores give 2 threads, 2 give 1, and an unknown count
    // (0) gives 1.
    return int(std::clamp(n > 1 ? n - 1 : 1u, 1u, 2u));
}

void RasterPool::submit(RasterJob job) {
    std::string key = job.key();
    {
        std::lock_guard lock(mutex_);
        // A key stays known after its job is done, so the same job is ignored until forget removes
        // it.
        if (stop_ || !known_.insert(std::move(key)).second) return;
        queue_.push_back(Item{{}, std::move(job)});
    }
    wake_.notify_one();
}

void RasterPool::post(std::function<void(RasterPool&)> task) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        queue_.push_back(Item{std::move(task), {}});
    }
    wake_.notify_one();
}

void RasterPool::take(std::vector<RasterDone>& out) {
    std::lock_guard lock(mutex_);
    // The surfaces pass to the caller: once done_ is cleared, the pool no longer frees them.
    for (auto& d : done_) out.push_back(d);
    done_.clear();
}

size_t RasterPool::outstanding() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_ + done_.size();
}

void RasterPool::forget(const std::string& key) {
    std::lock_guard lock(mutex_);
    known_.erase(key);
}

std::shared_ptr<const std::string> RasterPool::svgOf(const std::string& file) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = files_.find(file); it != files_.end()) return it->second;
    }
    auto text = std::make_shared<std::string>();
    if (std::ifstream in{file, std::ios::binary}) {
        std::ostringstream ss;
        ss << in.rdbuf();
        *text = ss.str();
        SpriteCache::fixGradientUnits(*text);
    }
    std::lock_guard lock(mutex_);
    // The file was read without the lock, so two workers may both have loaded it; emplace keeps
    // the first text and both return that one. An unreadable file is kept as empty text.
    return files_.emplace(file, std::move(text)).first->second;
}

void RasterPool::work() {
    for (;;) {
        Item item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            item = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
        }
        if (item.task) {
            // Runs without the lock, so the task may itself call submit or post.
            item.task(*this);
            std::lock_guard lock(mutex_);
            --running_;
            continue;
        }
        RasterDone d;
        d.job = std::move(item.job);
        const std::shared_ptr<const std::string> svg = svgOf(d.job.file);
        if (!svg->empty()) {
            SpriteCache::Raster r = SpriteCache::rasteriseSvg(*svg, d.job.cropped ? d.job.crop : nullptr, d.job.natW,
                                                              d.job.natH, d.job.width);
            d.ok = r.ok;
            d.surface = r.surface;
            d.u0 = r.u0;
            d.v0 = r.v0;
            d.u1 = r.u1;
            d.v1 = r.v1;
            d.opaque = r.opaque;
            d.flat = r.flat;
            d.color = r.color;
        }
        std::lock_guard lock(mutex_);
        --running_;
        // The pool may have begun to stop during the drawing; the surface is then freed here
        // instead of being queued.
        if (stop_) {
            if (d.surface) SDL_FreeSurface(d.surface);
            return;
        }
        done_.push_back(std::move(d));
    }
}

} // namespace platform
