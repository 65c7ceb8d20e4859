/*
 * Plays the end of a card's serve as one timed routine and keeps account of the rewards still in
 * flight. Completion shows the ticks, starts the reward's flight, signals the extras and then
 * fades the card out, without waiting for flights to land. A flight started by Fly or FlyFace is
 * first booked under an id, and Land takes the booking out and runs its landing step. OnDestroy
 * lands whatever is still booked, so a landing step runs once whether the flight ends or the card
 * goes first.
 */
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
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/xp/top_view_element.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void OrderCompleteAnimation::PlayAnimation(const std::vector<Engine::Ref<OrderItemView>>& items) {
    orderItemViews = items;
    // An inactive card keeps the new item list but plays nothing, so onExtrasDue is not raised for
    // it either.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(Completion());
}

Engine::Routine OrderCompleteAnimation::Completion() {
    SetGreenTick();
    if (orderServeAnimator) orderServeAnimator->Play(kCompleteState);
    CheckForRewardCollectAnimation();
    co_await Engine::WaitForSeconds(kExtrasDelay);
    onExtrasDue.Invoke(*this);
    // This delay counts from the extras' signal, so the fade starts about 0.3 + 0.6 = 0.9 s after
    // the ticks appear.
    co_await PlayOrderOutAnimation(kOutDelay);
}

void OrderCompleteAnimation::SetGreenTick() {
    for (const auto& view : orderItemViews) {
        if (!view) continue;
        view->gameObject()->SetActive(false);
        if (Engine::GameObject* tick = view->orderCompleteTick.get()) {
            tick->SetActive(true);
            // The routine runs on this component, since the item view was deactivated just above.
            StartCoroutine(PlayScaleAnimation(tick->transform()));
        }
    }
}

Engine::Routine OrderCompleteAnimation::PlayScaleAnimation(Engine::Ref<Engine::Transform> tick) {
    float t = 0;
    while (tick) {
        t += Engine::Time::deltaTime() * kTickRate;
        // The scale is set before the exit test, so the last step lands on exactly 1: a t of 1.04
        // is clamped and applied, then the loop ends. At rate 3 the pop takes about a third of a
        // second.
        tick->SetLocalScale(Engine::Vector3::one() * Engine::Mathf::Clamp01(t));
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

void OrderCompleteAnimation::CheckForRewardCollectAnimation() {
    // A card whose reward view is missing or hidden has no reward flight, and OnRewardLanded is
    // not called for it.
    if (!_starGO || !_starGO->gameObject()->activeInHierarchy()) return;
    auto* flights = FindOne<UI::FxItemFactory>();
    Engine::Ref<Engine::Transform> end = flights ? flights->GetEndTransform(_starGO->RewardId()) : nullptr;
    if (!end) {
        // No counter shows this reward: it was paid all the same, so the row just lets it go.
        _starGO->HideView();
        // The null end skips the burst and the wobble, while the to-do button, the gift stack and
        // the reward's value are still refreshed.
        OnRewardLanded(_starGO->RewardData, nullptr);
        return;
    }
    // The counter is held as a Ref and read again on landing, since it may be gone by then;
    // OnRewardLanded accepts a null end.
    Fly(_starGO, end.get(),
        Engine::BindTo(this, [this, end](const Foundation::RewardData& reward) { OnRewardLanded(reward, end.get()); }));
}

void OrderCompleteAnimation::Fly(const Engine::Ref<OrderRewardItemView>& view, Engine::Transform* end, Landed land) {
    // Without a view or an end nothing is booked and land never runs, so a caller that needs its
    // landing step regardless must handle that case itself, as CheckForRewardCollectAnimation
    // does.
    if (!view || !end) return;
    // Moving the view under the card's own transform takes it out of the row, and the true keeps
    // its world position so it does not jump.
    view->transform()->SetParent(transform(), true);
    // Booking must come before FlyPath, which may call arrived at once; Land would then find no
    // entry and skip the landing step.
    const int id = Book(view->RewardData, std::move(land));
    Engine::Ref<OrderRewardItemView> flying(view);
    FlyPath(view->transform(), end, [this, flying, id] {
        if (flying) flying->HideView();
        Land(id);
    });
}

void OrderCompleteAnimation::FlyFace(const Engine::Ref<UI::RewardItemView>& view, Engine::Transform* end, Landed land) {
    Engine::Image* face = view ? view->RewardImage() : nullptr;
    if (!face || !end) return;
    // Only the face flies; the count stays on the card until it lands.
    face->transform()->SetParent(transform(), true);
    // The booked reward is empty, so land receives a default record and has to carry what it pays
    // in its own captures.
    const int id = Book({}, std::move(land));
    FlyPath(face->transform(), end, [this, id] { Land(id); });
}

int OrderCompleteAnimation::Book(Foundation::RewardData reward, Landed land) {
    // Ids start at 1 and are not reused within a card. An index would not do, because erasing a
    // landed flight shifts the ones behind it.
    const int id = ++_nextFlight;
    _flights.push_back({id, std::move(reward), std::move(land)});
    return id;
}

void OrderCompleteAnimation::FlyPath(Engine::Transform* moving, Engine::Transform* end, std::function<void()> arrived) {
    auto* flights = FindOne<UI::FxItemFactory>();
    if (!flights) {
        arrived();
        return;
    }
    UI::FxItemFactory::PathFlight path;
    path.speed = _speed;
    path.speedCurve = _speedCurve;
    path.heightCurve = _animationCurve;
    flights->PlayPathFlight(moving, end, path, Engine::BindTo(this, std::move(arrived)));
}

void OrderCompleteAnimation::Land(int flight) {
    auto it = std::find_if(_flights.begin(), _flights.end(), [flight](const Flight& f) { return f.id == flight; });
    if (it == _flights.end()) return;
    Flight landing = std::move(*it);
    // The entry is moved out and erased before its step runs. A second call with the same id then
    // finds nothing, and a step that books another flight cannot disturb the one being landed.
    _flights.erase(it);
    if (landing.land) landing.land(landing.reward);
}

void OrderCompleteAnimation::OnDestroy() {
    // Set before the loop so that OnRewardLanded leaves out the burst and the wobble. Each Land
    // removes the front entry, so the loop also picks up a flight booked by a landing step.
    _landingAtOnce = true;
    while (!_flights.empty()) Land(_flights.front().id);
}

void OrderCompleteAnimation::OnRewardLanded(const Foundation::RewardData& reward, Engine::Transform* end) {
    // No burst on a card that is going: its leaves go with it.
    if (end && _leafPS && !_landingAtOnce) {
        // Without a separate transform for the burst, the particle system's own is moved. It is
        // placed before it is activated and played, so the leaves start at the counter.
        Engine::Transform* burst = _leafPSRect ? _leafPSRect.get() : _leafPS->transform();
        burst->SetPosition(end->position());
        _leafPS->gameObject()->SetActive(true);
        _leafPS->Play();
    }
    // The counter the reward landed on wobbles (the top bar's leaves for an order's leaves).
    if (end && !_landingAtOnce)
        if (auto* counter = end->GetComponentInParent<UI::TopViewElement>()) counter->PlayWobbleAnimation();
    RefreshTodoButton();
    if (auto* gifts = FindOne<ICharacterGiftView>()) gifts->SetInteractable(true);
    // The counter shows what is stored now, the order's payment included.
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* updater = FindOne<UI::UIRewardUpdater>();
    const std::string& id = reward.rewardId.stringId;
    // The stored total is sent, not the amount that flew, so the figure does not depend on the
    // order in which flights land.
    if (rewards && updater) updater->RaiseOnRewardChangeAction(id, rewards->GetRewardValue(id));
}

void OrderCompleteAnimation::RefreshTodoButton() {
    if (auto* hud = FindOneInLibrary<IGameplayView>()) hud->SetActiveTodoButton();
}

Engine::Routine OrderCompleteAnimation::PlayOrderOutAnimation(float delayTime) {
    co_await Engine::WaitForSeconds(delayTime);
    float i = 0;
    while (true) {
        // The test comes before the step, so the frame in which i reaches 1 still applies the full
        // fade and shrink.
        if (i >= 1) break;
        i += Engine::Time::deltaTime() * _giftBoxAnimationSpeed;
        const float fade = Engine::Mathf::Clamp01(i);
        // Each frame fades from the current alpha, not from the starting one, so the steps
        // multiply. With i at 0.25, 0.5, 0.75 and 1, an alpha of 1 goes to 0.75, 0.375, about 0.09
        // and 0.
        if (_orderCanvasGroup) _orderCanvasGroup->SetAlpha(_orderCanvasGroup->alpha() + (0 - _orderCanvasGroup->alpha()) * fade);
        if (_orderRectTransform) {
            const float shrink = Engine::Mathf::Clamp01(_giftBoxSpeedCurve.Evaluate(i));
            const Engine::Vector3 s = _orderRectTransform->localScale();
            // The shrink multiplies up in the same way, with the curve deciding the share taken
            // each frame; z is flat from the first frame. The strip is laid out afterwards, so it
            // works with this frame's scale.
            _orderRectTransform->SetLocalScale({s.x - s.x * shrink, s.y - s.y * shrink, 0});
        }
        // The neighbours slide into the shrinking gap.
        if (auto* strip = FindOne<GameOrderView>()) strip->LayOutCards();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::CoreGame
