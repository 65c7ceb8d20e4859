#pragma once

#include "engine/routine/routine.h"

namespace Orvyn::Foundation {

// Shared wait objects, one per exact float duration, made on first request and kept for the
// run, so routines that wait the same time again and again share one. Durations that differ
// in the last bit get separate entries; 0 and -0 share one, as do all NaNs. Use as
// `co_await YieldCache::WaitSeconds(0.5f);`. Main thread only.
struct YieldCache {
    // Scaled game time.
    static const Engine::WaitForSeconds& WaitSeconds(float time);
    // Real time, which the time scale does not touch.
    static const Engine::WaitForSecondsRealtime& WaitSecondsRealtime(float time);
};

}  // namespace Orvyn::Foundation
