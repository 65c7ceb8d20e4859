#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

// Sizes its own object to the minimum or preferred size its layout elements report (a
// layout group's content, a text's lines), keeping the anchors and pivot.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
