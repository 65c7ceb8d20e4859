/*
 * Resolves a layout size by scanning the components on one object and letting the live element
 * with the highest priority decide. The size getters hand GetLayoutProperty a small function that
 * picks the property for the axis, then limit minimum and preferred sizes by the smallest maximum,
 * found in a scan of its own. Nothing is cached, so each call reads the components afresh.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

// A component that is not a Behaviour has no enabled state to ask for, so being alive is enough.
bool Live(const Component* c) {
    if (!c->IsAlive()) return false;
    auto* b = ComponentAs<const Behaviour>(c);
    return !b || b->isActiveAndEnabled();
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    // A null rect gives 0, not defaultValue.
    if (!rect) return 0.0f;
    const GameObject* o = rect->gameObject();
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    for (size_t i = 0; i < o->componentCount(); ++i) {
        const Component* c = o->GetComponentAt(i);
        auto* element = ComponentAs<const ILayoutElement>(c);
        if (!element || !Live(c)) continue;
        const float v = property(*element);
        // A negative value is dropped before the priority check, so a silent element cannot hide a
        // lower one that has a value. With 30 at priority 0, 20 and 25 at priority 1 and -1 at
        // priority 2, the result is 25.
        if (v < 0.0f) continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMaxSize(const RectTransform* rect, int axis) {
    if (!rect) return -1.0f;
    const GameObject* o = rect->gameObject();
    float cap = -1.0f;
    for (size_t i = 0; i < o->componentCount(); ++i) {
        auto* e = ComponentAs<const LayoutElement>(o->GetComponentAt(i));
        if (!e || !Live(e)) continue;
        const float m = axis == 0 ? e->maxWidth() : e->maxHeight();
        // Zero is a real cap; only a negative value means none.
        if (m >= 0.0f && (cap < 0.0f || m < cap)) cap = m;
    }
    return cap;
}

namespace {
float Capped(float value, float cap) { return cap >= 0.0f ? std::min(value, cap) : value; }
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    const float min = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
    // The cap beats the minimum: 120 under a cap of 100 gives 100.
    return Capped(min, GetMaxSize(rect, axis));
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = axis == 0
                                ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    const float min = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
    // Capping comes last: minimum 50, preferred 30 and cap 40 give 40, the same as GetMinSize.
    return Capped(std::max(min, preferred), GetMaxSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace Engine
