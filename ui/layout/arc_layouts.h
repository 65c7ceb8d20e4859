#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Reward icons on arcs centred on the upward direction, up to maxRewardsPerLine an arc,
// each arc further out than the one before. Placed when enabled and on every layout pass
// (when the layout system gathers sizes); the layout's own placing steps do nothing.
class RadialLayout : public Engine::LayoutGroup {
public:
    float radius = 0;
    std::vector<Engine::Ref<Engine::Transform>> RewardObjects;
    float angleBetweenRewards = 0;
    std::int32_t maxRewardsPerLine = 5;
    float distanceBetweenLines = 10;

    // The local position of reward i of n.
    static Engine::Vector3 PositionOf(std::int32_t i, std::int32_t n, float radius, float angleBetweenRewards,
                                      std::int32_t maxRewardsPerLine, float distanceBetweenLines);
    void CalculateRadial();

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};

// Children spread on an arc from StartAngle, each turned to face the layout's centre. The
// step comes from the active children; inactive ones are placed too. Placed when enabled
// and on every layout pass, like RadialLayout.
class RadialLayoutCustomized : public Engine::LayoutGroup {
public:
    float fDistance = 0;
    float MinAngle = 0;
    float MaxAngle = 0;
    float StartAngle = 0;
    Engine::Vector2 childAnchor{0.5f, 0.5f};

    void CalculateRadial();

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};

// A fan of cards alternating left and right of the last one, which sits at 0; arranged
// once, when the component starts.
class CardCurveLayout : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> cards;
    float spacing = 100;

    static float XOf(std::int32_t i, std::int32_t n, float spacing);
    void Start() override;
};

}  // namespace Orvyn::UI
