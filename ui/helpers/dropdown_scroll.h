#pragma once

#include <optional>

namespace Orvyn::UI {

// Where an open dropdown list scrolls to show its selected option.
struct DropdownScroll {
    // Option v of n, evenly over the list; none for a single option (no span to spread over).
    static std::optional<float> FocusedPosition(int selected, int count);
    // From the rows' height: 1 (the top) while the item fits, falling as it goes deeper.
    static float ScrollToSelectedPosition(float itemHeight, int selected, float contentHeight, float viewportHeight);
};

}  // namespace Orvyn::UI
