/*
 * Runs the popup that sells dice for gems. Showing it takes a snapshot of the price and the
 * balance and listens for the event's end; buying asks the reward store to take the gems and
 * continues in its callback. A paid purchase adds the dice and reports them, then starts the
 * count-up and the icon flight side by side, and the flight's end closes the popup. While that
 * runs, isAnimationPlaying makes the close, buy and go buttons do nothing.
 */
#include "features/dice_roll/views/dice_roll_offer_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/loop/time.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

constexpr const char* kGem = "Gem";

}  // namespace

void DiceRollOfferView::ShowView() {
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnOfferViewed(IDiceRollSnapshotSink::OfferView::Gems);
    auto* manager = FindOne<DiceRollEventManager>();
    const auto* data = FindOne<DiceRollEventDataManager>();
    price_ = manager ? manager->GetCurrentDiceGemPriceConfig() : DiceGemPriceConfig{};
    if (gemCostText) gemCostText->SetText(std::to_string(price_.gemCost));
    if (diceAmountText) diceAmountText->SetText("x" + std::to_string(price_.diceCount));
    shownDice_ = data ? data->Dice() : 0;
    if (totalDiceCount) totalDiceCount->SetText(std::to_string(shownDice_));
    if (goToBoardPanel) goToBoardPanel->SetActive(manager && manager->IsEventRunningRightNow());
    isAnimationPlaying = false;
    if (manager) {
        // Hiding and destroying deregister from this same manager, not from whichever one a new
        // lookup would find. The callback holds a Ref, so it does nothing once the view is gone.
        listenedTo_ = Engine::Ref<DiceRollEventManager>(manager);
        Engine::Ref<DiceRollOfferView> self(this);
        manager->RegisterOnEventEnd(this, [self] {
            if (auto* view = self.get(); view && view->goToBoardPanel) view->goToBoardPanel->SetActive(false);
        });
    }
    UI::BaseView::ShowView();
    // The returned handle is kept because HideView needs it to restore the top bar.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false, .coin = false, .gem = true}});
}

void DiceRollOfferView::HideView() {
    if (DiceRollEventManager* manager = listenedTo_.get()) manager->DeRegisterOnEventEnd(this);
    listenedTo_ = {};
    topBar_.Restore();
    UI::BaseView::HideView();
}

// Covers a view destroyed while still showing. After HideView the reference is empty, so the
// deregistration is not repeated.
void DiceRollOfferView::OnDestroy() {
    if (DiceRollEventManager* manager = listenedTo_.get()) manager->DeRegisterOnEventEnd(this);
    UI::BaseView::OnDestroy();
}

void DiceRollOfferView::OnCloseButtonClick() {
    if (isAnimationPlaying) return;
    HideView();
}

void DiceRollOfferView::OnBuyButtonClick() {
    if (isAnimationPlaying) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) return;
    // Copied so that the gems charged and the dice granted come from the same price the popup
    // showed, even if price_ changes before the callback runs.
    const DiceGemPriceConfig price = price_;
    Engine::Ref<DiceRollOfferView> self(this);
    // The store opens its shortage offer itself when the gems do not suffice.
    rewards->SubtractRewardValue(kGem, price.gemCost, true, [self, price](bool paid) {
        DiceRollOfferView* view = self.get();
        if (!view) return;
        if (!paid) {
            view->HideView();
            return;
        }
        view->Bought(price.gemCost, price.diceCount);
    });
}

// The spend is reported only once the store took the gems.
void DiceRollOfferView::Bought(std::int32_t gems, std::int32_t dice) {
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(kGem, static_cast<float>(gems), "Feature", "Dice Roll");
    auto* data = FindOne<DiceRollEventDataManager>();
    if (data) {
        data->AddDice(dice, true);
        data->SetGemOfferPurchase(data->GemOfferPurchase() + 1);
    }
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnDiceEarned(IDiceRollSnapshotSink::DiceSource::Gems, dice);
    if (auto* manager = FindOne<DiceRollEventManager>()) manager->Analytics().DiceGemSpend(gems);
    // Set before FlyDice, which may finish at once and clear it again.
    isAnimationPlaying = true;
    // Counts to the stored balance or, without a data manager, to the shown count plus the
    // purchase: 3 shown and 10 bought gives 13.
    StartCoroutine(CountUp(data ? data->Dice() : shownDice_ + dice));
    FlyDice(dice);
}

void DiceRollOfferView::FlyDice(std::int32_t dice) {
    Engine::Ref<DiceRollOfferView> self(this);
    auto landed = [self] {
        DiceRollOfferView* view = self.get();
        if (!view) return;
        view->isAnimationPlaying = false;
        view->HideView();
    };
    MultiObjectAnimation* flight = diceAnimation.get();
    // Without its points or out of sight the flight would never call back: the popup closes now.
    if (!flight || !flight->defaultStartPosition || !flight->defaultSpreadPosition || !flight->defaultEndPosition ||
        !flight->gameObject()->activeInHierarchy()) {
        landed();
        return;
    }
    // Limits the icons, not the purchase: 3 dice fly as 3 icons, 50 as 5.
    flight->StartAnimation(std::clamp(dice, 0, kMaxFlyingDice), flight->defaultStartPosition->position(),
                           flight->defaultSpreadPosition->position(), true, std::move(landed));
}

Engine::Routine DiceRollOfferView::CountUp(int to) {
    co_await Engine::WaitForSecondsRealtime(kCountDelay);
    // shownDice_ moves to the new value as the count starts, so a later count begins where this
    // one ends.
    const int from = shownDice_;
    shownDice_ = to;
    if (UI::CounterAnimation* count = counter.get(); count && totalDiceCount)
        count->PlayCounterAnimationBasedOnTime(totalDiceCount.get(), from, to, kCountSeconds);
    else if (totalDiceCount)
        totalDiceCount->SetText(std::to_string(to));
}

void DiceRollOfferView::OnGoButtonClick() {
    if (isAnimationPlaying) return;
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    const bool onTheBoard = mode && mode->IsInCoreGame();
    if (auto* screen = FindOne<IDiceRollBoardScreen>())
        if (UI::BaseView* view = screen->AsBaseView()) view->HideView();
    if (!onTheBoard) {
        // Starting the merge board waits for the hide effect, so the action is registered before
        // HideView is called. Already on the board, closing the two views is enough.
        ResetAfterHideFXAction();
        Engine::Ref<DiceRollOfferView> self(this);
        RegisterAfterHideFXAction([self] {
            if (auto* view = self.get())
                if (auto* flow = view->FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay({});
        });
    }
    HideView();
}

}  // namespace Orvyn::Feature::DiceRollEvent
