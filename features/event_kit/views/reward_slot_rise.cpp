/*
 * Builds a throwaway copy of a reward slot and runs one tween sequence on it: grow, then punch,
 * rise and fade together. The slot itself is only read, apart from gaining the copy as a child.
 * The end of the sequence destroys the copy, so the caller has nothing to clean up.
 */
#include "features/event_kit/views/reward_slot_rise.h"

#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::MetaGame::EventKit {

Engine::GameObject* RewardSlotRise::Play(UI::RewardItemView* slot, const std::string& copyName) {
    if (!slot) return nullptr;
    // This size serves only a slot whose transform is no RectTransform.
    Engine::Vector2 size{130, 150};
    if (const auto* own = dynamic_cast<const Engine::RectTransform*>(slot->transform())) size = own->sizeDelta();
    Engine::GameObject* copy = UI::PopupParts::Node(copyName, slot->transform(), {0.5f, 0.5f}, {0, 0}, size);
    auto* group = copy->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    // The copy lies over the slot, so it must not catch the taps meant for what is beneath it.
    group->SetBlocksRaycasts(false);
    // The slot's own look: its icon and its amount.
    if (const Engine::Image* icon = slot->RewardImage()) {
        Engine::Image* image = UI::PopupParts::Paint(
            UI::PopupParts::Node("Icon", copy->transform(), {0.5f, 1}, {0, -50}, {90, 90}), icon->color());
        image->SetSprite(icon->sprite());
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    if (const Engine::Text* amount = slot->RewardText())
        UI::PopupParts::Label(UI::PopupParts::Node("Amount", copy->transform(), {0.5f, 0}, {0, 25}, {size.x, 44}),
                              amount->text(), 32);

    Engine::Transform* t = copy->transform();
    t->SetLocalScale({0, 0, 0});
    // The height is local to the slot, so the copy climbs 140 units, from 60 to 200.
    t->SetLocalPosition({0, kStartHeight, 0});
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, 1.0f, kGrowSeconds));
    // The punch is appended and the two tweens after it join it, so all three count from 0.1 s:
    // the punch ends at 0.25 s, the rise at 0.8 s, and the fade runs from 0.5 s to 0.85 s, which
    // ends the sequence.
    sequence.Append(Engine::Tweens::PunchScale(t, {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato, 1.0f));
    sequence.Join(Engine::Tweens::LocalMoveY(t, kTopHeight, kRiseSeconds).SetEase(Engine::Ease::OutCubic));
    sequence.Join(
        Engine::Tweens::Fade(group, 0, kFadeSeconds).SetDelay(kFadeDelaySeconds).SetEase(Engine::Ease::InExpo));
    // The copy can go earlier together with its slot, so the callback holds a Ref and asks it
    // again instead of keeping the bare pointer.
    sequence.OnComplete([made = Engine::Ref<Engine::GameObject>(copy)] {
        if (Engine::GameObject* object = made.get()) Engine::Destroy(object);
    });
    return copy;
}

}  // namespace Orvyn::MetaGame::EventKit
