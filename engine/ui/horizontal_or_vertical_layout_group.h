#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

// Lays the rect children out in a row or a column. Along the main axis each child gets
// between its minimum and preferred size as the space allows, plus a share of any surplus
// by its flexible size (force-expand counts every child as flexible 1); with no flexible
// child the row is aligned. Across it each child fills the inner space up to its preferred
// size (all of it when flexible) and is aligned. Without child control the children keep
// their sizes and are only placed. A LayoutElement's maximum caps a controlled child.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { SetProperty(spacing_, value); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { SetProperty(forceExpand_[0], value); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { SetProperty(forceExpand_[1], value); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool value) { SetProperty(control_[0], value); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool value) { SetProperty(control_[1], value); }
    bool childScaleWidth() const { return useScale_[0]; }
    void SetChildScaleWidth(bool value) { SetProperty(useScale_[0], value); }
    bool childScaleHeight() const { return useScale_[1]; }
    void SetChildScaleHeight(bool value) { SetProperty(useScale_[1], value); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { SetProperty(reverse_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace Engine
