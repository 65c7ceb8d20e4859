#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

// Overrides the layout sizes of its object (priority 1, above the groups, images and texts
// at 0). Values below 0 leave the size to the other components. A maximum (negative: none)
// caps the minimum and preferred sizes the object reports and the size a layout group gives
// it; with no preferred size of its own, the element's preferred size is what the other
// components report, capped. Changes mark the layout for rebuild.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Set(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    float maxWidth() const { return maxWidth_; }
    void SetMaxWidth(float value) { Set(maxWidth_, value); }
    float maxHeight() const { return maxHeight_; }
    void SetMaxHeight(float value) { Set(maxHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    float maxWidth_ = -1.0f;
    float maxHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace Engine
