#pragma once

#include <cstdint>
#include <vector>

#include "engine/random/random.h"

namespace Orvyn::Foundation {

// A weighted pick over integer weights, as a walk in single precision: r = total × a draw in
// [0, 1] (both ends possible); the first index whose weight exceeds what is left of r wins;
// when none does (r reached the total, or every weight is 0) the last index wins. A weight of
// 0 is never picked unless it is last.
struct ProbabilityCalculator {
    // The index picked; -1 (logged) for an empty list.
    static int Calculate(const std::vector<std::int32_t>& probabilityList,
                         Engine::RandomSource& random = Engine::Random::Source());
};

}  // namespace Orvyn::Foundation
