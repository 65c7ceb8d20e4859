#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class RectTransform;

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the layout groups: places the object's active children that do not ignore layout
// (its "rect children"), anchored to the top-left corner, inside the padding, aligned by
// childAlignment where they do not fill the space. A group is rebuilt when its values, its
// size (for the outermost group), its children or their activity change.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    // Collects the rect children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

    // Marks the groups whose children were switched on or off, added or removed since the
    // last look (the canvas update calls this before the layout pass).
    static void MarkGroupsWithChangedChildren();

protected:
    // The children this pass places, collected by CalculateLayoutInputHorizontal; valid
    // only inside a layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of the given size starts along the axis, measured from the left or top
    // edge, inside the padding and aligned.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child along an axis `pos` from the left or top edge, sizing it or keeping
    // its size.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.0f);
    void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f);
    bool isRootLayoutGroup() const;
    void SetDirty();
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    uint64_t ChildrenSignature() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    uint64_t signature_ = 0;
    bool registered_ = false;
};

}  // namespace Engine
