#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail_signal {
/// Slots of one signal; connections point here weakly, so either side may go first.
struct SlotsBase {
    virtual ~SlotsBase() = default;
    virtual void remove(uint64_t id) = 0;
};
} // namespace detail_signal

/// Names one connection of a slot to a signal. Disconnecting twice, or after
/// the signal went away, does nothing.
class Connection {
public:
    Connection() = default;
    void disconnect() {
        if (auto s = slots_.lock()) s->remove(id_);
        slots_.reset();
    }
    bool connected() const { return !slots_.expired() && id_ != 0; }

private:
    template <class...> friend class Signal;
    Connection(std::weak_ptr<detail_signal::SlotsBase> s, uint64_t id) : slots_(std::move(s)), id_(id) {}
    std::weak_ptr<detail_signal::SlotsBase> slots_;
    uint64_t id_ = 0;
};

/// A connection that disconnects itself when it goes out of scope: hold one
/// in a behaviour that subscribes to another's events.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) { c_.disconnect(); c_ = std::exchange(o.c_, {}); }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }
    void disconnect() { c_.disconnect(); }
    bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

/// A typed event: slots run in the order they connected. A slot may connect
/// or disconnect slots (itself too) while the signal is being emitted: a slot
/// connected then runs from the next emit, one disconnected does not run again.
template <class... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(Slot slot) {
        const uint64_t id = ++slots_->nextId;
        // While emitting, the running slots must not move: new ones wait aside.
        (slots_->emitting ? slots_->pending : slots_->entries).push_back({id, std::move(slot), true});
        return Connection(slots_, id);
    }
    void disconnect(Connection& c) { c.disconnect(); }

    void emit(Args... args) const {
        // Keep the slots alive even if a slot destroys the signal's owner.
        auto keep = slots_;
        ++keep->emitting;
        const size_t n = keep->entries.size();
        for (size_t i = 0; i < n; ++i)
            if (keep->entries[i].live) keep->entries[i].fn(args...);
        if (--keep->emitting == 0) keep->compact();
    }
    void operator()(Args... args) const { emit(std::forward<Args>(args)...); }

    size_t connectionCount() const {
        size_t n = 0;
        for (auto& e : slots_->entries) n += e.live ? 1 : 0;
        for (auto& e : slots_->pending) n += e.live ? 1 : 0;
        return n;
    }

private:
    struct Slots : detail_signal::SlotsBase {
        struct Entry {
            uint64_t id;
            Slot fn;
            bool live; ///< a slot disconnected during an emit stays until it ends
        };
        std::vector<Entry> entries;
        std::vector<Entry> pending; ///< connected during an emit
        uint64_t nextId = 0;
        int emitting = 0;
        void remove(uint64_t id) override {
            for (auto* list : {&entries, &pending})
                for (auto& e : *list)
                    if (e.id == id) e.live = false;
            if (emitting == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.live; });
            for (auto& e : pending)
                if (e.live) entries.push_back(std::move(e));
            pending.clear();
        }
    };
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace engine
