#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scheduler;

/// A timed sequence: a coroutine owned by a behaviour. `co_await wait(s)`
/// resumes in the first frame whose game time has reached the target;
/// `co_await wait(0)` and `co_await nextFrame()` defer to the next frame.
class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        bool cancelled = false; ///< owned by the scheduler from then on
        bool running = false;
        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Sequence() { if (h_) h_.destroy(); }
    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    Handle h_;
};

/// Awaitable: wait game seconds (0 = next frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitSeconds nextFrame() { return WaitSeconds{0}; }

/// Resumes waiting sequences in frame order; owned by the engine.
class Scheduler {
public:
    ~Scheduler();
    /// Game time and frame number of the current frame.
    void setNow(double time, uint64_t frame) { now_ = time; frame_ = frame; }
    double now() const { return now_; }
    /// Resumes every due sequence, in the order they began waiting; sequences
    /// that begin waiting during this call wait for a later frame.
    void resumeDue();
    /// Runs a sequence up to its first wait; the handle stays owned by the caller.
    static void run(Sequence::Handle h);
    /// Ends a sequence: destroyed now when idle, else when it next suspends.
    void cancel(Sequence::Handle h);
    size_t waitingCount() const { return entries_.size(); }

private:
    friend struct WaitSeconds;
    struct Entry {
        double target;
        uint64_t frame;
        Sequence::Handle h;
    };
    std::vector<Entry> entries_;
    double now_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
