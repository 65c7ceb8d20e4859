#pragma once

#include "engine/ui/layout_interfaces.h"

namespace Engine {

class RectTransform;

// Reads the layout sizes of an object from its live layout elements (see ILayoutElement).
// Preferred sizes are never below the minimum; a LayoutElement's maximum caps both.
// Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // The smallest maximum a live LayoutElement of the object sets; negative for none.
    static float GetMaxSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (*)(const ILayoutElement&);
    // The winning value of one property among the object's live layout elements, or the
    // default when none has an opinion.
    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace Engine
