/*
 * Hands out shared wait objects from two separate caches, one for scaled and one for real time,
 * both keyed by the duration's bits.
 */
#include "foundation/animation/yield_cache.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

namespace Orvyn::Foundation {

namespace {

// The float's bits, with the values that compare equal as floats made one key.
std::uint32_t KeyOf(float time) {
    // Negative zero equals zero but has its sign bit set, so its raw bits would make a second
    // entry.
    if (time == 0.0f) return 0;
    if (std::isnan(time)) return std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
    return std::bit_cast<std::uint32_t>(time);
}

template <class Wait>
const Wait& Cached(std::unordered_map<std::uint32_t, std::unique_ptr<Wait>>& cache, float time) {
    // Indexing inserts an empty pointer for a new key. The wait itself lives on the heap, so
    // references handed out earlier survive a rehash of the map.
    std::unique_ptr<Wait>& entry = cache[KeyOf(time)];
    if (!entry) entry = std::make_unique<Wait>(static_cast<double>(time));
    return *entry;
}

}  // namespace

const Engine::WaitForSeconds& YieldCache::WaitSeconds(float time) {
    static std::unordered_map<std::uint32_t, std::unique_ptr<Engine::WaitForSeconds>> cache;
    return Cached(cache, time);
}

const Engine::WaitForSecondsRealtime& YieldCache::WaitSecondsRealtime(float time) {
    static std::unordered_map<std::uint32_t, std::unique_ptr<Engine::WaitForSecondsRealtime>> cache;
    return Cached(cache, time);
}

}  // namespace Orvyn::Foundation
