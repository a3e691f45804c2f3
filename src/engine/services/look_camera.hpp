#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/math.hpp"

namespace engine {

class Object;

/// A picture on its way to a file: drawn in the frame that asked for it,
/// encoded and written by a worker thread. `done` turns true (release) once
/// `ok` and `error` are final.
struct PictureJob {
    std::filesystem::path file;
    std::atomic<bool> done{false};
    bool ok = false;
    std::string error;

    bool finished() const { return done.load(std::memory_order_acquire); }
    /// Waits up to `seconds` of real time for the worker; true when finished.
    bool waitFor(double seconds) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!finished()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

/// What a look's picture shows and how large it is.
struct LookFrame {
    int width = 360;
    int height = 640;
    Color top{1, 1, 1, 1};    ///< the backdrop, fading from `top` to `bottom`
    Color bottom{1, 1, 1, 1};
};

/// Takes pictures of one object and its children alone on a plain backdrop
/// (the kept looks). The front end draws; a build without one has none.
class LookCamera {
public:
    virtual ~LookCamera() = default;
    /// Draws `subject` and its live children now, framed to fill the picture,
    /// and hands the PNG to a worker that writes it to `file`. Null when the
    /// picture cannot even be started (the reason in `error`).
    virtual std::shared_ptr<PictureJob> take(Object& subject, const LookFrame& frame, std::filesystem::path file,
                                             std::string* error) = 0;
};

} // namespace engine
