/*
 * Resizes a rect to its measured minimum or preferred size, one axis at a time. Changes only mark
 * the rect for rebuild; the resizing happens when SetLayoutHorizontal and SetLayoutVertical call
 * FitAlongAxis.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (fit_[0] == mode) return;
    fit_[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (fit_[1] == mode) return;
    fit_[1] = mode;
    SetDirty();
}

// Axis 0 is horizontal and 1 vertical, both in fit_ and in the cast to RectTransform::Axis. An
// unconstrained axis keeps its size.
void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace Engine
