#pragma once

#include <cstdint>

namespace Engine::detail {

// The instance id handed to the newest object (0 before the first). Ids are handed out in
// order, wrapping past the 32-bit range.
int32_t NewestInstanceId();

// Whether an object of this id was made after the object `newestBefore` was and no later than
// `newestNow`: what was made in between, whether or not the ids wrapped meanwhile.
inline bool MadeBetween(int32_t id, int32_t newestBefore, int32_t newestNow) {
    if (newestNow >= newestBefore) return id > newestBefore && id <= newestNow;
    return id > newestBefore || id <= newestNow;
}

}  // namespace Engine::detail
