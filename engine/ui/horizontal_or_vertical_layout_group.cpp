/*
 * Implements rows and columns with one pair of methods, told by isVertical which way the children
 * run. CalcAlongAxis gathers the children's sizes into the group's minimum, preferred and flexible
 * totals for an axis, and SetChildrenAlongAxis reads those totals back to divide the real size.
 * The calculation for an axis therefore has to run before its placement. Both take child sizes
 * from GetChildSizes, so they agree on what a child asks for.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// A negative maximum means no cap, and a child whose size is not controlled is never capped.
float Capped(float size, const RectTransform* child, int axis, bool controlSize) {
    if (!controlSize) return size;
    const float cap = LayoutUtility::GetMaxSize(child, axis);
    return cap >= 0.0f ? std::min(size, cap) : size;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot then grows while they keep their own size
    // and are aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = control_[axis];
    const bool useScale = useScale_[axis];
    const bool forceExpand = forceExpand_[axis];
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the children: height for a row, width for a column.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        if (!child->IsAlive()) continue;
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across, the largest child decides; along, the sizes add up. Children preferring 50 and
        // 80 with padding 20 and spacing 10 give 100 across and 160 along, once the spacing after
        // the last child is taken off.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a minimum above its preferred size, and the placement interpolates from
    // minimum to preferred.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const bool controlSize = control_[axis];
    const bool useScale = useScale_[axis];
    const bool forceExpand = forceExpand_[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

    auto childAt = [&](int i) { return children[reverse_ ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            if (!child->IsAlive()) continue;
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // With a size of 120 and padding of 20, a child with minimum 30 and preferred 60 gets
            // 60, or the full 100 when it is flexible. A minimum above the inner size wins, and
            // the child overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            required = Capped(required, child, axis, controlSize);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total either shifts the whole block by the alignment or is shared
    // out: 300 available, 160 preferred and a flexible total of 2 give 70 per flexible unit.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Skipped when both totals are equal, which would divide by zero. A size of 130 between 100
    // and 160 gives 0.5, so a child with minimum 20 and preferred 50 gets 35; below the total
    // minimum the children stay at their minimum and overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        if (!child->IsAlive()) continue;
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        childSize = Capped(childSize, child, axis, controlSize);
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the capped size, so the next child closes up; the room a capped child gives
        // up is not shared out again.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Engine
