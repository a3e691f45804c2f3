#pragma once
// Worker threads that rasterise SVG sprites off the frame loop; the frame
// loop turns what they made into textures (SDL renderers are not shared
// between threads).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace platform {

/// One region of an SVG to rasterise at a width (see SpriteCache).
struct RasterJob {
    std::string file;
    int natW = 1, natH = 1;
    int box[4] = {0, 0, 1, 1};
    bool cropped = false;
    float crop[4] = {0, 0, 0, 0};
    int width = 8;
    bool exact = false;
    /// The job's identity: file, box, width and kind.
    std::string key() const;
};

/// A finished job: the trimmed surface (null when the region is fully
/// transparent or the file could not be rasterised) and what SpriteCache
/// needs to know of it.
struct RasterDone {
    RasterJob job;
    bool ok = false;
    SDL_Surface* surface = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool opaque = false, flat = false;
    SDL_Color color{255, 255, 255, 255};
};

class RasterPool {
public:
    /// `threads` workers (at least one).
    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    /// Queues a job unless the same one is queued or being made; any thread.
    void submit(RasterJob job);
    /// Runs `task` on a worker before the jobs queued after it (a scene walk
    /// that submits jobs of its own).
    void post(std::function<void(RasterPool&)> task);
    /// Moves the finished jobs into `out` (appended); main thread.
    void take(std::vector<RasterDone>& out);
    /// Jobs and tasks queued or running, and finished ones not yet taken.
    size_t outstanding() const;
    /// Forgets that a job was made, so that it may be asked for again (its
    /// texture was dropped).
    void forget(const std::string& key);

    /// True once the pool is being destroyed: long tasks end early.
    bool stopping() const {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    /// A worker count for this machine: one core is left to the frame loop.
    static int defaultThreads();

private:
    struct Item {
        std::function<void(RasterPool&)> task; ///< set for a task
        RasterJob job;
    };
    void work();
    /// The SVG text of a file, read once (gradient units fixed); empty when unreadable.
    std::shared_ptr<const std::string> svgOf(const std::string& file);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    std::vector<RasterDone> done_;
    std::unordered_set<std::string> known_; ///< queued, running or made
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;
    size_t running_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform
