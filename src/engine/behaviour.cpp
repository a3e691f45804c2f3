/*
 * Keeps the timed sequences a behaviour has started and finds each one again by a number. Starting
 * one ties it to the engine's scheduler, lists it and runs it at once; stopping takes it off the
 * list and gives it to the scheduler, or destroys it directly when there is no engine. A
 * SequenceHandle checks the lifetime token before it touches its owner, so it may outlive the
 * behaviour.
 */
#include "engine/behaviour.hpp"

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace engine {

Behaviour::~Behaviour() { stopAllSequences(); }

bool Behaviour::live() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Behaviour::sweep() {
    size_t keep = 0;
    // Compacts in place: [done, A, done, B] becomes [A, B], and keep never passes the element
    // being read.
    for (auto h : sequences_) {
        if (h.done()) h.destroy();
        else sequences_[keep++] = h;
    }
    sequences_.resize(keep);
}

namespace detail_behaviour {
uint64_t nextSequenceId = 0;
} // namespace detail_behaviour

SequenceHandle Behaviour::startSequence(Sequence seq) {
    if (!seq || destroyed_ || !engine_) return {};
    sweep();
    auto h = seq.release();
    const uint64_t id = ++detail_behaviour::nextSequenceId;
    h.promise().scheduler = &engine_->scheduler();
    h.promise().id = id;
    // Listed before it runs, so a stopAllSequences() during its first stretch reaches it too.
    sequences_.push_back(h);
    Scheduler::run(h);
    return SequenceHandle(this, alive_, id);
}

Sequence::Handle Behaviour::sequenceWithId(uint64_t id) {
    for (auto h : sequences_)
        if (h.promise().id == id) return h.done() || h.promise().cancelled ? Sequence::Handle{} : h;
    return {};
}

void Behaviour::stopSequence(uint64_t id) {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        auto h = sequences_[i];
        if (h.promise().id != id) continue;
        // The scheduler owns a cancelled sequence from here on.
        sequences_.erase(sequences_.begin() + std::ptrdiff_t(i));
        if (engine_) engine_->scheduler().cancel(h);
        else h.destroy();
        return;
    }
}

bool SequenceHandle::running() const {
    return owner_ && !alive_.expired() && owner_->sequenceWithId(id_);
}

void SequenceHandle::stop() {
    if (owner_ && !alive_.expired()) owner_->stopSequence(id_);
}

void Behaviour::stopAllSequences() {
    if (sequences_.empty()) return;
    // Loops over a local list, so changes to sequences_ meanwhile cannot upset the iteration.
    auto list = std::move(sequences_);
    sequences_.clear();
    for (auto h : list) {
        if (engine_) engine_->scheduler().cancel(h);
        else h.destroy();
    }
}

size_t Behaviour::runningSequences() {
    sweep();
    return sequences_.size();
}

} // namespace engine
