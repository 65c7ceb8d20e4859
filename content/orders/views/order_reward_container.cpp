/*
 * Fills an order card's reward row and keeps the event extras current while the card lives.
 * SetView stores the order and runs every setter once; after that, the listeners added in OnEnable
 * show or hide single extras as events start and end. The extras that go through ShowExtra ask
 * their event what it puts on this order and leave the view alone when the answer is nothing. The
 * own rewards and the two board extras also share activateRewardViews, which makes the order of
 * calls in SetView matter.
 */
#include "content/orders/views/order_reward_container.h"

#include <algorithm>
#include <utility>

#include "content/formats/level_data.h"
#include "content/orders/base_order.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void OrderRewardContainer::SetView(std::shared_ptr<OrderSystem::BaseOrder> shown) {
    order = std::move(shown);
    SetDogRescueReward();
    SetSlotMachineReward();
    SetDiceRollReward();
    // Has to come before the two board extras: it clears activateRewardViews and hides both board
    // views, so running it later would wipe what they had just added.
    SetOrderRewards();
    SetMSBReward();
    SetMineBoardReward();
    // Picks up smileys given to the order before the card was bound; later ones arrive through the
    // listener added in OnEnable.
    if (const auto* reviews = FindOne<IRaveReviewsHandler>(); reviews && order)
        if (const std::int32_t smileys = reviews->SmileyCountForOrder(order->OrderId()); smileys > 0)
            SetSmileyReward(order->OrderId(), smileys);
}

void OrderRewardContainer::SetSmileyReward(const std::string& orderId, std::int32_t smileyCount) {
    if (!_smileyReward || !order || orderId != order->OrderId()) return;
    _smileyReward->SetRewardText("+" + std::to_string(smileyCount));
    _smileyReward->gameObject()->SetActive(true);
}

Engine::Transform* OrderRewardContainer::GetSmileyRewardTransform() const {
    // activeInHierarchy also counts the parents, so a smiley view inside a hidden card gives no
    // transform either.
    return _smileyReward && _smileyReward->gameObject()->activeInHierarchy() ? _smileyReward->transform() : nullptr;
}

void OrderRewardContainer::SetOrderRewards() {
    HideAllOrderRewardView();
    if (!order) return;
    const auto& rewards = order->orderData.rewardDatas;
    // The shorter list sets the limit: three rewards on two views show the first two, and one
    // reward on three views leaves two hidden.
    const std::size_t count = std::min(rewards.size(), _rewardViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        // An empty slot uses up its reward: if slot 1 has no view, rewards[1] is not shown and
        // rewards[2] still goes to slot 2.
        if (!_rewardViews[i]) continue;
        _rewardViews[i]->SetView(rewards[i]);
        activateRewardViews.push_back(_rewardViews[i]);
    }
}

// Returns false when the view, the event, the order or the extra is missing, and then leaves the
// view as it was. Hiding is up to the caller: the dice roll hides beforehand, the two board extras
// hide on false.
bool OrderRewardContainer::ShowExtra(const Engine::Ref<OrderRewardItemView>& view, const IOrderExtraSource* source) {
    if (!view || !source || !order) return false;
    const std::optional<Foundation::RewardData> extra = source->OrderExtraFor(order->orderData);
    if (!extra) return false;
    view->SetView(*extra);
    return true;
}

void OrderRewardContainer::HideExtra(const Engine::Ref<OrderRewardItemView>& view) {
    if (!view) return;
    view->HideView();
    view->gameObject()->SetActive(false);
}

void OrderRewardContainer::SetDogRescueReward() {
    auto* dogRescue = FindOne<IDogRescueEventHandler>();
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    if (!_dogRescueReward || !dogRescue || !dogRescue->IsEventStaredButNotEnded() || !mode || !mode->IsInCoreGame())
        return;
    // The token every serve pays while the event runs (the level manager grants the same).
    const std::vector<Foundation::RewardData> rewards = dogRescue->OrderServeReward();
    // Only the first reward has a view here; further entries in the list are not shown.
    if (!rewards.empty()) _dogRescueReward->SetView(rewards.front());
}

void OrderRewardContainer::SetSlotMachineReward() { ShowExtra(slotMachineReward, FindOne<ISlotMachineEventManager>()); }

void OrderRewardContainer::SetDiceRollReward() {
    if (!diceRollReward) return;
    // Used here as a plain hide, so a dice extra left from an earlier order goes away when this
    // order has none.
    OnDiceRollEventEnd();
    ShowExtra(diceRollReward, FindOne<IDiceRollEventManager>());
}

void OrderRewardContainer::SetMSBReward() {
    if (!_msbRewardView) return;
    if (ShowExtra(_msbRewardView, FindOne<IMSBEventManager>()))
        activateRewardViews.push_back(_msbRewardView);
    else
        HideMSBRewardView();
}

void OrderRewardContainer::SetMineBoardReward() {
    if (!_mineBoardRewardView) return;
    if (ShowExtra(_mineBoardRewardView, FindOne<IMineBoardEventManager>()))
        activateRewardViews.push_back(_mineBoardRewardView);
    else
        HideMineBoardRewardView();
}

void OrderRewardContainer::HideAllOrderRewardView() {
    // Empties the list along with the views, so nothing from the previous order stays listed;
    // SetOrderRewards depends on this before it appends.
    activateRewardViews.clear();
    for (const auto& view : _rewardViews)
        if (view) view->HideView();
    HideMSBRewardView();
    HideMineBoardRewardView();
}

void OrderRewardContainer::HideDogRescueReward() { HideExtra(_dogRescueReward); }
void OrderRewardContainer::OnSlotMachineEventEnd() { HideExtra(slotMachineReward); }
void OrderRewardContainer::OnDiceRollEventEnd() { HideExtra(diceRollReward); }
void OrderRewardContainer::HideMSBRewardView() { HideExtra(_msbRewardView); }
void OrderRewardContainer::HideMineBoardRewardView() { HideExtra(_mineBoardRewardView); }

// Registers one listener for both moments of an event. A null onStart or onEnd means that moment
// is ignored, and every moment other than Started counts as the end.
void OrderRewardContainer::Subscribe(IOrderExtraSource* source, void (OrderRewardContainer::*onStart)(),
                                     void (OrderRewardContainer::*onEnd)()) {
    if (!source) return;
    // The Ref is kept beside the raw pointer so that Unsubscribe can test whether the source still
    // exists before calling it. A source that is not an Engine::Object is still registered but not
    // remembered here; Unsubscribe then reaches it only through the library lookup.
    if (auto* object = dynamic_cast<Engine::Object*>(source)) subscribed_.emplace_back(object, source);
    source->RegisterOnOrderExtraMoment(this, Engine::BindTo(this, [this, onStart, onEnd](IOrderExtraSource::Moment moment) {
        auto react = moment == IOrderExtraSource::Moment::Started ? onStart : onEnd;
        if (react) (this->*react)();
    }));
}

void OrderRewardContainer::OnEnable() {
    // The row has no OnDisable, so its listeners stay while it is inactive; clearing them first
    // keeps repeated activations from piling up entries in subscribed_.
    Unsubscribe();
    // No start reaction for the dog rescue or the two board events: their views are filled by
    // SetView alone, and only the end is followed here.
    Subscribe(FindOne<IDogRescueEventHandler>(), nullptr, &OrderRewardContainer::HideDogRescueReward);
    Subscribe(FindOne<ISlotMachineEventManager>(), &OrderRewardContainer::SetSlotMachineReward,
              &OrderRewardContainer::OnSlotMachineEventEnd);
    Subscribe(FindOne<IDiceRollEventManager>(), &OrderRewardContainer::SetDiceRollReward,
              &OrderRewardContainer::OnDiceRollEventEnd);
    Subscribe(FindOne<IMSBEventManager>(), nullptr, &OrderRewardContainer::HideMSBRewardView);
    // Rave reviews report through their own callback and not through start and end moments, so
    // they bypass Subscribe and are not in subscribed_.
    if (auto* reviews = FindOne<IRaveReviewsHandler>(); reviews && _smileyReward) {
        reviews->RegisterOnSmileyAssignedToOrder(this, Engine::BindTo(this, &OrderRewardContainer::SetSmileyReward));
    }
    Subscribe(FindOne<IMineBoardEventManager>(), nullptr, &OrderRewardContainer::HideMineBoardRewardView);
}

void OrderRewardContainer::OnDestroy() { Unsubscribe(); }

// Works in two passes: first the remembered sources that still exist, then whatever the library
// finds now. A source in both is asked twice. The casts give the five pointers one common type for
// the list, and a null pointer stays null and is skipped.
void OrderRewardContainer::Unsubscribe() {
    for (const auto& [alive, source] : subscribed_)
        if (alive) source->UnRegisterOnOrderExtraMoment(this);
    subscribed_.clear();
    // Asked of the events found now: an event that went with its scene took its listeners along.
    for (IOrderExtraSource* source : {static_cast<IOrderExtraSource*>(FindOne<IDogRescueEventHandler>()),
                                      static_cast<IOrderExtraSource*>(FindOne<ISlotMachineEventManager>()),
                                      static_cast<IOrderExtraSource*>(FindOne<IDiceRollEventManager>()),
                                      static_cast<IOrderExtraSource*>(FindOne<IMSBEventManager>()),
                                      static_cast<IOrderExtraSource*>(FindOne<IMineBoardEventManager>())})
        if (source) source->UnRegisterOnOrderExtraMoment(this);
    if (auto* reviews = FindOne<IRaveReviewsHandler>()) reviews->UnRegisterOnSmileyAssignedToOrder(this);
}

}  // namespace Orvyn::CoreGame
