#pragma once
#include <cstdint>

#include "engine/math.hpp"

namespace engine {

/// Dense storage for every object's local transform and destroyed flag.
/// Positions, rotations and scales live in packed arrays, in chunks that never
/// move, so that tweens and draw passes stream through a few contiguous
/// arrays instead of visiting objects scattered over the heap. Each object
/// holds one slot index for its lifetime; freed slots are reused.
///
/// There is one store per process (objects need no scene), and like the rest
/// of the engine it is used from one thread only.
class TransformStore {
public:
    static constexpr uint32_t kChunkBits = 10;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr uint32_t kMaxChunks = 4096; ///< room for 4M objects alive at once

    struct Chunk {
        Vec3 pos[kChunkSize];
        Vec3 euler[kChunkSize];
        Vec3 scale[kChunkSize];
        uint8_t life[kChunkSize]; ///< bit 0: destroyed; bits 1-7: how often the slot was reused
        uint32_t nextFree[kChunkSize];
    };

    /// A slot with position 0, rotation 0, scale 1, not dead.
    uint32_t acquire();
    void release(uint32_t slot);

    Vec3& pos(uint32_t s) { return chunk(s).pos[s & kMask]; }
    Vec3& euler(uint32_t s) { return chunk(s).euler[s & kMask]; }
    Vec3& scale(uint32_t s) { return chunk(s).scale[s & kMask]; }
    bool dead(uint32_t s) const { return (life(s) & 1) != 0; }
    void setDead(uint32_t s) {
        chunk(s).life[s & kMask] |= 1;
        ++deaths_;
    }
    /// Changes when the slot's object is destroyed or the slot is reused, so a
    /// holder of a slot index can tell that its object is gone.
    uint8_t life(uint32_t s) const { return chunk(s).life[s & kMask]; }
    uint32_t liveCount() const { return live_; }
    /// Counts every destruction and release; while it stands still, no slot's
    /// life stamp has changed, so holders of slot indices can skip checking.
    uint64_t deaths() const { return deaths_; }

private:
    static constexpr uint32_t kMask = kChunkSize - 1;
    static constexpr uint32_t kNone = 0xffffffffu;
    Chunk& chunk(uint32_t s) const { return *chunks_[s >> kChunkBits]; }

    // Constant-initialised: usable before and after every other static.
    // Chunks are never freed; a later object reuses their slots.
    Chunk* chunks_[kMaxChunks]{};
    uint32_t used_ = 0;      ///< slots ever handed out (the high-water mark)
    uint32_t freeHead_ = kNone;
    uint32_t live_ = 0;
    uint64_t deaths_ = 0;
};

/// The process's transform store.
inline constinit TransformStore gTransforms;

} // namespace engine
