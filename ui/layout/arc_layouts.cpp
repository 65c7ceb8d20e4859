/*
 * Places UI elements by trigonometry or by index, in three components that share no state. The two
 * radial layouts run their arithmetic from OnEnable and from the layout system's size-gathering
 * calls, so a changed field takes effect at the next of those; the card fan runs once in Start.
 * Positions are worked out afresh from the fields each time and never from the previous result, so
 * repeated passes do not drift.
 */
#include "ui/layout/arc_layouts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

Engine::Vector3 RadialLayout::PositionOf(std::int32_t i, std::int32_t n, float radius, float angleBetweenRewards,
                                         std::int32_t maxRewardsPerLine, float distanceBetweenLines) {
    // Divides by maxRewardsPerLine, so a direct caller must pass a value above 0, as
    // CalculateRadial makes sure of.
    const std::int32_t p = maxRewardsPerLine;
    const std::int32_t line = i / p;
    const std::int32_t inLine = std::min(p, n - line * p);
    const std::int32_t pos = i - line * p;
    const float degrees = angleBetweenRewards * static_cast<float>(pos) +
                          (angleBetweenRewards * static_cast<float>(inLine - 1) * -0.5f + 90.0f);
    const float angle = degrees * Engine::Mathf::Deg2Rad;
    const float r = radius + distanceBetweenLines * static_cast<float>(line);
    return {std::cos(angle) * r, std::sin(angle) * r, 0};
}

void RadialLayout::CalculateRadial() {
    if (maxRewardsPerLine <= 0) {
        Engine::Log::Warning("RadialLayout: maxRewardsPerLine must be above 0; nothing placed");
        return;
    }
    const auto n = static_cast<std::int32_t>(RewardObjects.size());
    for (std::int32_t i = 0; i < n; ++i)
        if (Engine::Transform* reward = RewardObjects[static_cast<size_t>(i)].get())
            reward->SetLocalPosition(
                PositionOf(i, n, radius, angleBetweenRewards, maxRewardsPerLine, distanceBetweenLines));
}

float CardCurveLayout::XOf(std::int32_t i, std::int32_t n, float spacing) {
    if (i == n - 1) return 0;
    if (i == n - 2) return spacing;
    const float x = spacing * static_cast<float>((n - 2 - i) / 2 + 1);
    return i % 2 != 0 ? -x : x;
}

void CardCurveLayout::Start() {
    const auto n = static_cast<std::int32_t>(cards.size());
    // An empty entry is skipped but keeps its index, so the other cards do not close the gap.
    for (std::int32_t i = 0; i < n; ++i)
        if (Engine::RectTransform* card = cards[static_cast<size_t>(i)].get())
            card->SetAnchoredPosition({XOf(i, n, spacing), 0});
}

void RadialLayout::OnEnable() {
    Engine::LayoutGroup::OnEnable();
    CalculateRadial();
}

void RadialLayout::CalculateLayoutInputHorizontal() {
    Engine::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

void RadialLayoutCustomized::OnEnable() {
    Engine::LayoutGroup::OnEnable();
    CalculateRadial();
}

void RadialLayoutCustomized::CalculateLayoutInputHorizontal() {
    Engine::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

void RadialLayoutCustomized::CalculateRadial() {
    Engine::Transform* self = transform();
    const int n = self->childCount();
    if (n == 0) return;
    int active = 0;
    // Counts each child's own active flag. With angles 0 to 90 and four active children the step
    // is 90 / 3 = 30 degrees.
    for (int i = 0; i < n; ++i) active += self->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    // One active child has no span to divide: the others then stack on the first angle.
    const float step = active > 1 ? (MaxAngle - MinAngle) / static_cast<float>(active - 1) : 0.0f;
    float angle = StartAngle;
    for (int i = 0; i < n; ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(self->GetChild(i));
        if (!child) continue;
        // Pivot and anchors first: set after the position, they would shift it on the
        // first pass.
        child->SetPivot(childAnchor);
        child->SetAnchorMin(childAnchor);
        child->SetAnchorMax(childAnchor);
        const float radians = angle * Engine::Mathf::Deg2Rad;
        child->SetLocalPosition({std::cos(radians) * fDistance, std::sin(radians) * fDistance, 0});
        // Needs the position set just above. The angle points the child's x axis at the centre: a
        // child straight above the layout gets -90, one to its right 180.
        const Engine::Vector3 to = self->position() - child->position();
        const float facing = std::atan2(to.y, to.x) * Engine::Mathf::Rad2Deg;
        child->SetRotation(Engine::Quaternion::Euler(0, 0, facing));
        angle += step;
    }
}

}  // namespace Orvyn::UI
