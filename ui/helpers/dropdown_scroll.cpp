/*
 * Computes normalised scroll positions, where 1 is the top and 0 the bottom.
 */
#include "ui/helpers/dropdown_scroll.h"

#include <algorithm>

namespace Orvyn::UI {

std::optional<float> DropdownScroll::FocusedPosition(int selected, int count) {
    if (count <= 1) return std::nullopt;
    // Option 1 of 5 gives 1 - 1/4 = 0.75.
    const float v = 1.0f - static_cast<float>(selected) / static_cast<float>(count - 1);
    return std::clamp(v, 0.0f, 1.0f);
}

float DropdownScroll::ScrollToSelectedPosition(float itemHeight, int selected, float contentHeight,
                                               float viewportHeight) {
    const float span = contentHeight - viewportHeight;
    if (span <= 0) return 1.0f;  // everything fits: the top
    // Rows of 40, option 2, content 500 and viewport 300 give 80/200 = 0.4, so the result is 0.6.
    const float a = itemHeight * static_cast<float>(selected) / span;
    if (a < 0) return 1.0f;
    return 1.0f - std::min(a, 1.0f);
}

}  // namespace Orvyn::UI
