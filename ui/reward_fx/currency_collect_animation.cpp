/*
 * Flies a group of pooled icons from one point to another. PlayAnimation converts both points to
 * local space and starts Group, which takes icons from the pool, scatters them with Spread, then
 * launches them one after another with Fly. An icon's active flag is the pool's only bookkeeping:
 * inactive means free. Several groups can run at once and share the pool. Coroutines hold icons
 * through Ref and test them after each wait, since an icon may be destroyed in between.
 */
#include "ui/reward_fx/currency_collect_animation.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/flight_path.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_fx/i_camera_ref_holder.h"

namespace Orvyn::UI {

using Engine::Vector3;

Engine::Transform* CurrencyCollectAnimation::MakeIcon() {
    Engine::GameObject* icon = Engine::Instantiate(iconTemplate, transform());
    if (!icon) return nullptr;
    // Inactive from the start, which marks it as free. Whoever takes it must activate it.
    icon->SetActive(false);
    _poolObjects.emplace_back(icon->transform());
    return icon->transform();
}

void CurrencyCollectAnimation::GeneratePool() {
    // Built again, the old icons go rather than linger unused under the animation.
    for (const auto& icon : _poolObjects)
        if (Engine::Transform* t = icon.get()) Engine::Destroy(t->gameObject());
    // Emptied so that GetObjectFromPool cannot hand out an icon that was just destroyed.
    _poolObjects.clear();
    for (std::int32_t i = 0; i < poolCount; ++i)
        if (!MakeIcon()) break;
}

// The icon is not reserved here: until the caller activates it, a second call returns the same
// one.
Engine::Transform* CurrencyCollectAnimation::GetObjectFromPool() {
    for (const auto& icon : _poolObjects)
        if (Engine::Transform* t = icon.get(); t && !t->gameObject()->activeSelf()) return t;
    // More icons at once than the pool holds: it grows for good.
    return MakeIcon();
}

void CurrencyCollectAnimation::AddInPool(Engine::Transform* icon) {
    // Hiding is the whole return; the icon never left _poolObjects.
    if (icon) icon->gameObject()->SetActive(false);
}

Vector3 CurrencyCollectAnimation::GetCanvasPointFromWorldPoint(const Vector3& worldPoint) const {
    // On an overlay canvas the points handed in are the overlay's own (screen pixels), which
    // the gameplay camera does not see: sized to the board, it would throw them off the screen.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    // A nested canvas is judged by its root, whose render mode decides which space the points are
    // in.
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    if (canvas && canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay)
        return transform()->InverseTransformPoint(worldPoint);
    Engine::Camera* camera = nullptr;
    Engine::Vector2 canvasSize{0, 0};
    if (ml()) {
        if (const auto* holder = FindOne<ICameraRefHolder>()) camera = holder->gameplayCamera();
        if (const auto* factory = FindOne<FxItemFactory>()) canvasSize = factory->CanvasSize();
    }
    // Without a camera or a usable canvas size, the point is treated as lying in the same world
    // space as this transform.
    if (!camera || canvasSize.x <= 0 || canvasSize.y <= 0) return transform()->InverseTransformPoint(worldPoint);
    const Vector3 viewport = camera->WorldToViewportPoint(worldPoint);
    // Viewport coordinates run from 0 to 1, and subtracting 0.5 puts the origin at the centre:
    // (0.75, 0.5) on a 1080 by 1920 canvas becomes (270, 0).
    return {(viewport.x - 0.5f) * canvasSize.x, (viewport.y - 0.5f) * canvasSize.y, 0};
}

void CurrencyCollectAnimation::PlayAnimation(std::int32_t objectCount, const Vector3& startPosition,
                                             const Vector3& endPosition, Action onFirstCoinReached,
                                             Action onLastCoinReached) {
    // On this path neither callback runs, so a caller waiting for a landing gets none.
    if (!gameObject()->activeInHierarchy()) {
        Engine::Log::Error("CurrencyCollectAnimation: " + gameObject()->name() + " is inactive; nothing flies");
        return;
    }
    // Both points are converted once, here; a target that moves later is not followed.
    StartCoroutine(Group(objectCount, GetCanvasPointFromWorldPoint(startPosition),
                         GetCanvasPointFromWorldPoint(endPosition), std::move(onFirstCoinReached),
                         std::move(onLastCoinReached), _curveHight));
}

Engine::Routine CurrencyCollectAnimation::Group(std::int32_t objectCount, Vector3 start, Vector3 end, Action onFirst,
                                                Action onLast, float curveHeight) {
    std::vector<Engine::Ref<Engine::Transform>> icons;
    std::vector<Engine::Coroutine> spreads;
    Engine::RandomSource& draws = random ? *random : Engine::Random::Source();
    for (std::int32_t i = 0; i < objectCount; ++i) {
        Engine::Transform* icon = GetObjectFromPool();
        // The group carries on with the icons it has. With none at all, as with an objectCount of
        // 0, neither callback is called.
        if (!icon) break;
        const float rx = draws.Range(-_spawnRange, _spawnRange);
        const float ry = draws.Range(-_spawnRange, _spawnRange);
        icon->SetLocalPosition(start);
        // Must happen before the next turn of the loop, or the pool would give out this icon
        // again.
        icon->gameObject()->SetActive(true);
        icons.emplace_back(icon);
        spreads.push_back(StartCoroutine(Spread(Engine::Ref<Engine::Transform>(icon), start, start + Vector3(rx, ry, 0))));
    }
    co_await Engine::WaitForSeconds(_itemCollectDelay);
    // Counts the icons obtained rather than objectCount, so the last callback still has an icon to
    // ride on when the pool fell short.
    const std::size_t count = icons.size();
    for (std::size_t i = 0; i < count; ++i) {
        Action landing;
        // A lone icon is both first and last, so it carries both callbacks, in that order. In
        // larger groups the icons between the ends land without one.
        if (count == 1) {
            Action first = onFirst;
            Action last = onLast;
            landing = [first, last] {
                if (first) first();
                if (last) last();
            };
        } else if (i == 0) {
            landing = onFirst;
        } else if (i + 1 == count) {
            landing = onLast;
        }
        // Waited before the first launch too: with delays of 0.3 and 0.06 the icons leave at
        // roughly 0.36, 0.42 and 0.48 seconds.
        co_await Engine::WaitForSeconds(_itemAnimationDelay);
        // A launched icon flies from the group's spawn point, so its spread must not keep
        // pulling it back.
        if (spreads[i]) StopCoroutine(spreads[i]);
        StartCoroutine(Fly(icons[i], start, end, curveHeight, std::move(landing)));
    }
    co_await Engine::WaitForSeconds(1.0f);
}

Engine::Routine CurrencyCollectAnimation::Spread(Engine::Ref<Engine::Transform> icon, Vector3 start, Vector3 target) {
    // A speed of 0 from data would never finish: it jumps to the end instead.
    const float rate = _spreadSpeed > 0 ? _spreadSpeed : Engine::Mathf::Infinity;
    float i = 0;
    // The body runs at least once, and one curve value drives both offset and scale, so the icon
    // grows as it moves outwards. A speed of 4 takes a quarter of a second.
    do {
        i += Engine::Time::deltaTime() * rate;
        if (!icon) co_return;
        const float c = _scaleCurve.Evaluate(i);
        icon->SetLocalPosition(start + (target - start) * c);
        icon->SetLocalScale(Vector3(c, c, c));
        co_await Engine::NextFrame{};
    } while (i < 1);
}

Engine::Routine CurrencyCollectAnimation::Fly(Engine::Ref<Engine::Transform> icon, Vector3 start, Vector3 end,
                                              float curveHeight, Action onLanding) {
    // Limits the sideways bulge to the flight's own length. For a distance of 100 and a height of
    // 0.25 the control points sit a quarter and three quarters along, both pushed 25 to the side.
    const float h = std::clamp(curveHeight, 0.0f, 1.0f);
    const Vector3 offset = FlightPath::SideNormal(start, end) * (Vector3::Distance(start, end) * h);
    const Vector3 mid1 = start + (end - start) * 0.25f + offset;
    const Vector3 mid2 = start + (end - start) * 0.75f + offset;
    const float rate = _moveSpeed > 0 ? _moveSpeed : Engine::Mathf::Infinity;
    float i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        if (!icon) break;
        const float t = _moveCurve.Evaluate(i);
        icon->SetLocalPosition(FlightPath::Cubic(start, mid1, mid2, end, t));
        // The curve adds to a base scale of 1: a value of 0 keeps the normal size, 1 gives 1.15.
        const float s = 1 + 0.15f * _movingScaleCurve.Evaluate(i);
        icon->SetLocalScale(Vector3(s, s, s));
        co_await Engine::NextFrame{};
    }
    if (Engine::Transform* landed = icon.get()) {
        if (auto* handler = ml() ? FindOne<CurrencyCollectAnimationHandler>() : nullptr)
            handler->PlayCurrencyReachedParticle(landed->position());
    }
    // The counter must hear of the landing even when the icon was taken away mid-flight.
    if (onLanding) onLanding();
    // Looked up again because the callback may have destroyed the icon. Freeing it only now also
    // keeps a flight started inside the callback from taking this icon.
    if (Engine::Transform* landed = icon.get()) AddInPool(landed);
}

}  // namespace Orvyn::UI
