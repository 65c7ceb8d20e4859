/*
 * Sends a completed card's live-event extras flying to their targets. Awake subscribes to the
 * card's onExtrasDue, and each time that is raised FlyExtras tries every flight in turn. A flight
 * first checks that its view is shown and its event can be found, then hands the card a view, a
 * target and a callback for the landing. Callbacks run later, so they test or look up again
 * whatever may have gone in the meantime.
 */
#include "content/orders/animations/order_extra_flights.h"

#include "board/guidance/character_gift_view.h"
#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/order_reward_item_view.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

namespace {

// Asks for activeInHierarchy, so a view under a hidden parent counts as not shown. The reference
// is tested first because a card may have no such view.
bool Shown(const Engine::Ref<OrderRewardItemView>& view) { return view && view->gameObject()->activeInHierarchy(); }

void FlyDogRescueToken(OrderCompleteAnimation& card) {
    auto* dogRescue = card.FindOne<IDogRescueEventHandler>();
    const auto* mode = card.FindOne<UI::IGameManagerPlayMode>();
    auto* gifts = card.FindOne<CharacterGiftView>();
    // All conditions are checked before the gift stack is touched, so a flight that does not start
    // leaves it as it was. In this code the landing callback is what turns its taps back on.
    if (!Shown(card._dogRescueReward) || !dogRescue || !dogRescue->IsEventStaredButNotEnded() || !mode ||
        !mode->IsInCoreGame() || !gifts)
        return;
    // The token joins the gift stack: the box shows and takes no taps while it flies in.
    gifts->SetInteractable(false);
    gifts->EnableGift();
    // The callback holds a Ref rather than the raw pointer, so it can tell whether the stack still
    // exists at landing. The to-do button is refreshed either way.
    Engine::Ref<CharacterGiftView> stack(gifts);
    card.Fly(card._dogRescueReward, gifts->transform(), [stack](const Foundation::RewardData& token) {
        if (stack) {
            stack->SetLatestGiftReward(token.rewardId.stringId);
            stack->SetInteractable(true);
        }
        OrderCompleteAnimation::RefreshTodoButton();
    });
}

// An event's extra flies to the event's counter, when the row shows it and the event has one.
template <class Event>
void FlyExtra(OrderCompleteAnimation& card, const Engine::Ref<OrderRewardItemView>& view) {
    auto* event = card.FindOne<Event>();
    if (!Shown(view) || !event) return;
    Engine::Transform* end = event->OrderExtraTarget();
    // Without a target there is no flight, so the event gets no landing call for this extra.
    if (!end) return;
    card.Fly(view, end, [](const Foundation::RewardData& extra) {
        // Looked up again: the event may have gone while its extra flew.
        if (auto* landedOn = CustomBehaviour::FindOneInLibrary<Event>()) landedOn->OnOrderExtraLanded(extra);
        OrderCompleteAnimation::RefreshTodoButton();
    });
}

void FlySmileys(OrderCompleteAnimation& card) {
    auto* reviews = card.FindOne<IRaveReviewsHandler>();
    if (!card._smileyReward || !card._smileyReward->gameObject()->activeInHierarchy() || !reviews) return;
    Engine::Ref<UI::RewardItemView> smiley(card._smileyReward);
    // The view is hidden at landing even when the handler has gone by then. Unlike the other
    // flights, this one does not refresh the to-do button.
    card.FlyFace(card._smileyReward, reviews->SmileyTarget(), [smiley](const Foundation::RewardData&) {
        if (smiley) smiley->HideView();
        if (auto* landedOn = CustomBehaviour::FindOneInLibrary<IRaveReviewsHandler>()) landedOn->OnSmileyLanded();
    });
}

}  // namespace

// Subscribes to the card on its own object; without one there, nothing is ever flown.
void OrderExtraFlights::Awake() {
    if (auto* card = gameObject()->GetComponent<OrderCompleteAnimation>())
        card->onExtrasDue.Add(this, [this](OrderCompleteAnimation& due) { FlyExtras(due); });
}

// The flights are independent: one that returns early does not hold back those after it, and none
// waits for another to land.
void OrderExtraFlights::FlyExtras(OrderCompleteAnimation& card) {
    FlyDogRescueToken(card);
    FlyExtra<ISlotMachineEventManager>(card, card.slotMachineReward);
    FlyExtra<IDiceRollEventManager>(card, card.diceRollReward);
    FlyExtra<IMSBEventManager>(card, card._msbReward);
    FlyExtra<IMineBoardEventManager>(card, card._mineBoardReward);
    FlySmileys(card);
}

}  // namespace Orvyn::CoreGame
