#include "engine/sequence.hpp"

namespace engine {

void WaitSeconds::await_suspend(Sequence::Handle h) {
    Scheduler* s = h.promise().scheduler;
    // A sequence without a scheduler (never started by a behaviour) cannot wait.
    if (!s) return;
    s->entries_.push_back({s->now_ + (seconds > 0 ? seconds : 0), s->frame_, h});
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.h && e.h.promise().cancelled) e.h.destroy();
}

void Scheduler::run(Sequence::Handle h) {
    auto& p = h.promise();
    p.running = true;
    h.resume();
    p.running = false;
    // Cancelled while it ran and finished now: nobody else owns it any more.
    if (p.cancelled && h.done()) h.destroy();
}

void Scheduler::resumeDue() {
    const size_t n = entries_.size();
    size_t keep = 0;
    for (size_t i = 0; i < n; ++i) {
        Entry e = entries_[i];
        if (e.h.promise().cancelled) {
            e.h.destroy();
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
    auto& p = h.promise();
    if (p.cancelled) return;
    if (h.done() && !p.running) {
        h.destroy();
        return;
    }
    // Waiting (an entry will destroy it) or running (destroyed when it suspends).
    p.cancelled = true;
    if (!p.running) {
        for (auto& e : entries_)
            if (e.h == h) return;
        // Not waiting anywhere: suspended outside the scheduler; end it now.
        h.destroy();
    }
}

} // namespace engine
