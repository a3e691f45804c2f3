#pragma once
#include "engine/coroutine.hpp"
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scheduler;

/// A timed sequence: a coroutine owned by a behaviour. `co_await wait(s)`
/// resumes in the first frame whose game time has reached the target;
/// `co_await wait(0)` and `co_await nextFrame()` defer to the next frame.
/// `co_await other()` runs another sequence to its end and goes on in the
/// frame it ends; stopping the outer sequence ends the inner one too.
class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        bool cancelled = false; ///< owned by the scheduler from then on
        bool running = false;
        uint64_t id = 0;                              ///< set when started by a behaviour
        coro::coroutine_handle<promise_type> parent;   ///< the sequence awaiting this one
        coro::coroutine_handle<promise_type> child;    ///< the sequence this one awaits

        Sequence get_return_object() { return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            // An awaited sequence hands control back to the one awaiting it.
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                if (auto p = h.promise().parent) return p;
                return coro::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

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

    /// Awaiting a sequence runs it now, inside the awaiting one, to its end.
    struct Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    Handle h_;
};

/// Owns the awaited sequence until the awaiting one resumes.
struct Sequence::Awaiter {
    Sequence owned;
    bool await_ready() const noexcept { return !owned.h_ || owned.h_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept;
};
inline Sequence::Awaiter Sequence::operator co_await() && noexcept { return Awaiter{std::move(*this)}; }

/// Names one started sequence; stop() ends that sequence and no other.
/// Safe to keep after the sequence ended or its behaviour went away.
class SequenceHandle {
public:
    SequenceHandle() = default;
    /// True while the sequence has not ended or been stopped.
    bool running() const;
    /// Ends the sequence (and the sequence it awaits); does nothing when it already ended.
    void stop();

private:
    friend class Behaviour;
    SequenceHandle(Behaviour* owner, std::weak_ptr<void> alive, uint64_t id)
        : owner_(owner), alive_(std::move(alive)), id_(id) {}
    Behaviour* owner_ = nullptr;
    std::weak_ptr<void> alive_;
    uint64_t id_ = 0;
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
    /// Ends a sequence (with the ones it awaits): destroyed now when idle, else
    /// when it next suspends.
    void cancel(Sequence::Handle h);
    size_t waitingCount() const { return entries_.size(); }

private:
    friend struct WaitSeconds;
    struct Entry {
        double target;
        uint64_t frame;
        Sequence::Handle h; ///< the innermost sequence of its chain
    };
    std::vector<Entry> entries_;
    double now_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
