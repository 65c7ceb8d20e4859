/*
 * Turns tokens or free spins into draws, draws into progress, coins or free spins, and progress
 * into milestone rewards. CheckForSpin and CheckForFreeSpin test the holding and take the price,
 * then hand over to Spin, which draws, scales, pays out, saves and notifies in that order.
 * Progress from a spin goes through GetAllRemainReward, which marks milestones claimed, and
 * GiveReward, which pays them. The price depends on currentMultiplier_, kept at the front of the
 * ring availableMultipliers_. Served orders feed tokens back into the same saved record.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/base_item_data_so.h"
#include "contracts/neighbours/board_services.h"
#include "content/formats/level_data.h"
#include "features/slot_machine/i_slot_machine_analytics.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/toasts/toast_message_manager.h"
#include "ui/views/base_view.h"

// The play operations of the slot machine: paid and free spins, the outcome of a spin, the
// road's milestones, the multiplier ring and the tokens of served orders.

namespace Orvyn::Feature::SlotMachine {

namespace {

// A missing catalogue and an unknown item both give level 0, so the caller needs no null check of
// its own.
std::int32_t ItemLevel(const CoreGame::BoardItemDataHandler* catalogue, const std::string& itemId) {
    if (!catalogue) return 0;
    const auto asset = catalogue->GetBaseItemDataSO(itemId);
    return asset ? asset->level : 0;
}

}  // namespace

// ---- Spins ----

std::int32_t SlotMachineEventManager::SpinCost() const {
    // With 2 points per spin and a multiplier of 5 the cost is 10; without event data the base
    // price is 1.
    const std::int32_t perSpin = eventData ? eventData->spinData.GetPointCountForSpin() : 1;
    return perSpin * currentMultiplier_;
}

void SlotMachineEventManager::CheckForSpin(std::function<void(const SlotMachineSpinResult&)> onSpinSuccess,
                                           std::function<void()> onSpinFail) {
    // The cost is read once, so the amount checked, taken, counted and reported is the same
    // number.
    const std::int32_t cost = SpinCost();
    // HasPools is checked before any token is taken, so a table that cannot draw costs the player
    // nothing.
    if (saveData_ && eventData && eventData->spinData.HasPools() && saveData_->HasSufficientSpinPoints(cost)) {
        saveData_->AddSpinPoints(-cost);
        saveData_->totalSpinTokenSpent += cost;
        if (ISlotMachineAnalytics* analytics = Analytics()) analytics->OnSpinTokenSpent(cost);
        // The payment is saved before the draw, so a restart between the two does not bring the
        // tokens back.
        SaveRecord();
        if (ISlotMachineView* screen = Screen()) screen->SetSpinPoints(saveData_->spin);
        Spin(currentMultiplier_, onSpinSuccess);
        return;
    }
    if (onSpinFail) onSpinFail();
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(Engine::Vector3{}, kNotEnoughTokens);
}

void SlotMachineEventManager::CheckForFreeSpin(std::function<void(const SlotMachineSpinResult&)> onSpinSuccess,
                                               std::function<void()> onFreeSpinFail) {
    if (saveData_ && eventData && eventData->spinData.HasPools() && saveData_->IsFreeSpinAvailable()) {
        saveData_->AddFreeSpin(-1);
        // A free spin is drawn at multiplier 1, whatever the selector shows. Spin saves the
        // record, which covers the free spin taken just above.
        Spin(1, onSpinSuccess);
        return;
    }
    if (onFreeSpinFail) onFreeSpinFail();
}

// Needs saveData_ and eventData, which it uses unchecked; CheckForSpin and CheckForFreeSpin test
// both first. It takes no payment itself.
void SlotMachineEventManager::Spin(std::int32_t multiplier,
                                   const std::function<void(const SlotMachineSpinResult&)>& onSpinSuccess) {
    SlotMachineSpinResult result = eventData->spinData.Spin(saveData_->spinSinceJackpot, Random());
    saveData_->spinSinceJackpot = result.spinCountSinceLastJackpot;
    // Scaling comes before the branches below because they read the jackpot value and the points
    // from the result. A free spin jackpot stays unscaled.
    result.ApplyMultipier(multiplier);
    // Emptied for each spin, so afterwards it names just the milestones this spin claimed; after a
    // free spin or coin jackpot it stays empty.
    lastClaimed_.clear();
    if (result.IsFreeSpinJackpot()) {
        saveData_->AddFreeSpin(result.GetJackpotValue());
    } else if (result.IsCoinJackpot()) {
        GiveReward({Foundation::RewardData(kCoinId, result.GetJackpotValue())});
    } else {
        // Also reached by a jackpot of any other symbol, whose points are then its jackpot value
        // instead of the sum of the reels. Once the last milestone is reached, further points are
        // not counted.
        const std::int32_t points = result.GetProgressPoint();
        if (points > 0 && !saveData_->IsReachMaxLevel()) {
            saveData_->AddProgressPoints(points);
            if (ISlotMachineAnalytics* analytics = Analytics()) analytics->OnMilestonePointsEarned(points);
            // The claim is made while the argument is built, so the milestones are already marked
            // when GiveReward pays them. Progress has to be added first, or a milestone reached by
            // this spin would be missed.
            GiveReward(GetAllRemainReward());
        }
    }
    // Every spin is written, whatever its outcome: the free spin taken and the jackpot counter
    // would otherwise come back after a restart.
    SaveRecord();
    lastSpin_ = result;
    SetNotification();
    // Checked after the save, so the points and claims of the finishing spin are in the record
    // before the event is completed.
    if (saveData_->IsReachMaxLevel()) CompleteEventByUser();
    Changed();
    // Comes last: the callback finds the record saved, lastSpin_ set and the listeners told.
    if (onSpinSuccess) onSpinSuccess(result);
}

// Collects the rewards of reached, unclaimed milestones and marks them claimed in the same pass.
// The caller must therefore pay out what it gets, since a second call returns nothing for them.
std::vector<Foundation::RewardData> SlotMachineEventManager::GetAllRemainReward() {
    std::vector<Foundation::RewardData> due;
    for (const SlotMachineRewardPlayerData& milestone : saveData_->rewards) {
        // A milestone is due when progress equals its star points. Going from 40 to 65 on a road
        // of 50, 60 and 70 claims the first two and leaves the third.
        if (saveData_->IsNormalRewardClaim(milestone.index) || milestone.starPoint > saveData_->progress) continue;
        for (const Foundation::RewardPlayerData& reward : milestone.rewards) due.emplace_back(reward);
        saveData_->AddToNormalClaim(milestone.index);
        lastClaimed_.push_back(milestone.index);
        if (ISlotMachineAnalytics* analytics = Analytics()) analytics->Slot_Machine_Progression(milestone.index);
    }
    return due;
}

void SlotMachineEventManager::GiveReward(const std::vector<Foundation::RewardData>& rewards) {
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analyticsManager = FindOne<Foundation::AnalyticsManager>();
    ISlotMachineAnalytics* analytics = Analytics();
    for (const Foundation::RewardData& reward : rewards) {
        // Spin tokens live in the event's own record, not in the reward store, so they are added
        // here and skip the rest of the loop, even when no store is found.
        if (reward.rewardId.stringId == kSpinPointId) {
            saveData_->AddSpinPoints(reward.quantity);
            if (analytics) analytics->OnSpinTokenEarnedReward(reward.quantity);
            SaveRecord();
            continue;
        }
        if (analytics) analytics->OnRewardsEarned({reward});
        if (!store) continue;
        store->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
        // The gift view is refreshed after the store has taken the reward, because it is set
        // according to the data.
        if (IsInCoreGame() && store->IsIdManagedByCharacter(reward.rewardId.stringId))
            if (auto* gift = FindOne<CoreGame::ICharacterGiftView>()) gift->SetLatestGiftAccordingToData();
        if (analyticsManager && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analyticsManager->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
    }
}

// A negative count is taken only if the holding covers it; otherwise the points stay as they are,
// though the save and the notifications still run.
void SlotMachineEventManager::AddPoints(std::int32_t count) {
    if (!saveData_) return;
    saveData_->AddSpinPoints(count);
    SaveRecord();
    SetNotification();
    Changed();
}

// Moves the progress alone; claiming and paying milestones is left to GetAllRemainReward and
// GiveReward.
void SlotMachineEventManager::AddProgressPoints(std::int32_t count) {
    if (!saveData_) return;
    saveData_->AddProgressPoints(count);
    SaveRecord();
    Changed();
}

// ---- The multiplier ring ----

void SlotMachineEventManager::InitializeAvailableMultipliers() {
    const std::vector<std::int32_t> multipliers = eventData->spinData.GetDefaultMultipliers();
    availableMultipliers_.assign(multipliers.begin(), multipliers.end());
    if (availableMultipliers_.empty()) availableMultipliers_.push_back(1);
    // The current multiplier is the ring's first node; a run starts at 1, the data's first.
    const auto current = std::find(availableMultipliers_.begin(), availableMultipliers_.end(), currentMultiplier_);
    if (current == availableMultipliers_.end())
        currentMultiplier_ = availableMultipliers_.front();
    else
        std::rotate(availableMultipliers_.begin(), current, availableMultipliers_.end());
}

// Steps the selector one place and turns the ring with it, so the current multiplier stays at the
// front. From 1, 2, 5 an increase gives 2, 5, 1, while a decrease gives 5, 1, 2, wrapping from the
// smallest to the largest.
void SlotMachineEventManager::SetSpinMultiplier(bool increase) {
    if (availableMultipliers_.size() < 2) return;
    auto node = std::find(availableMultipliers_.begin(), availableMultipliers_.end(), currentMultiplier_);
    if (node == availableMultipliers_.end()) node = availableMultipliers_.begin();
    if (increase) {
        auto next = std::next(node);
        currentMultiplier_ = next == availableMultipliers_.end() ? availableMultipliers_.front() : *next;
        // The new multiplier is read before the ring turns, as the splice changes which node is
        // first and last. Splicing moves the node itself, without copying it.
        availableMultipliers_.splice(availableMultipliers_.end(), availableMultipliers_, availableMultipliers_.begin());
    } else {
        currentMultiplier_ = node == availableMultipliers_.begin() ? availableMultipliers_.back() : *std::prev(node);
        availableMultipliers_.splice(availableMultipliers_.begin(), availableMultipliers_,
                                     std::prev(availableMultipliers_.end()));
    }
    Changed();
}

void SlotMachineEventManager::CheckForReduceMultiplier() {
    if (saveData_) {
        // At most one turn of the ring: with a cost above the holding at every multiplier there
        // is no affordable one, and the turn ends back where it began.
        std::size_t steps = 0;
        // SpinCost is worked out again on each pass because the step changes the multiplier. With
        // 3 points, a price of 1 and the ring 5, 1, 2, one step back reaches 2, which is
        // affordable. With no points left the selector stays put.
        while (!saveData_->HasSufficientSpinPoints(SpinCost()) && saveData_->spin >= 1 &&
               steps < availableMultipliers_.size()) {
            SetSpinMultiplier(false);
            ++steps;
        }
    }
    if (ISlotMachineView* screen = Screen()) screen->RefreshMultiplier();
}

bool SlotMachineEventManager::IsMultiplierApplied() const {
    // While a free spin is available the multiplier does not count, since free spins are drawn at
    // 1.
    return currentMultiplier_ > 1 && !(saveData_ && saveData_->IsFreeSpinAvailable());
}

std::vector<std::int32_t> SlotMachineEventManager::AvailableMultipliers() const {
    return {availableMultipliers_.begin(), availableMultipliers_.end()};
}

const std::vector<SlotMachineSpinDataConfig>& SlotMachineEventManager::GetSpinConfigs() const {
    // A static empty list gives the returned reference something to point to when there is no
    // event data.
    static const std::vector<SlotMachineSpinDataConfig> none;
    return eventData ? eventData->spinData.GetSpinConfigs() : none;
}

std::optional<SlotMachineSpinAnimationConfg> SlotMachineEventManager::GetAnimationConfig(
    const std::string& rewardId) const {
    return eventData ? eventData->spinData.GetAnimationConfig(rewardId) : std::nullopt;
}

// ---- Tokens from served orders ----

std::optional<Foundation::RewardData> SlotMachineEventManager::OrderExtraFor(const CoreGame::OrderData& order) const {
    if (!isEventRunningRightNow_ || !eventData) return std::nullopt;
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    // The catalogue may be null here; ItemLevel then reports level 0 for each item.
    return eventData->GetRewardAccordingToOrder(order.itemIds,
                                                [catalogue](const std::string& id) { return ItemLevel(catalogue, id); });
}

void SlotMachineEventManager::OnServed(const CoreGame::ServeEvent& served) {
    // Orders of kind Long earn no tokens, and nothing is added while the order hook is off.
    if (!orderHookOn_ || !saveData_ || !served.order || served.kind == CoreGame::ServeKind::Long) return;
    const std::optional<Foundation::RewardData> reward = OrderExtraFor(*served.order);
    if (!reward) return;
    saveData_->AddSpinPoints(reward->quantity);
    if (reward->rewardId.stringId == kSpinPointId)
        if (ISlotMachineAnalytics* analytics = Analytics()) analytics->OnSpinTokenEarnedCore(reward->quantity);
    SaveRecord();
    Changed();
}

Engine::Transform* SlotMachineEventManager::OrderExtraTarget() const {
    ISlotMachineBoardWidget* widget = Widget();
    return widget ? widget->TokenTarget() : nullptr;
}

}  // namespace Orvyn::Feature::SlotMachine
