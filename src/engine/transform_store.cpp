/*
 * Hands out transform slots from a free list threaded through the chunks, or fresh ones when it is
 * empty.
 */
#include "engine/transform_store.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

uint32_t TransformStore::acquire() {
    uint32_t s;
    if (freeHead_ != kNone) {
        s = freeHead_;
        freeHead_ = chunk(s).nextFree[s & kMask];
    } else {
        if (used_ == kMaxChunks * kChunkSize) {
            std::fprintf(stderr, "runway: more than %u objects alive at once\n", kMaxChunks * kChunkSize);
            std::abort();
        }
        s = used_++;
        // Slot 1024 is the first of chunk 1, which must exist before chunk(s) dereferences it.
        if ((s & kMask) == 0) chunks_[s >> kChunkBits] = new Chunk();
    }
    Chunk& c = chunk(s);
    c.pos[s & kMask] = {};
    c.euler[s & kMask] = {};
    c.scale[s & kMask] = {1, 1, 1};
    // A slot released at 3 comes back as 4; the stamp wraps after 128 reuses.
    c.life[s & kMask] = static_cast<uint8_t>((c.life[s & kMask] & ~1u) + 2); // alive, next generation
    ++live_;
    return s;
}

void TransformStore::release(uint32_t s) {
    chunk(s).nextFree[s & kMask] = freeHead_;
    setDead(s);
    freeHead_ = s;
    --live_;
}

} // namespace engine
