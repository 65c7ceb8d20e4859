#include "content/orders/animations/order_complete_animation.h"

#include <algorithm>

#include "board/guidance/character_gift_view.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/order_item_view.h"
#include "content/orders/views/order_reward_item_view.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "contracts/seams/home_seams.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/xp/top_view_element.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"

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
    CheckForDogRescueEventAnimation();
    CheckForSlotMachineEvent();
    CheckForDiceRollEventEvent();
    CheckForMSBReward();
    CheckForMineBoardReward();
    CheckForSmileyReward();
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
    Engine::Ref<Engine::Transform> end = flights ? flights->GetEndTransform(_starGO->RewardId()) : nullptr;
    if (!end) {
        // No counter shows this reward: it was paid all the same, so the row just lets it go.
        _starGO->HideView();
        OnRewardLanded(_starGO->RewardData, nullptr);
        return;
    }
    Fly(_starGO, end.get(),
        Engine::BindTo(this, [this, end](const Foundation::RewardData& reward) { OnRewardLanded(reward, end.get()); }));
}

void OrderCompleteAnimation::CheckForDogRescueEventAnimation() {
    auto* dogRescue = CustomBehaviour::FindOneInLibrary<IDogRescueEventHandler>();
    const auto* mode = CustomBehaviour::FindOneInLibrary<UI::IGameManagerPlayMode>();
    auto* gifts = CustomBehaviour::FindOneInLibrary<CharacterGiftView>();
    if (!_dogRescueReward || !_dogRescueReward->gameObject()->activeInHierarchy() || !dogRescue ||
        !dogRescue->IsEventStaredButNotEnded() || !mode || !mode->IsInCoreGame() || !gifts)
        return;
    // The token joins the gift stack: the box shows and takes no taps while it flies in.
    gifts->SetInteractable(false);
    gifts->EnableGift();
    Engine::Ref<CharacterGiftView> stack(gifts);
    Fly(_dogRescueReward, gifts->transform(), [stack](const Foundation::RewardData& token) {
        if (stack) {
            stack->SetLatestGiftReward(token.rewardId.stringId);
            stack->SetInteractable(true);
        }
        RefreshTodoButton();
    });
}

template <class Event>
void OrderCompleteAnimation::FlyExtra(const Engine::Ref<OrderRewardItemView>& view) {
    auto* event = CustomBehaviour::FindOneInLibrary<Event>();
    if (!view || !view->gameObject()->activeInHierarchy() || !event) return;
    Engine::Transform* end = event->OrderExtraTarget();
    if (!end) return;
    Fly(view, end, [](const Foundation::RewardData& extra) {
        // Looked up again: the event may have gone while its extra flew.
        if (auto* landedOn = CustomBehaviour::FindOneInLibrary<Event>()) landedOn->OnOrderExtraLanded(extra);
        RefreshTodoButton();
    });
}

void OrderCompleteAnimation::CheckForSlotMachineEvent() { FlyExtra<ISlotMachineEventManager>(slotMachineReward); }
void OrderCompleteAnimation::CheckForDiceRollEventEvent() { FlyExtra<IDiceRollEventManager>(diceRollReward); }
void OrderCompleteAnimation::CheckForMSBReward() { FlyExtra<IMSBEventManager>(_msbReward); }
void OrderCompleteAnimation::CheckForMineBoardReward() { FlyExtra<IMineBoardEventManager>(_mineBoardReward); }

void OrderCompleteAnimation::Fly(const Engine::Ref<OrderRewardItemView>& view, Engine::Transform* end, Landed onComplete) {
    view->transform()->SetParent(transform(), true);
    const int id = Book(view->RewardData, std::move(onComplete));
    Engine::Ref<OrderRewardItemView> flying(view);
    // The flying view hides even when this animation is gone; only the landing is bound to it.
    StartCoroutine(PlayRewardCollectAnimation(
        view->transform(), end, [land = Engine::BindTo(this, [this, id] { Land(id); }), flying]() mutable {
            if (flying) flying->HideView();
            land();
        }));
}

int OrderCompleteAnimation::Book(Foundation::RewardData reward, Landed land) {
    const int id = ++_nextFlight;
    _flights.push_back({id, std::move(reward), std::move(land)});
    return id;
}

void OrderCompleteAnimation::CheckForSmileyReward() {
    auto* reviews = CustomBehaviour::FindOneInLibrary<IRaveReviewsHandler>();
    if (!_smileyReward || !_smileyReward->gameObject()->activeInHierarchy() || !reviews) return;
    Engine::Image* face = _smileyReward->RewardImage();
    Engine::Transform* end = reviews->SmileyTarget();
    if (!face || !end) return;
    // Only the smiley's face flies; its count stays on the card until it lands.
    face->transform()->SetParent(transform(), true);
    Engine::Ref<UI::RewardItemView> smiley(_smileyReward);
    const int id = Book({}, [smiley](const Foundation::RewardData&) {
        if (smiley) smiley->HideView();
        if (auto* landedOn = CustomBehaviour::FindOneInLibrary<IRaveReviewsHandler>()) landedOn->OnSmileyLanded();
    });
    StartCoroutine(PlayRewardCollectAnimation(face->transform(), end, Engine::BindTo(this, [this, id] { Land(id); })));
}

void OrderCompleteAnimation::Land(int flight) {
    auto it = std::find_if(_flights.begin(), _flights.end(), [flight](const Flight& f) { return f.id == flight; });
    if (it == _flights.end()) return;
    Flight landing = std::move(*it);
    _flights.erase(it);
    if (landing.land) landing.land(landing.reward);
}

void OrderCompleteAnimation::OnDestroy() {
    _landingAtOnce = true;
    while (!_flights.empty()) Land(_flights.front().id);
}

Engine::Routine OrderCompleteAnimation::PlayRewardCollectAnimation(Engine::Ref<Engine::Transform> moving,
                                                                   Engine::Ref<Engine::Transform> end,
                                                                   std::function<void()> arrived) {
    const Engine::Vector3 start = moving->position();
    const Engine::Vector3 s0 = moving->localScale();
    const Engine::Vector3 big{1.5f, 1.5f, 1.0f};
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _speed;
        if (!moving || !end) co_return;
        const Engine::Vector3 target = end->position();
        const float d = Engine::Mathf::Clamp01(_speedCurve.Evaluate(t));
        moving->SetPosition({start.x + (target.x - start.x) * d,
                             (start.y + (target.y - start.y) * d) * _animationCurve.Evaluate(t),
                             start.z + (target.z - start.z) * d});
        moving->SetLocalScale(s0 + (big - s0) * Engine::Mathf::Clamp01(2 * t));
        co_await Engine::NextFrame{};
    }
    if (moving && arrived) arrived();
}

void OrderCompleteAnimation::OnRewardLanded(const Foundation::RewardData& reward, Engine::Transform* end) {
    // No burst on a card that is going: its leaves go with it.
    if (end && _leafPS && !_landingAtOnce) {
        Engine::Transform* burst = _leafPSRect ? _leafPSRect.get() : _leafPS->transform();
        burst->SetPosition(end->position());
        _leafPS->gameObject()->SetActive(true);
        _leafPS->Play();
    }
    // The counter the reward landed on wobbles (the top bar's leaves for an order's leaves).
    if (end && !_landingAtOnce)
        if (auto* counter = end->GetComponentInParent<UI::TopViewElement>()) counter->PlayWobbleAnimation();
    RefreshTodoButton();
    if (auto* gifts = CustomBehaviour::FindOneInLibrary<ICharacterGiftView>()) gifts->SetInteractable(true);
    // The counter shows what is stored now, the order's payment included.
    auto* rewards = CustomBehaviour::FindOneInLibrary<Persistence::RewardDataManager>();
    auto* updater = CustomBehaviour::FindOneInLibrary<UI::UIRewardUpdater>();
    const std::string& id = reward.rewardId.stringId;
    if (rewards && updater) updater->RaiseOnRewardChangeAction(id, rewards->GetRewardValue(id));
}

void OrderCompleteAnimation::RefreshTodoButton() {
    if (auto* hud = CustomBehaviour::FindOneInLibrary<IGameplayView>()) hud->SetActiveTodoButton();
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
