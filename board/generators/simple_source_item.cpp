/*
 * Runs a generator whose charges are spent by taps and come back with time. A tap goes from
 * OnPointerSecondClick to SpawnItem, which takes a charge, starts the refill and opens the
 * cooldown when none is left. The once-a-second Refill counts seconds in countDownTime, and
 * AddDueCharges turns them into charges through UpdateSourcePlayerData. After a load, RefreshTimer
 * does the same sum from the saved time stamp. These paths share the saved record_ and the unsaved
 * _itemSpawnInterval, which follows the charge count.
 */
#include "board/generators/simple_source_item.h"

#include <algorithm>
#include <numeric>

#include "board/generators/i_tutorial_stop.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/items/item_clock.h"
#include "board/items/kinds/i_item_discovery.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/guards/buffering_screen.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

bool SimpleSourceItem::AcceptsAsset(const CoreGame::BaseItemDataSO& asset) {
    return dynamic_cast<const SimpleSourceItemDataSO*>(&asset) != nullptr;
}

// ---- Set-up ----

void SimpleSourceItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    SetInitialPlayerData();
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) {
        discovery->ShowNewSourceDiscoverPopUp(ItemId());
        discovery->OnItemInstantiate(ItemId());
    }
}

void SimpleSourceItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    record_ = ReadItemRecord<Persistence::SimpleSourcePlayerData>(data, AssetItemId(), "SimpleSourceItem");
    // The record is repaired before RefreshTimer adds charges, because that sum relies on stage
    // sizes that match the definition.
    AdjustPrefsData();
    SetSprite();
    RefreshTimer();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) discovery->OnItemInstantiate(ItemId());
}

// A new generator starts ready to tap, with each stage at the top of its size range;
// CheckForUpdateStackRange draws later sizes.
void SimpleSourceItem::SetInitialPlayerData() {
    record_.itemId = AssetItemId();
    record_.canSpawn = true;
    record_.stacksLimit.clear();
    const SimpleSourceItemDataSO* data = SourceData();
    record_.remainingSpawnItemCount = data ? data->GetMaxDrops() : 0;
    if (data)
        for (const SourceDropsData& stage : data->sourceDropsDataList) record_.stacksLimit.push_back(stage.DropCountRange.max);
}

void SimpleSourceItem::AdjustPrefsData() {
    const SimpleSourceItemDataSO* data = SourceData();
    // Without its definition the record is kept as saved (the tap says why it does nothing).
    if (!data) return;
    // Sizes saved for a different number of stages cannot be matched to the definition, so the
    // whole record starts afresh, charge count included.
    if (record_.stacksLimit.size() != data->sourceDropsDataList.size()) {
        SetInitialPlayerData();
        SaveData();
        return;
    }
    // A count outside the stages (an edited or damaged file) would tap below zero or never
    // refill; it is brought back into them, and an empty generator is cooling down.
    const std::int32_t total = GetTotalDrops();
    const std::int32_t clamped = std::clamp(record_.remainingSpawnItemCount, 0, total);
    if (clamped != record_.remainingSpawnItemCount) {
        Engine::Log::Warning("SimpleSourceItem: the saved count " + std::to_string(record_.remainingSpawnItemCount) +
                             " of " + AssetItemId() + " lies outside 0.." + std::to_string(total) + "; kept inside");
        record_.remainingSpawnItemCount = clamped;
    }
    // Left true at zero, canSpawn would let a tap take the count to -1 and would make RefreshTimer
    // return before it starts the refill.
    if (record_.remainingSpawnItemCount == 0 && record_.canSpawn) record_.canSpawn = false;
}

std::string SimpleSourceItem::GetItemName() const { return asset_ ? asset_->itemName : std::string(); }

// ---- The quantities ----

std::int32_t SimpleSourceItem::GetTotalDrops() const {
    return std::accumulate(record_.stacksLimit.begin(), record_.stacksLimit.end(), 0);
}

std::int32_t SimpleSourceItem::FirstStackSize() const {
    return record_.stacksLimit.empty() ? 0 : record_.stacksLimit.front();
}

// Stage 0 holds the lowest charges and the others stack on it, so the count tells which stage the
// next charge belongs to. With stacksLimit {3, 5}, counts 0 to 2 use the first stage's time and 3
// to 7 the second's.
std::int32_t SimpleSourceItem::IntervalOf(std::int32_t count) const {
    const SimpleSourceItemDataSO* data = SourceData();
    if (!data || data->sourceDropsDataList.empty()) return 0;
    const std::size_t stages = std::min(record_.stacksLimit.size(), data->sourceDropsDataList.size());
    std::int32_t top = 0;
    for (std::size_t i = 0; i < stages; ++i) {
        top += record_.stacksLimit[i];
        if (count < top) return data->sourceDropsDataList[i].itemSpawnTime;
    }
    // A full generator lies above the last stage and gets that stage's time.
    return data->sourceDropsDataList[stages == 0 ? 0 : stages - 1].itemSpawnTime;
}

std::int32_t SimpleSourceItem::GetIntervalForGenerateNextItem() {
    // The result is also stored because StartTimer and AddDueCharges read it, so this has to run
    // again after the count changes.
    _itemSpawnInterval = IntervalOf(record_.remainingSpawnItemCount);
    return _itemSpawnInterval;
}

std::int32_t SimpleSourceItem::GetTotalSecondsOfFirstStack() const {
    const SimpleSourceItemDataSO* data = SourceData();
    if (!data || data->sourceDropsDataList.empty()) return 0;
    return FirstStackSize() * data->sourceDropsDataList.front().itemSpawnTime;
}

std::int32_t SimpleSourceItem::GetSessionTimeDifference() const {
    return ItemClock::SecondsSince(record_.lastItemSpawnTime);
}

std::int32_t SimpleSourceItem::GetEnergyCost() { return GeneratorServices(*this).Multiplier().GetEnergyCost(); }

std::string SimpleSourceItem::GetEventSpawnItemId(const std::string& baseItemId) {
    return GeneratorServices(*this).Multiplier().GetSpawnItemId(baseItemId);
}

std::int32_t SimpleSourceItem::GetCurrentSkipCost() const {
    return ItemClock::SkipMinutes(static_cast<std::int32_t>(_totalRemainSeconds_UI));
}

Foundation::RewardData SimpleSourceItem::GetSkipCost() const {
    const SimpleSourceItemDataSO* data = SourceData();
    return Foundation::RewardData(data ? data->rechargeCost.rewardId.stringId : std::string(ItemInfoView::kNoReward),
                                  GetCurrentSkipCost());
}

// ---- The tap ----

void SimpleSourceItem::OnPointerSecondClick() {
    if (!SourceData()) {
        Engine::Log::Error("SimpleSourceItem: " + ItemId() + " has no timed generator definition; it produces nothing");
        return;
    }
    GeneratorServices services(*this);
    const std::int32_t cost = GetEnergyCost();
    // Energy is tested before the cooldown, so a cooling generator with too little energy returns
    // here without the Recharging toast.
    if (!services.Energy().HaveEnoughEnergy(cost)) {
        if (record_.canSpawn) services.Energy().NotHaveEnoughEnergy();
        return;
    }
    if (!record_.canSpawn) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    // The board is tested before energy is spent, so a tap refused here costs nothing.
    if (RefuseWhenBoardFull()) return;
    if (!SpendEnergy(cost)) return;
    Cell* cell = MyBoardCell();
    SpawnItem();
    RaiseSpawnByEnergy(cost, cell);
}

void SimpleSourceItem::SpawnItem() {
    PlaySpawnSound();
    record_.remainingSpawnItemCount -= 1;
    // A stage emptied by this charge gets its new size before the interval and the item id are
    // worked out from stacksLimit.
    CheckForUpdateStackRange();
    // The whole interval is passed, so an idle timer starts with countDownTime at 0; while a
    // refill runs, StartTimer returns at once and keeps the seconds already counted. ShowTimer
    // comes later because it subtracts countDownTime.
    StartTimer(GetIntervalForGenerateNextItem());
    if (record_.remainingSpawnItemCount == 0) ShowTimer();
    std::string itemId = SourceData()->GetItemIdByIndex(record_.stacksLimit, record_.remainingSpawnItemCount);
    itemId = GetEventSpawnItemId(itemId);
    // An empty id drops nothing, yet the charge is spent and saved.
    if (!itemId.empty()) DropNearby(itemId, SpawnTracking::Tracked);
    SaveItemAndBoard();
}

// A stage is empty when the count equals the sum of the stages below it. With stacksLimit {3, 5},
// count 3 redraws the second stage and count 0 the first; other counts change nothing.
void SimpleSourceItem::CheckForUpdateStackRange() {
    const SimpleSourceItemDataSO* data = SourceData();
    std::int32_t below = 0;
    const std::size_t stages = std::min(record_.stacksLimit.size(), data->sourceDropsDataList.size());
    for (std::size_t i = 0; i < stages; ++i) {
        if (record_.remainingSpawnItemCount == below) {
            record_.stacksLimit[i] = data->sourceDropsDataList[i].RandomDropsCount();
            return;
        }
        below += record_.stacksLimit[i];
    }
}

// ---- The cooldown and the refill ----

void SimpleSourceItem::ShowTimer() {
    if (record_.remainingSpawnItemCount != 0) return;
    GeneratorServices(*this).Analytics().Source_Cooldown_Start(ItemTypeName(ItemType()), ItemId());
    // Cleared before UpdateTimerUI, which does nothing while canSpawn is true.
    record_.canSpawn = false;
    _totalSeconds_UI = static_cast<float>(GetTotalSecondsOfFirstStack());
    _totalRemainSeconds_UI = _totalSeconds_UI - static_cast<float>(countDownTime);
    CheckForSetNotification();
    UpdateTimerUI();
    if (_timer) _timer->ShowTimer();
    SetInfoView();
}

// Draws the fraction left and then takes one second off, so each call is a tick: 300 of 300
// seconds shows 1.0 and leaves 299. The test against zero prevents a division by zero.
void SimpleSourceItem::UpdateTimerUI() {
    if (record_.canSpawn) return;
    if (_timer && _totalSeconds_UI > 0) _timer->UpdateValue(_totalRemainSeconds_UI / _totalSeconds_UI);
    _totalRemainSeconds_UI -= 1;
}

void SimpleSourceItem::StartTimer(std::int32_t secondsToNextCharge) {
    // A second routine beside the first would count each second twice.
    if (refill_) return;
    // countDownTime holds the seconds already spent toward the next charge: an interval of 60 with
    // 45 to go gives 15, and the time stamp is set 15 seconds back.
    countDownTime = _itemSpawnInterval - secondsToNextCharge;
    record_.lastItemSpawnTime = ItemClock::Now() - countDownTime;
    if (record_.remainingSpawnItemCount >= GetTotalDrops()) {
        StopTimer();
        return;
    }
    // Charges already due come at once, as the first step of the refill.
    if (!AddDueCharges()) return;
    refill_ = StartCoroutine(Refill());
}

bool SimpleSourceItem::AddDueCharges() {
    // A stage without a refill time would add every charge in one step; it still counts one
    // interval at a time so the loop ends.
    while (_itemSpawnInterval > 0 && countDownTime >= _itemSpawnInterval) {
        // The interval is taken off first, because UpdateSourcePlayerData stores the leftover in
        // the time stamp and may switch _itemSpawnInterval to the next stage's. At 60 seconds per
        // charge, 130 seconds add two charges and leave 10.
        countDownTime -= _itemSpawnInterval;
        UpdateSourcePlayerData();
        if (record_.remainingSpawnItemCount >= GetTotalDrops()) {
            StopTimer();
            return false;
        }
    }
    if (_itemSpawnInterval <= 0 && record_.remainingSpawnItemCount < GetTotalDrops()) {
        while (record_.remainingSpawnItemCount < GetTotalDrops()) UpdateSourcePlayerData();
        StopTimer();
        return false;
    }
    return true;
}

Engine::Routine SimpleSourceItem::Refill() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0);
        UpdateTimerUI();
        countDownTime += 1;
        CheckForUpdateSkipCost();
        // False means StopTimer has already stopped this routine and cleared refill_, so it must
        // end here.
        if (!AddDueCharges()) co_return;
    }
}

void SimpleSourceItem::StopTimer() {
    if (refill_) {
        StopCoroutine(refill_);
        refill_ = {};
    }
    if (notificationSet_) {
        if (auto* notifier = GeneratorServices(*this).Notifier()) notifier->RemoveNotificationData(this);
        notificationSet_ = false;
    }
}

void SimpleSourceItem::OnItemAdd() { UpdateSourcePlayerData(); }

void SimpleSourceItem::UpdateSourcePlayerData() {
    record_.remainingSpawnItemCount += 1;
    CheckForHideTimer();
    GetIntervalForGenerateNextItem();
    // The seconds already spent toward the next charge stay counted (an advert's cut leaves
    // some), so a reload resumes the interval where it was.
    record_.lastItemSpawnTime = ItemClock::Now() - countDownTime;
    SaveItemAndBoard();
}

void SimpleSourceItem::CheckForHideTimer() {
    // Charges arrive one by one, so a cooldown meets the first stage's size exactly. The canSpawn
    // test skips the same count when it is reached outside a cooldown.
    if (record_.remainingSpawnItemCount != FirstStackSize() || record_.canSpawn) return;
    if (IsTutorialRunning(TutorialType::SourceCoolDown))
        if (auto* tutorials = FindOne<ITutorialStop>()) tutorials->StopTutorialForcefully(TutorialType::SourceCoolDown);
    GeneratorServices(*this).Analytics().Source_Cooldown_End(ItemTypeName(ItemType()), ItemId());
    HideClock();
    if (IsSelected()) SetInfoView();
}

void SimpleSourceItem::HideClock() {
    // With a timer view, canSpawn turns true when HideTimer's callback runs, and taps are refused
    // until then; without a view it turns true at once.
    const auto ready = [this] {
        record_.canSpawn = true;
        _totalRemainSeconds_UI = 0;
    };
    if (_timer)
        _timer->HideTimer(Engine::BindTo(this, ready));
    else
        ready();
}

void SimpleSourceItem::ShowClockObject(bool state) {
    if (_timer) _timer->gameObject()->SetActive(state);
}

void SimpleSourceItem::CheckForSetNotification() {
    // notificationSet_ allows one notification at a time, until StopTimer removes it.
    if (record_.remainingSpawnItemCount >= FirstStackSize() || notificationSet_) return;
    auto* notifier = GeneratorServices(*this).Notifier();
    if (!notifier) return;
    notifier->SetNotificationData(Foundation::CustomeTimer::GetCurrentTime().AddSeconds(_totalRemainSeconds_UI), this);
    notificationSet_ = true;
}

void SimpleSourceItem::CheckForUpdateSkipCost() const {
    if (!IsSelected()) return;
    if (auto* panel = FindOne<RechargePanelView>()) panel->SetSkipCostText(GetCurrentSkipCost());
}

void SimpleSourceItem::RefreshTimer() {
    if (!SourceData()) return;
    ShowClockObject(false);
    const std::int32_t remainingTime = UpdateRemainingSpawnItemCount(GetSessionTimeDifference());
    GetIntervalForGenerateNextItem();
    if (record_.canSpawn) return;
    // The cooldown ends once the first stage is full again, even if higher stages are still empty.
    record_.canSpawn = record_.remainingSpawnItemCount >= FirstStackSize();
    if (record_.canSpawn) _totalRemainSeconds_UI = 0;
    if (record_.remainingSpawnItemCount < GetTotalDrops()) {
        StartTimer(_itemSpawnInterval - remainingTime);
        // Sets the remaining seconds from which CheckForSetNotification works out its time, so it
        // goes first.
        AdjustTimerUI(remainingTime);
        CheckForSetNotification();
    }
}

std::int32_t SimpleSourceItem::UpdateRemainingSpawnItemCount(std::int32_t elapsed) {
    const std::int32_t total = GetTotalDrops();
    if (record_.lastItemSpawnTime == 0 && record_.remainingSpawnItemCount >= total) return 0;
    // A clock set back (a time stamp in the future) gives no time at all.
    elapsed = std::max(elapsed, 0);
    // Each charge costs its own stage's time. With stacksLimit {2, 3}, times 60 and 30, count 1
    // and 100 seconds, 60 brings the count to 2, another 30 to 3, and 10 are returned.
    while (record_.remainingSpawnItemCount < total) {
        const std::int32_t interval = IntervalOf(record_.remainingSpawnItemCount);
        if (!(interval < elapsed)) break;
        elapsed -= interval;
        record_.remainingSpawnItemCount += 1;
    }
    return record_.remainingSpawnItemCount < total ? elapsed : 0;
}

void SimpleSourceItem::AdjustTimerUI(std::int32_t remainingTime) {
    if (record_.remainingSpawnItemCount >= FirstStackSize()) return;
    _totalSeconds_UI = static_cast<float>(GetTotalSecondsOfFirstStack());
    // Below the first stage's size the interval is that stage's own, so count times interval is
    // the part already refilled: 300 - 2 * 60 - 15 leaves 165 seconds.
    _totalRemainSeconds_UI = _totalSeconds_UI -
                             static_cast<float>(record_.remainingSpawnItemCount * _itemSpawnInterval) -
                             static_cast<float>(remainingTime);
    UpdateTimerUI();
    if (_timer) _timer->ShowTimer();
}

// ---- Skip, advert and tutorial ----

void SimpleSourceItem::OnItemRecharge() {
    _totalRemainSeconds_UI = 0;
    // Fills the first stage but does not lower a count that is already higher.
    record_.remainingSpawnItemCount = std::max(record_.remainingSpawnItemCount, FirstStackSize());
    HideClock();
    SetInfoView();
}

void SimpleSourceItem::OnAdCompleted() {
    AdvertWatched();
    const SimpleSourceItemDataSO* data = SourceData();
    // Multiplying before dividing keeps the percentage from being cut to zero: 300 * 50 / 100
    // gives 150 seconds.
    const std::int32_t cut = GetTotalSecondsOfFirstStack() * (data ? data->rechargePercentageForAd : 0) / 100;
    // The cut goes to three places: countDownTime, which the next Refill tick turns into charges;
    // the time stamp, so a reload counts it too; and the seconds shown.
    countDownTime += cut;
    record_.lastItemSpawnTime -= cut;
    _totalRemainSeconds_UI -= static_cast<float>(cut);
    if (_timer && _totalSeconds_UI > 0) _timer->UpdateValue(_totalRemainSeconds_UI / _totalSeconds_UI);
    CheckForHideTimer();
    RefreshSkipButton();
    SaveItemAndBoard();
    SetInfoView();
}

// ---- What the shared parts ask ----

const Foundation::RewardData* SimpleSourceItem::SellingCost() const {
    const SimpleSourceItemDataSO* data = SourceData();
    return data ? &data->sellingCost : nullptr;
}

KestrunFramework::ComponentId SimpleSourceItem::RechargeCurrency() const { return SourceData()->rechargeCost.rewardId; }

void SimpleSourceItem::OnTutorialRecharge() {
    // OnItemRecharge does not save by itself, so the save follows here.
    OnItemRecharge();
    SaveItemAndBoard();
}

}  // namespace Orvyn::CoreGame
