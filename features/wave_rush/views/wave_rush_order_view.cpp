/*
 * Drives the race order's card in the order strip, from its counts and countdown to its removal. A
 * press on complete goes through the level manager's Serve, whose onServed signal starts the chain
 * of item flight, customer exit and removal from the strip. Alternatively the countdown ends and
 * the card waits with its time-up button, or the order is removed and the card goes at once. The
 * flags serving_ and timeUp_ keep these paths apart: a card being served ignores time-up and
 * removal, and a timed-out card cannot be served.
 */
#include "features/wave_rush/views/wave_rush_order_view.h"

#include <string>

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "features/wave_rush/wave_rush_order_handler.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

namespace {

using Feature::WaveRush::WaveRushHandler;
using Feature::WaveRush::WaveRushOrder;
using Feature::WaveRush::WaveRushOrderHandler;

// "served/total" of the race copy's orders.
std::string CountText(std::int32_t served, const WaveRushHandler* handler) {
    // With 3 served of 8 orders the text is "3/8"; without a handler or race data the total falls
    // back to 0.
    const auto* race = handler ? handler->GetCurrentRaceData() : nullptr;
    return std::to_string(served) + "/" + std::to_string(race ? race->OrderCount() : 0);
}

}  // namespace

void WaveRushOrderView::Init(OrderPtr shown) {
    BaseOrderView::Init(std::move(shown));
    Listen();
    auto* levels = FindOne<ICoreLevelManager>();
    if (levels && !hearsServes_) {
        hearsServes_ = true;
        levels->onServed.Add(this, [this](const ServeEvent& served) {
            // The signal is matched by kind and not by order id, so serving_ is what ties it to
            // this card's own press.
            if (served.kind == ServeKind::WaveRush && serving_) OnServed();
        });
    }
    if (auto* handler = FindOne<WaveRushOrderHandler>())
        handler->onOrderRemoved.Add(this, [this](const WaveRushOrder& removed) {
            // Compares addresses, so the card reacts to the removal of the very order object it
            // shows, not of one with equal contents.
            if (order && &removed == order.get()) OnOrderRemoved();
        });
}

void WaveRushOrderView::OnEnable() {
    // Before Init there is no order and nothing to listen for; Init calls Listen itself. Later
    // this restores the score listeners that OnDisable took away.
    if (order) Listen();
}

void WaveRushOrderView::OnDisable() { StopListening(); }

void WaveRushOrderView::Listen() {
    WaveRushHandler* handler = FindOne<WaveRushHandler>();
    if (!handler) return;
    // Init and OnEnable both come through here, so the flag keeps the listeners from being added
    // twice. The texts below are refreshed on every call, because the counts may have changed
    // while the card was disabled.
    if (!listening_) {
        listening_ = true;
        handler->AddOnBotScoreUpdated(this, [this](std::int32_t, std::int32_t) { UpdateBotOrderCountText(); });
        handler->AddOnPlayerScoreUpdated(this, [this](std::int32_t, std::int32_t) { UpdateOrderCountText(); });
    }
    UpdateOrderCountText();
    UpdateBotOrderCountText();
    // A card enabled again after its time ran out keeps its time-up button, and its countdown is
    // not restarted.
    if (timeUp_) return;
    if (_timeUpButton) _timeUpButton->gameObject()->SetActive(false);
    if (RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(handler->RaceEndTime(), Engine::BindTo(this, [this] { OnRaceComplete(); }));
}

void WaveRushOrderView::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (WaveRushHandler* handler = FindOne<WaveRushHandler>()) {
        handler->RemoveOnBotScoreUpdated(this);
        handler->RemoveOnPlayerScoreUpdated(this);
    }
}

void WaveRushOrderView::UpdateOrderCountText() {
    const WaveRushHandler* handler = FindOne<WaveRushHandler>();
    const auto* record = handler ? handler->GetCurrentRaceSavedData() : nullptr;
    if (plyaerOrderCountText) plyaerOrderCountText->SetText(CountText(record ? record->playerOrderCompletedCount : 0, handler));
}

void WaveRushOrderView::UpdateBotOrderCountText() {
    const WaveRushHandler* handler = FindOne<WaveRushHandler>();
    const auto* record = handler ? handler->GetCurrentRaceSavedData() : nullptr;
    if (opponentOrderCountText) opponentOrderCountText->SetText(CountText(record ? record->botOrderCompletedCount : 0, handler));
}

void WaveRushOrderView::SetRewardView() {
    if (_orderRewardView) _orderRewardView->SetView(order);
}

void WaveRushOrderView::OnOrderReady(bool isReady) {
    // A card whose race time is over can no longer be served.
    const bool ready = isReady && !timeUp_;
    if (_orderReadyPlate) _orderReadyPlate->SetActive(ready);
    BaseOrderView::OnOrderReady(ready);
}

void WaveRushOrderView::OnCompleteClicked() {
    // The button only shows while the order is complete; a stale press must not serve items the
    // board no longer holds, nor the order of a race that is over.
    const WaveRushHandler* handler = FindOne<WaveRushHandler>();
    // The handler is asked about the time as well, since timeUp_ is set by callbacks and may lag
    // behind the race's real end.
    if (!order || serving_ || timeUp_ || !IsOrderComplete() || !handler || handler->IsRaceTimeExpired()) {
        Engine::Log::Warning("WaveRushOrderView: the complete button was pressed on an order that cannot be served");
        return;
    }
    BaseOrderView::OnCompleteClicked();
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(true);
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::OrderComplete);
    // Set before Serve, because the onServed listener ignores the signal while this is false.
    serving_ = true;
    if (auto* levels = FindOne<ICoreLevelManager>()) levels->Serve(order->OrderId(), ServeKind::WaveRush);
    // Read straight after Serve, so the signal has to arrive during that call. A missing level
    // manager ends up here too. Once serving_ is cleared, a later signal would be ignored.
    if (serving_ && !servedHeard_) {
        // Nothing took the serve: the card stays as it was, input back.
        Engine::Log::Error("WaveRushOrderView: the race order was not served");
        serving_ = false;
        if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
        if (GameOrderView* strip = Strip()) strip->SetInteractable(true);
    }
}

void WaveRushOrderView::OnServed() {
    servedHeard_ = true;
    UpdateOrderCountText();
    // The countdown must not end the race on a card whose items are already flying.
    if (_remainingTimerClock) _remainingTimerClock->RemoveAction();
    FlyServedItems("WaveRushOrderView", Engine::BindTo(this, &WaveRushOrderView::OnItemAnimationComplete));
    WaveRushOrderHandler::RaiseServeOrderTask(order, _primaryCustomerParent.get());
    // The leaderboard's order feedback would play here; the game has no leaderboard yet.
}

void WaveRushOrderView::OnItemAnimationComplete() {
    if (_orderCompleteAnimation) _orderCompleteAnimation->PlayAnimation(_orderItems);
    PlayCustomerOut([this] { OnCustomerOutAnimationComplete(); });
}

void WaveRushOrderView::OnCustomerOutAnimationComplete() {
    // The old card leaves the strip and input is released before the handler is told, so what the
    // handler does next meets neither the blocker nor this card.
    LeaveStrip();
    if (auto* handler = FindOne<WaveRushOrderHandler>()) handler->OrderServeAnimationComplete();
    Engine::Destroy(gameObject());
}

void WaveRushOrderView::LeaveStrip() {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
    if (GameOrderView* strip = Strip()) {
        strip->SetInteractable(true);
        strip->RemoveOrderView(this);
    }
}

void WaveRushOrderView::OnRaceComplete() {
    // A serve already under way wins over the countdown: the order counts as served and the card
    // finishes its animations.
    if (serving_) return;
    // Set before the calls below: OnOrderReady reads it, and if the handler answers by announcing
    // the order's removal, OnOrderRemoved sees it and keeps the card in place.
    timeUp_ = true;
    OnOrderReady(false);
    if (_timeUpButton) _timeUpButton->gameObject()->SetActive(true);
    if (auto* handler = FindOne<WaveRushOrderHandler>()) handler->OnRaceComplete();
}

void WaveRushOrderView::OnOrderRemoved() {
    // At the race's time-up the card stays with its time-up button until tapped; a race decided
    // before its time (the bot finished first) takes the card off at once.
    if (serving_) return;
    const WaveRushHandler* handler = FindOne<WaveRushHandler>();
    // The second condition covers a removal that arrives before the card's own countdown has
    // fired: the time is over and no winner view was shown, so the card switches to its time-up
    // state here. If the bot finishes with a minute left, neither condition holds and the card is
    // taken off below.
    if (timeUp_ || (handler && handler->IsRaceTimeExpired() && !handler->IsWinnerViewShowed())) {
        if (!timeUp_) {
            timeUp_ = true;
            OnOrderReady(false);
            if (_timeUpButton) _timeUpButton->gameObject()->SetActive(true);
        }
        return;
    }
    StopListening();
    if (GameOrderView* strip = Strip()) strip->RemoveOrderView(this);
    Engine::Destroy(gameObject());
}

void WaveRushOrderView::ShowRaceScreen() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* views = FindOne<Feature::WaveRush::IWaveRushViews>()) views->ShowPopup(Feature::WaveRush::WaveRushPopup::RaceScreen);
}

void WaveRushOrderView::OnEventButtonClick() { ShowRaceScreen(); }

void WaveRushOrderView::OnTimeUpButtonClick() {
    ShowRaceScreen();
    // The race screen opens first and the card goes a second later. The wait runs on real time, so
    // a slowed or stopped game clock does not hold the card back.
    StartCoroutine(RemoveAfter(1.0f));
}

Engine::Routine WaveRushOrderView::RemoveAfter(float unscaledSeconds) {
    co_await Engine::WaitForSecondsRealtime(unscaledSeconds);
    // The score listeners capture this card, so they are removed before it is destroyed.
    StopListening();
    if (GameOrderView* strip = Strip()) strip->RemoveOrderView(this);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::CoreGame::OrderSystem
