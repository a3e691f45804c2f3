#pragma once
// The engine's own bookkeeping, behind Engine::in_. Only the engine's sources
// include this, so it changes without rebuilding the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Behaviour;
class Object;
class SceneLoader;
struct AudioEvent;
struct LoadRecord;

/// The state behind `Engine::in_`.
struct EngineInternals {
    std::unique_ptr<SceneLoader> ownLoader; ///< the JSON loader, unless one is set

    bool loadRequested_ = false;
    std::vector<LoadRecord> loads_;
    std::vector<AudioEvent> audioEvents_;

    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startScratch_;
    std::vector<std::unique_ptr<Behaviour>> graveyard_;
    bool behavioursDirty_ = false;

    enum class PointerKind : uint8_t { Down, Move, Up };
    struct PointerEv {
        PointerKind kind;
        Vec2 pos;
    };
    std::vector<PointerEv> pointerQueue_;
    Object* pressed_ = nullptr;
    Vec2 pointerPos_;
    Vec2 pressPos_;
    bool pointerDown_ = false;
    bool dragging_ = false;
    uint64_t pressFrame_ = 0;
    float pendingWheel_ = 0, wheelNotches_ = 0;
    Vec2 pendingWheelPos_, wheelPos_;
    uint64_t wheelFrame_ = 0;
    uint64_t releaseFrame_ = 0;
    Behaviour* textFocus_ = nullptr;
    std::weak_ptr<void> textFocusAlive_;
};

} // namespace engine
