#include "content/orders/animations/order_complete_animation.h"

#include "content/orders/views/order_item_view.h"
#include "content/orders/views/order_reward_item_view.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "content/orders/views/game_order_view.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/xp/ui_reward_updater.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

void OrderCompleteAnimation::PlayAnimation(const std::vector<Engine::Ref<OrderItemView>>& items) {
    orderItemViews = items;
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(Completion());
}

Engine::Routine OrderCompleteAnimation::Completion() {
    SetGreenTick();
    if (orderServeAnimator) orderServeAnimator->Play(kCompleteState);
    CheckForRewardCollectAnimation();
    co_await Engine::WaitForSeconds(kExtrasDelay);
    co_await PlayOrderOutAnimation(kOutDelay);
}

void OrderCompleteAnimation::SetGreenTick() {
    for (const auto& view : orderItemViews) {
        if (!view) continue;
        view->gameObject()->SetActive(false);
        if (Engine::GameObject* tick = view->orderCompleteTick.get()) {
            tick->SetActive(true);
            StartCoroutine(PlayScaleAnimation(tick->transform()));
        }
    }
}

Engine::Routine OrderCompleteAnimation::PlayScaleAnimation(Engine::Ref<Engine::Transform> tick) {
    float t = 0;
    while (tick) {
        t += Engine::Time::deltaTime() * kTickRate;
        tick->SetLocalScale(Engine::Vector3::one() * Engine::Mathf::Clamp01(t));
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

void OrderCompleteAnimation::CheckForRewardCollectAnimation() {
    if (!_starGO || !_starGO->gameObject()->activeInHierarchy()) return;
    auto* flights = CustomBehaviour::FindOneInLibrary<UI::FxItemFactory>();
    Engine::Transform* end = flights ? flights->GetEndTransform(_starGO->RewardId()) : nullptr;
    if (!end) {
        // No counter shows this reward: it was paid all the same, so the row just lets it go.
        OnRewardLanded(*_starGO);
        return;
    }
    _starGO->transform()->SetParent(transform(), true);
    StartCoroutine(PlayRewardCollectAnimation(_starGO, end));
}

Engine::Routine OrderCompleteAnimation::PlayRewardCollectAnimation(Engine::Ref<OrderRewardItemView> rewardItem,
                                                                   Engine::Ref<Engine::Transform> end) {
    Engine::Transform* moving = rewardItem->transform();
    const Engine::Vector3 start = moving->position();
    const Engine::Vector3 s0 = moving->localScale();
    const Engine::Vector3 big{1.5f, 1.5f, 1.0f};
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _speed;
        if (!rewardItem || !end) co_return;
        const Engine::Vector3 target = end->position();
        const float d = Engine::Mathf::Clamp01(_speedCurve.Evaluate(t));
        moving->SetPosition({start.x + (target.x - start.x) * d,
                             (start.y + (target.y - start.y) * d) * _animationCurve.Evaluate(t),
                             start.z + (target.z - start.z) * d});
        moving->SetLocalScale(s0 + (big - s0) * Engine::Mathf::Clamp01(2 * t));
        co_await Engine::NextFrame{};
    }
    if (rewardItem) OnRewardLanded(*rewardItem);
}

void OrderCompleteAnimation::OnRewardLanded(OrderRewardItemView& rewardItem) {
    rewardItem.HideView();
    // The counter shows what is stored now, the order's payment included.
    auto* rewards = CustomBehaviour::FindOneInLibrary<Persistence::RewardDataManager>();
    auto* updater = CustomBehaviour::FindOneInLibrary<UI::UIRewardUpdater>();
    if (rewards && updater) updater->RaiseOnRewardChangeAction(rewardItem.RewardId(), rewards->GetRewardValue(rewardItem.RewardId()));
}

Engine::Routine OrderCompleteAnimation::PlayOrderOutAnimation(float delayTime) {
    co_await Engine::WaitForSeconds(delayTime);
    float i = 0;
    while (true) {
        if (i >= 1) break;
        i += Engine::Time::deltaTime() * _giftBoxAnimationSpeed;
        const float fade = Engine::Mathf::Clamp01(i);
        if (_orderCanvasGroup) _orderCanvasGroup->SetAlpha(_orderCanvasGroup->alpha() + (0 - _orderCanvasGroup->alpha()) * fade);
        if (_orderRectTransform) {
            const float shrink = Engine::Mathf::Clamp01(_giftBoxSpeedCurve.Evaluate(i));
            const Engine::Vector3 s = _orderRectTransform->localScale();
            _orderRectTransform->SetLocalScale({s.x - s.x * shrink, s.y - s.y * shrink, 0});
        }
        // The neighbours slide into the shrinking gap.
        if (auto* strip = CustomBehaviour::FindOneInLibrary<GameOrderView>()) strip->LayOutCards();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::CoreGame
