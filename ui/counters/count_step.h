#pragma once

#include <cmath>
#include <cstdint>

namespace Orvyn::UI {

// The step of a counter or bar that moves by `difference` in `updates` updates: the exact
// share rounded away from zero (up for a rise, down for a fall), so every update moves by
// at least one and the last one lands on the end value. Single precision, as the counts
// compute. Zero for no difference or no updates.
inline std::int32_t CountStep(float difference, float updates) {
    if (!(updates > 0) || difference == 0) return 0;
    const float share = difference / updates;
    return static_cast<std::int32_t>(share > 0 ? std::ceil(share) : std::floor(share));
}

}  // namespace Orvyn::UI
