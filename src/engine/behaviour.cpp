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
    for (auto h : sequences_) {
        if (h.done()) h.destroy();
        else sequences_[keep++] = h;
    }
    sequences_.resize(keep);
}

void Behaviour::startSequence(Sequence seq) {
    if (!seq || destroyed_ || !engine_) return;
    sweep();
    auto h = seq.release();
    h.promise().scheduler = &engine_->scheduler();
    sequences_.push_back(h);
    Scheduler::run(h);
}

void Behaviour::stopAllSequences() {
    if (sequences_.empty()) return;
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
