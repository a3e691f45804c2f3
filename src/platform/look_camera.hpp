#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/drawlist.hpp"
#include "engine/services/look_camera.hpp"

namespace platform {

class Renderer;
struct Offscreen;

/// The kept looks' camera: draws the subject in the frame that asks, with
/// SDL's software renderer on a surface of its own (its sprites stay
/// rasterised from one look to the next), and leaves the PNG encoding and
/// the file write to one worker thread, so the frame pays for the drawing
/// only.
class SoftwareLookCamera : public engine::LookCamera {
public:
    SoftwareLookCamera();
    ~SoftwareLookCamera() override; ///< finishes the pictures asked for, then stops the worker
    SoftwareLookCamera(const SoftwareLookCamera&) = delete;
    SoftwareLookCamera& operator=(const SoftwareLookCamera&) = delete;

    std::shared_ptr<engine::PictureJob> take(engine::Object& subject, const engine::LookFrame& frame,
                                             std::filesystem::path file, std::string* error) override;
    /// Draws the subject as `take` does, into the camera's surface, without
    /// writing anything; false when it cannot draw (benchmarks, tests).
    bool draw(engine::Object& subject, const engine::LookFrame& frame, std::string* error);
    /// The surface `draw` drew into (null before the first draw).
    SDL_Surface* surface() const;
    /// Waits until every picture asked for is written.
    void drain();
    /// The PNG bytes of a surface; empty when it cannot be encoded.
    static std::vector<uint8_t> encodePng(SDL_Surface* surface, std::string* error);

private:
    struct Task {
        SDL_Surface* pixels;
        std::shared_ptr<engine::PictureJob> job;
    };
    void work();

    std::unique_ptr<platform::Offscreen> off_;
    std::vector<engine::DrawItem> items_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Task> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
