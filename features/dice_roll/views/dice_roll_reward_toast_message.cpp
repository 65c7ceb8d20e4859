/*
 * Plays a short "+quantity" toast that grows at a given point, rises and fades. Each call builds
 * its own node and destroys it when its sequence completes, so toasts can overlap.
 */
#include "features/dice_roll/views/dice_roll_reward_toast_message.h"

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollRewardToastMessage::PlayRewardToastMessageAnimation(const Engine::Vector3& start,
                                                                 const Foundation::RewardData& reward) {
    using UI::PopupParts::Label;
    using UI::PopupParts::Node;
    using UI::PopupParts::Picture;
    lastText_ = "+" + std::to_string(reward.quantity);
    ++plays_;
    Engine::GameObject* copy = Node("RewardToast", transform(), {0.5f, 0.5f}, {0, 0}, {260, 80});
    // The start position must be set before the sequence is built, because the rise is measured
    // from the local position read there.
    copy->transform()->SetPosition(start);
    copy->transform()->SetLocalScale({0, 0, 0});
    Picture(Node("Icon", copy->transform(), {0, 0.5f}, {40, 0}, {70, 70}), "items/" + reward.rewardId.stringId);
    Engine::Text* text = Label(Node("Text", copy->transform(), {0, 0.5f}, {165, 0}, {170, 80}), lastText_, 48);
    Engine::Transform* t = copy->transform();
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, 1.1f, 0.15f));
    sequence.Join(Engine::Tweens::LocalMoveY(t, t->localPosition().y + kRise, kSeconds).SetEase(Engine::Ease::OutCubic));
    // Only the text fades: it waits 0.4 seconds, then takes 0.4 more.
    sequence.Join(Engine::Tweens::Fade(text, 0, 0.4f).SetDelay(0.4f).SetEase(Engine::Ease::InExpo));
    // Checked on completion, as the toast may already have been destroyed along with its parent.
    Engine::Ref<Engine::GameObject> held(copy);
    sequence.OnComplete([held] {
        if (held) Engine::Destroy(held.get());
    });
}

}  // namespace Orvyn::Feature::DiceRollEvent
