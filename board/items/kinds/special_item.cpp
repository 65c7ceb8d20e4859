/*
 * Runs a chest from its creation to its breaking: a tap starts the opening countdown or releases
 * an item, and the tap that leaves the bag empty removes the chest. Three values decide what a tap
 * does: record_.clickedTime (0 means not yet started), countdown_ (set while the routine runs) and
 * _canSpawn (open). The first is saved with the bag, and LoadTimer rebuilds the other two from it
 * after a load, a wake or a return from pause. A countdown that runs out and a skip, paid or free,
 * both end in HideTimer, which opens the chest.
 */
#include "board/items/kinds/special_item.h"

#include <algorithm>
#include <cstdint>

#include "board/animation/core_item_merging_animation.h"
#include "board/generators/generator_services.h"
#include "board/generators/i_tutorial_stop.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "board/guidance/clock_template.h"
#include "board/guidance/item_info_view.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/item_clock.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "board/items/kinds/i_item_discovery.h"
#include "board/items/kinds/i_special_item_analytics.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/core/bind_to.h"
#include "engine/world/collider2d.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void SpecialItem::BuildTemplate(Engine::GameObject& root, SpecialItem& item) {
    item._timer = ClockTemplate::Add(&root, ClockTemplate::Effects::Closing);
}

// ---- Set-up ----

void SpecialItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    SetInitialPlayerData();
    SetSprite();
    JoinRegistries();
    CheckForStartTutorial();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) discovery->OnItemInstantiate(ItemId());
}

void SpecialItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    RecordedCoreItem::LoadItem(data, asset);
    // The parse's fallback is a record with only the id: a fresh chest with a bag of its own.
    if (record_.clickedTime == 0 && record_.remainingItemSpawn.empty()) SetInitialPlayerData();
    // The tutorial check reads _canSpawn and countdown_, which LoadTimer sets, so it comes second;
    // the other way round, a chest already open or counting down would look closed.
    LoadTimer();
    CheckForStartTutorial();
}

void SpecialItem::SetInitialPlayerData() {
    record_ = Persistence::SpecialItemPlayerData{};
    record_.itemId = AssetItemId();
    record_.clickedTime = 0;
    if (const SpecialItemDataSO* data = Data()) record_.remainingItemSpawn = data->GetRandomSpecialItemData();
}

void SpecialItem::SetSprite() {
    if (_maxTick) _maxTick->SetActive(asset_ && asset_->IsMaxLevel());
    RecordedCoreItem::SetSprite();
}

// ---- Questions ----

bool SpecialItem::IsTimerOpening() const {
    // Works from the saved moment and not from countdown_, so the answer holds while the routine
    // is stopped, as after OnDisable. With a CoolDownTime of 300 it is true at 299 elapsed seconds
    // and false at 300.
    const SpecialItemDataSO* chest = Data();
    if (!chest || !chest->isTimerItem || record_.clickedTime == 0) return false;
    return static_cast<std::int64_t>(ItemClock::Now() - record_.clickedTime) < chest->CoolDownTime;
}

std::int32_t SpecialItem::CurrentLevel() const {
    const auto* levels = ml() ? FindOne<Foundation::ICoreGameLevelSource>() : nullptr;
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

void SpecialItem::SetCanSpawn(bool canSpawn) {
    _canSpawn = canSpawn;
    countdown_ = {};
}

std::int32_t SpecialItem::RoundUp(std::int32_t number, std::int32_t multiple) {
    if (multiple == 0) return number;
    const std::int32_t rest = number % multiple;
    return rest == 0 ? number : number + multiple - rest;
}

// For a cost of 30 over 3600 seconds with 1750 left, 1750 rounds up to 1800, and 30 * 1800 / 3600
// gives 15.
std::int32_t SpecialItem::GetCurrentSkipCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime) {
    if (remainingTime <= kFlatSkipSeconds) return 1;
    // A chest without a countdown length has nothing left to skip.
    if (totalTime <= 0) return 0;
    // This value is in seconds. The cap keeps the price within totalCost when the countdown is not
    // a whole number of minutes: of 90 seconds with 70 left, rounding gives 120, and the cap of 90
    // yields the full cost and no more. The product below is taken in 64 bits so that a large cost
    // over a long countdown does not overflow.
    const std::int64_t minutes = std::min(RoundUp(remainingTime, kFlatSkipSeconds), totalTime);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(totalCost) * minutes / totalTime);
}

Foundation::RewardData SpecialItem::GetSkipCost() const {
    const SpecialItemDataSO* data = Data();
    if (!data) return Foundation::RewardData(ItemInfoView::kNoReward, 0);
    return Foundation::RewardData(data->unlockCost.rewardId,
                                  GetCurrentSkipCost(data->unlockCost.quantity, data->CoolDownTime, _remainingTimeToUnlock));
}

// ---- The tap and the release ----

void SpecialItem::OnPointerSecondClick() {
    const SpecialItemDataSO* data = Data();
    if (!data) return;
    if (data->isTimerItem && record_.clickedTime == 0) {
        StartUnlockTimer();
        return;
    }
    if (!IsTimerOver()) return;
    GeneratorServices services(*this);
    // The checks for energy and space come before SpawnItem, which takes the energy and draws from
    // the bag, so a refused tap costs nothing.
    if (data->isEnergyConsumable && !services.Energy().HaveEnoughEnergy(1)) {
        services.Energy().NotHaveEnoughEnergy();
        return;
    }
    auto* board = ml() ? Require<BoardManager>() : nullptr;
    if (!board) return;
    if (!board->IsEmptyCellAvailable()) {
        Toast(UI::MessageType::GridFull);
        board->ShowBoardFullShakeAnimation();
        return;
    }
    SpawnItem();
}

void SpecialItem::SpawnItem() {
    const SpecialItemDataSO* data = Data();
    auto* cell = dynamic_cast<Cell*>(MyCell());
    auto* board = FindOne<BoardManager>();
    if (!data || !cell || !board) return;
    // A bag emptied already has nothing to give: it only breaks.
    if (!record_.remainingItemSpawn.empty()) {
        if (data->isEnergyConsumable)
            if (auto* rewards = Require<Persistence::RewardDataManager>())
                rewards->SubtractRewardValue(Persistence::CurrencyConstants::ENERGY, 1, true);
        if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ItemDrop);
            const std::string id = record_.GetRandomItem();
        // ByCaller leaves the saving to this method: SaveItemAndBoard below writes the dropped
        // item and the chest's bag together, so a restart finds them in step.
        board->Spawn(id, cell, SpawnSource::Chest, ItemType::None, BoardManager::BoardWrite::ByCaller);
        const auto* catalogue = FindOne<BoardItemDataHandler>();
        Engine::Ref<CoreGame::BaseItemDataSO> dropped;
        if (catalogue) dropped = catalogue->GetBaseItemDataSO(id);
        if (dropped && dropped->itemType == ItemType::Simple &&
            !catalogue->IsSourceChainCategory(dropped->categoryId.stringId))
            if (auto* analytics = FindOne<IItemAnalyticsHandler>()) analytics->OnItemSpawn(id);
        SaveItemAndBoard();
    }
    CheckForDestroySpecialItem();
}

void SpecialItem::CheckForDestroySpecialItem() {
    if (!record_.remainingItemSpawn.empty()) return;
    // The effect needs the cell's transform, so it starts before ResetCell takes the chest off its
    // cell. The board is saved after that, so the saved board no longer holds the chest.
    if (auto* cell = dynamic_cast<Cell*>(MyCell()))
        if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->PlayBreakableEffect(cell->transform());
    ResetCell();
    if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
    // Off the board at once, so nothing points at or counts the broken chest while it goes.
    if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    if (auto* analytics = FindOne<ISpecialItemAnalytics>()) analytics->SpecialItem_Empty(ItemId(), CurrentLevel());
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    if (_maxTick) _maxTick->SetActive(false);
    HideClock();
    StartCoroutine(DestroyLater());
}

Engine::Routine SpecialItem::DestroyLater() {
    co_await Engine::WaitForSeconds(kDestroyDelaySeconds);
    DestroyItem();
}

// ---- Opening ----

void SpecialItem::StartUnlockTimer() {
    if (countdown_) return;
    if (auto* registry = ml() ? FindOne<ItemHandler>() : nullptr; registry && registry->IsAnyTimerSpecialItemOpening(this)) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    if (auto* analytics = ml() ? FindOne<ISpecialItemAnalytics>() : nullptr)
        analytics->SpecialItem_Open(CurrentLevel(), ItemId());
    // The start time and the remaining seconds are both set before the routine starts: Countdown
    // measures against clickedTime, and its loop ends at once on a remaining time below 1.
    SaveClickedTime();
    _remainingTimeToUnlock = Data() ? Data()->CoolDownTime : 0;
    StartCountdown();
    if (auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr) bar->ActiveOpenButton(false);
    if (IsSelected()) SetInfoView();
}

void SpecialItem::SaveClickedTime() {
    record_.clickedTime = ItemClock::Now();
    SaveItemAndBoard();
}

void SpecialItem::StartCountdown() {
    StopCountdown();
    countdown_ = StartCoroutine(Countdown());
}

void SpecialItem::StopCountdown() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
}

Engine::Routine SpecialItem::Countdown() {
    ShowClock();
    const std::int32_t total = Data() ? Data()->CoolDownTime : 0;
    while (_remainingTimeToUnlock >= 1) {
        if (_timer && total > 0) _timer->UpdateValue(static_cast<float>(_remainingTimeToUnlock) / static_cast<float>(total));
        co_await Engine::WaitForSeconds(1.0f);
        // A frame's lateness adds up over an hour; the saved moment never lags the game clock.
        const auto byClock = total - static_cast<std::int64_t>(ItemClock::Now() - record_.clickedTime);
        // The smaller value wins. With a total of 300 and 290 left, a tick gives 289; if 12
        // seconds have passed by the clock, byClock is 288 and that is kept. If the clock is set
        // back, byClock grows and the count still falls by one.
        _remainingTimeToUnlock = static_cast<std::int32_t>(std::min<std::int64_t>(_remainingTimeToUnlock - 1, byClock));
        CheckForUpdateSkipCost();
    }
    // A countdown of 0 skips the loop. This wait still suspends the routine once, so
    // StartCountdown stores the handle before it is cleared below; stored afterwards, it would
    // mark the finished chest as counting down.
    co_await Engine::NextFrame{};
    if (auto* analytics = ml() ? FindOne<ISpecialItemAnalytics>() : nullptr)
        analytics->SpecialItem_Timeout(CurrentLevel(), ItemId());
    StopTutorial();
    countdown_ = {};
    HideTimer();
}

// The price rounds the time up to whole minutes, so it can drop just as the rest reaches a
// multiple of 60: 1801 seconds are priced as 1860, and 1800 as 1800.
void SpecialItem::CheckForUpdateSkipCost() const {
    if (_remainingTimeToUnlock < 1 || _remainingTimeToUnlock % kFlatSkipSeconds != 0 || !IsSelected()) return;
    if (auto* bar = FindOne<ItemInfoView>()) bar->SetSkipButtonText(std::to_string(GetSkipCost().quantity));
}

// Puts a timer chest into one of three states from clickedTime: closed, open, or counting down
// with what is left. With a CoolDownTime of 3600, 600 elapsed seconds leave 3000; from 3600 on the
// chest opens without a routine or a timeout report.
void SpecialItem::LoadTimer() {
    HideClock();
    const SpecialItemDataSO* data = Data();
    if (!data || !data->isTimerItem) {
        _canSpawn = true;
        return;
    }
    if (record_.clickedTime == 0) return;
    const auto elapsed = static_cast<std::int64_t>(ItemClock::Now() - record_.clickedTime);
    const std::int64_t remaining = data->CoolDownTime - elapsed;
    if (remaining < 1) {
        _canSpawn = true;
        return;
    }
    // A stamp from a clock set far ahead is held to one whole countdown.
    _remainingTimeToUnlock = static_cast<std::int32_t>(std::min<std::int64_t>(remaining, data->CoolDownTime));
    StartCountdown();
}

void SpecialItem::ShowClock() {
    if (_timer) _timer->ShowTimer();
}

void SpecialItem::HideClock() {
    if (_timer) _timer->ForceStopTimer();
}

// With a clock, the chest opens in the callback handed to it, so _canSpawn may still be false when
// this returns; without one, it opens here at once.
void SpecialItem::HideTimer() {
    auto open = [this] {
        countdown_ = {};
        _canSpawn = true;
    };
    if (_timer)
        _timer->HideTimer(Engine::BindTo(this, open));
    else
        open();
    if (IsSelected()) SetInfoView();
}

// ---- Skipping ----

void SpecialItem::UnlockSpecialItem() {
    auto* rewards = ml() ? Require<Persistence::RewardDataManager>() : nullptr;
    if (!rewards) return;
    const Foundation::RewardData cost = GetSkipCost();
    rewards->SubtractRewardValue(cost.rewardId.stringId, cost.quantity, true,
                                 Engine::BindTo(this, [this](bool paid) { OnSkipPaid(paid); }));
}

void SpecialItem::OnSkipPaid(bool paid) {
    if (!paid) {
        if (auto* shop = FindOne<IShopView>()) shop->TriggerShopOpenEvent(CommonAnalyticsConstants::COOLDOWN_SKIP_SPECIALITEM);
        return;
    }
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(GetSkipCost(), CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::SPECIAL_RECHARGE);
    OnPurchaseItem();
    if (auto* analytics = FindOne<ISpecialItemAnalytics>()) analytics->SpecialItem_Gem_Spent(CurrentLevel(), ItemId());
}

void SpecialItem::OnPurchaseItem() {
    const std::int32_t total = Data() ? Data()->CoolDownTime : 0;
    // Moves the start back by a whole countdown, so LoadTimer finds no time left after a reload.
    // From the tutorial's free button clickedTime may still be 0, and a nonzero total then also
    // takes it off 0, the mark of a closed chest.
    record_.clickedTime -= total;
    StopCountdown();
    HideTimer();
    SaveItemAndBoard();
}

// ---- The info bar ----

void SpecialItem::SetInfoView() {
    RecordedCoreItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar) return;
    if (IsTimerItem() && record_.clickedTime == 0) bar->SetOpenButton(Engine::BindTo(this, [this] { StartUnlockTimer(); }));
    if (countdown_) {
        bar->SetUnlockButton(GetSkipCost(), Engine::BindTo(this, [this] { UnlockSpecialItem(); }));
        bar->StartTimerForActionText(_remainingTimeToUnlock);
    } else {
        bar->ActiveUnlockButton(false);
    }
}

// ---- The tutorial ----

void SpecialItem::CheckForStartTutorial() {
    if (!IsTimerItem() || _canSpawn || countdown_ || !ml()) return;
    StartCoroutine(StartTutorialNextFrame());
}

Engine::Routine SpecialItem::StartTutorialNextFrame() {
    co_await Engine::NextFrame{};
    // The free button calls OnPurchaseItem directly, so the chest opens with no payment and no
    // countdown.
    if (auto* bar = FindOne<ItemInfoView>()) bar->SetTutorialFreeUnlockButton(Engine::BindTo(this, [this] { OnPurchaseItem(); }));
    if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(Tutorials::TutorialType::RewardChest);
}

void SpecialItem::StopTutorial() {
    if (auto* tutorials = ml() ? FindOne<ITutorialStop>() : nullptr)
        tutorials->StopTutorialForcefully(Tutorials::TutorialType::RewardChest);
    if (auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr) bar->SetFreeTutorialButtonState(false);
}

// ---- Dragging, storage and the life cycle ----

void SpecialItem::OnWrongDrop() { ReturnAfterWrongDrop(); }

// OnStartDrag hides the clock but leaves the routine running, so the clock comes back just for a
// countdown that has not ended during the drag.
void SpecialItem::OnEndDrag() {
    if (IsTimerItem() && !_canSpawn && countdown_) ShowClock();
}

// The flag is set by OnDisable, so an enabling with no disabling before it does nothing here.
// After one, the stopped countdown is rebuilt from clickedTime, and the time spent disabled
// counts.
void SpecialItem::OnEnable() {
    if (!isItemDisable) return;
    isItemDisable = false;
    LoadTimer();
}

void SpecialItem::OnDisable() {
    isItemDisable = true;
    StopCountdown();
}

void SpecialItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

// Acts just on a focus that follows a pause. The old routine is stopped first because LoadTimer
// returns without touching it when the time is up, and it would then go on to report the timeout
// and open the chest a second time.
void SpecialItem::OnApplicationFocus(bool focused) {
    if (!focused || !_isFromPause) return;
    StopCountdown();
    LoadTimer();
    _isFromPause = false;
}

}  // namespace Orvyn::CoreGame
