/*
 * Places two chests on the player's and the bot's spots by rank, either at once or through two
 * coroutines running side by side. Rank 1 puts the golden chest on the player's spot; any other
 * rank puts it on the bot's, and the silver chest takes the spot left over. The animated way hands
 * the callback to just one of the two coroutines, so it runs at most once per call.
 */
#include "ui/scene_effects/chest_mover.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/math/mathf.h"

namespace Orvyn::UI {

namespace {

Engine::Vector2 Lerp(const Engine::Vector2& a, const Engine::Vector2& b, float t) { return a + (b - a) * t; }
// A spot that is not set counts as the zero position.
Engine::Vector2 At(const Engine::Ref<Engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition() : Engine::Vector2{};
}

}  // namespace

void ChestMover::SetChestPostionasedOnPlayerRank(std::int32_t rank) {
    if (!goldenChest || !silverChest) return;
    const bool first = rank == 1;
    goldenChest->SetAnchoredPosition(At(first ? playerChestPos : botChestPos));
    silverChest->SetAnchoredPosition(At(first ? botChestPos : playerChestPos));
}

void ChestMover::MoveChestBasedOnPlayerRank(std::int32_t rank, Action callback) {
    if (!goldenChest || !silverChest) {
        if (callback) callback();
        return;
    }
    const bool first = rank == 1;
    const Engine::Vector2 goldenTarget = At(first ? playerChestPos : botChestPos);
    const Engine::Vector2 silverTarget = At(first ? botChestPos : playerChestPos);
    // Only the golden chest is measured: within 0.00001 units of its target the swap counts as
    // done, and the callback runs before this call returns.
    const Engine::Vector2 d = goldenChest->anchoredPosition() - goldenTarget;
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        if (callback) callback();
        return;
    }
    // The callback follows the chest that travels to the bot's place.
    StartCoroutine(Move(goldenChest, goldenTarget, At(upperPoint), first ? Action{} : callback));
    StartCoroutine(Move(silverChest, silverTarget, At(lowwerPoint), first ? callback : Action{}));
}

Engine::Routine ChestMover::Move(Engine::Ref<Engine::RectTransform> chest, Engine::Vector2 end,
                                 Engine::Vector2 control, Action onArrive) {
    const Engine::Vector2 start = chest->anchoredPosition();
    const Engine::Vector3 startScale = chest->localScale();
    float elapsed = 0;
    while (chest) {
        const float u = moveDuration > 0 ? elapsed / moveDuration : 1.0f;
        if (u >= 1) break;
        const float c = std::clamp(positionCurve.Evaluate(u), 0.0f, 1.0f);
        // A quadratic Bezier curve by repeated interpolation: with start 0, control 10, end 0 and
        // c = 0.5, both inner points are 5, so the chest is at 5.
        chest->SetAnchoredPosition(Lerp(Lerp(start, control, c), Lerp(control, end, c), c));
        // Shrinks to minScale at half time, then grows back: with 0.7, both u = 0.25 and u = 0.75
        // give 0.85.
        const float s = u < 0.5f ? 1 + (minScale - 1) * (u / 0.5f) : minScale + (1 - minScale) * ((u - 0.5f) / 0.5f);
        chest->SetLocalScale(startScale * s);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    // A chest that went away during the flight ends the move without the callback.
    if (!chest) co_return;
    chest->SetAnchoredPosition(end);
    chest->SetLocalScale(startScale);
    if (onArrive) onArrive();
}

}  // namespace Orvyn::UI
