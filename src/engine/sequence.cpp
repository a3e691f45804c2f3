#include "engine/sequence.hpp"

namespace engine {

namespace detail_sequence {
using Handle = Sequence::Handle;
/// The outermost sequence of a chain of awaiting sequences: it carries the
/// running and cancelled marks for the whole chain.
Handle rootOf(Handle h) {
    while (h.promise().parent) h = h.promise().parent;
    return h;
}
/// The innermost sequence of a chain: the one that waits in the scheduler.
Handle leafOf(Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
} // namespace detail_sequence

coro::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
    const Handle child = owned.h_;
    auto& c = child.promise();
    c.parent = parent;
    c.scheduler = parent.promise().scheduler;
    c.id = parent.promise().id;
    parent.promise().child = child;
    return child; // runs the inner sequence now, up to its first wait
}

void Sequence::Awaiter::await_resume() const noexcept {
    if (!owned.h_) return;
    if (auto p = owned.h_.promise().parent) p.promise().child = {};
}

void WaitSeconds::await_suspend(Sequence::Handle h) {
    Scheduler* s = h.promise().scheduler;
    // A sequence without a scheduler (never started by a behaviour) cannot wait.
    if (!s) return;
    s->entries_.push_back({s->now_ + (seconds > 0 ? seconds : 0), s->frame_, h});
}

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (!e.h) continue;
        auto root = detail_sequence::rootOf(e.h);
        if (root.promise().cancelled) root.destroy();
    }
}

void Scheduler::run(Sequence::Handle h) {
    auto root = detail_sequence::rootOf(h);
    auto& p = root.promise();
    p.running = true;
    h.resume(); // h itself may be gone afterwards: an inner sequence that ended
    p.running = false;
    // Cancelled while it ran and finished now: nobody else owns it any more.
    if (p.cancelled && root.done()) root.destroy();
}

void Scheduler::resumeDue() {
    const size_t n = entries_.size();
    size_t keep = 0;
    for (size_t i = 0; i < n; ++i) {
        Entry e = entries_[i];
        auto root = detail_sequence::rootOf(e.h);
        if (root.promise().cancelled) {
            root.destroy(); // frees the whole chain, e.h with it
            continue;
        }
        // "Reached" allows a microsecond so float drift never adds a frame.
        if (e.frame < frame_ && now_ + 1e-6 >= e.target) {
            run(e.h); // may append new entries beyond n
            continue;
        }
        entries_[keep++] = e;
    }
    // Entries appended while resuming sit after n; move them down in order.
    for (size_t i = n; i < entries_.size(); ++i) entries_[keep++] = entries_[i];
    entries_.resize(keep);
}

void Scheduler::cancel(Sequence::Handle h) {
    h = detail_sequence::rootOf(h);
    auto& p = h.promise();
    if (p.cancelled) return;
    if (h.done() && !p.running) {
        h.destroy();
        return;
    }
    // Waiting (an entry will destroy it) or running (destroyed when it suspends).
    p.cancelled = true;
    if (!p.running) {
        const auto leaf = detail_sequence::leafOf(h);
        for (auto& e : entries_)
            if (e.h == leaf) return;
        // Not waiting anywhere: suspended outside the scheduler; end it now.
        h.destroy();
    }
}

} // namespace engine
