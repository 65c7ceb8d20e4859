/*
 * Builds the tweens of a bought reward cell, without any state of its own: each function returns
 * the handle of what it started, or an empty handle when a transform is missing. RiseIcon animates
 * a temporary node that it makes and destroys, while ShrinkAway and SpinTickIn change the
 * transforms they are given and leave them in their final pose.
 */
#include "features/dice_roll/views/dice_roll_road_cell_animation.h"

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::DiceRollEvent {

Engine::SequenceHandle DiceRollRoadCellAnimation::RiseIcon(Engine::Transform* icon, Engine::Transform* over) {
    if (!icon || !over) return {};
    // The fallback size, for an icon that is not a RectTransform.
    Engine::Vector2 size{80, 80};
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(icon)) size = rect->sizeDelta();
    Engine::GameObject* copy = UI::PopupParts::Node(kRisingIcon, over, {0.5f, 0.5f}, {0, 0}, size);
    auto* group = copy->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    // The copy is drawn over the popup, so it must not catch presses meant for what lies beneath.
    group->SetBlocksRaycasts(false);
    if (const auto* picture = icon->gameObject()->GetComponent<Engine::Image>()) {
        Engine::Image* image = UI::PopupParts::Paint(UI::PopupParts::Stretch("Icon", copy->transform()), picture->color());
        image->SetSprite(picture->sprite());
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    Engine::Transform* t = copy->transform();
    // Set in world space because the copy has a different parent from the icon; the offsets below
    // are then local to that parent.
    t->SetPosition(icon->position());
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale({0, 0, 0});
    // An icon at local y 100 starts its copy at 170, and the rise ends at 310.
    const float top = t->localPosition().y + kRiseStartHeight + kRiseLift;
    t->SetLocalPosition({t->localPosition().x, top, t->localPosition().z});
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, kRisePopScale, kRisePopSeconds));
    sequence.Append(
        Engine::Tweens::PunchScale(t, {kRisePunch, kRisePunch, kRisePunch}, kRisePunchSeconds, kRisePunchVibrato, 1.0f));
    // Punch, rise and fade start together after the pop. The fade ends last, at 0.4 + 0.35 = 0.75
    // seconds against 0.7 for the rise, so the copy is removed only when invisible.
    sequence.Join(Engine::Tweens::LocalMoveY(t, top + kRiseHeight, kRiseSeconds).SetEase(Engine::Ease::OutCubic));
    sequence.Join(Engine::Tweens::Fade(group, 0, kRiseFadeSeconds).SetDelay(kRiseFadeDelay).SetEase(Engine::Ease::InExpo));
    // The copy can go earlier along with its parent, so the callback asks the ref instead of
    // keeping the pointer.
    Engine::Ref<Engine::GameObject> made(copy);
    sequence.OnComplete([made] {
        if (Engine::GameObject* object = made.get()) Engine::Destroy(object);
    });
    return sequence;
}

Engine::TweenerHandle<Engine::Vector3> DiceRollRoadCellAnimation::ShrinkAway(Engine::Transform* price) {
    if (!price) return {};
    return Engine::Tweens::Scale(price, 0.0f, kShrinkSeconds).SetEase(Engine::Ease::InBack);
}

Engine::SequenceHandle DiceRollRoadCellAnimation::SpinTickIn(Engine::Transform* tick) {
    if (!tick) return {};
    tick->gameObject()->SetActive(true);
    tick->SetLocalScale({0, 1, 0});
    tick->SetLocalEulerAngles({0, 0, kTickStartDegrees});
    // The turn runs inside the 0.5 second growth, so the settling starts after 0.2 + 0.5 = 0.7
    // seconds and the whole ends at 0.9.
    auto sequence = Engine::Tweens::Sequence();
    sequence.AppendInterval(kTickDelay);
    sequence.Append(Engine::Tweens::Scale(tick, 1.0f, kTickGrowSeconds).SetEase(Engine::Ease::OutBack));
    sequence.Join(
        Engine::Tweens::LocalRotate(tick, {0, 0, kTickOvershootDegrees}, kTickTurnSeconds).SetEase(Engine::Ease::OutBack));
    sequence.Append(Engine::Tweens::LocalRotate(tick, {0, 0, 0}, kTickSettleSeconds));
    return sequence;
}

}  // namespace Orvyn::Feature::DiceRollEvent
