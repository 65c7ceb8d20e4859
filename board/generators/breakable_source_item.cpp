/*
 * Runs a generator whose saved record holds the remaining count of each stack and the index of the
 * current one. A tap spends energy and calls SpawnItem, which takes one item from the stack.
 * Emptying a stack that has a successor starts a cooldown, and OpenNextStack moves the index on
 * when the cooldown ends or is paid off. Emptying the last stack breaks the generator instead. The
 * seconds left and _canSpawn are worked out again on loading from the record and the time of the
 * last cooldown start.
 */
#include "board/generators/breakable_source_item.h"

#include "board/animation/core_item_merging_animation.h"
#include "board/generators/generator_services.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/items/item_clock.h"
#include "board/items/kinds/i_item_discovery.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

// ---- Set-up ----

void BreakableSourceItem::SetInitialPlayerData() {
    // The drop count of each stack is rolled once here and then kept in the record. Without a
    // definition the list stays empty.
    record_.itemId = AssetItemId();
    record_.stacksRemainCount.clear();
    record_.currentStackIndex = 0;
    if (const BreakableSourceItemDataSO* data = SourceData())
        for (const SourceDropsData& stack : data->sourceDropsDataList)
            record_.stacksRemainCount.push_back(stack.RandomDropsCount());
}

void BreakableSourceItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    record_ = Persistence::BreakableSourcePlayerData{};
    SetInitialPlayerData();
    // Both values are derived from the record, so they follow its set-up.
    _canSpawn = record_.IsItemInCurrentStack();
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) {
        discovery->ShowNewSourceDiscoverPopUp(ItemId());
        discovery->OnItemInstantiate(ItemId());
    }
}

void BreakableSourceItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    record_ = ReadItemRecord<Persistence::BreakableSourcePlayerData>(data, AssetItemId(), "BreakableSourceItem");
    const BreakableSourceItemDataSO* definition = SourceData();
    if (!definition) {
        // Kept as saved: without its definition it cannot tell its stacks (the tap says so).
        SetSprite();
        JoinRegistries();
        return;
    }
    const std::size_t stacks = definition->sourceDropsDataList.size();
    // The saved counts match the definition by position, so a different number of stacks or an
    // index out of range makes them unusable. The generator then starts over with fresh counts,
    // saved at once so that the next load does not roll again.
    if (record_.stacksRemainCount.size() != stacks || record_.currentStackIndex < 0 ||
        static_cast<std::size_t>(record_.currentStackIndex) >= stacks) {
        SetInitialPlayerData();
        SaveData();
    }
    SetSprite();
    if (stacks > 0 && record_.IsLastStackEmpty()) {
        // Broken already: it goes once it stands in a cell (AssignCell), never registered.
        breakPending_ = true;
        return;
    }
    // RefreshTimer subtracts the elapsed time from this interval, so it has to be set first.
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    RefreshTimer();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) discovery->OnItemInstantiate(ItemId());
}

void BreakableSourceItem::AssignCell(ICell* cell) {
    RecordedCoreItem::AssignCell(cell);
    // The board finishes placing what it loads before the generator leaves its cell.
    if (breakPending_ && cell) StartCoroutine(BreakWhenPlaced());
}

Engine::Routine BreakableSourceItem::BreakWhenPlaced() {
    co_await Engine::NextFrame();
    // Checked again because a frame has passed: the item may have left its cell, or an earlier run
    // may have done the break and cleared the flag.
    if (breakPending_ && MyCell()) PerformIfLastStackIsEmpty();
}

// ---- Quantities ----

std::int32_t BreakableSourceItem::GetIntervalForGenerateNextItem() const {
    const BreakableSourceItemDataSO* data = SourceData();
    // The wait belongs to the stack that opens next: with stack times 0, 60 and 120 and the first
    // stack current, it is 60 seconds.
    return data ? data->GetIntervalTime(record_.currentStackIndex + 1) : 0;
}

std::int32_t BreakableSourceItem::GetSessionTimeDifference() const {
    // The time is stamped when a stack runs empty, so this is how long the cooldown has lasted,
    // including time spent away from the game.
    return ItemClock::SecondsSince(record_.lastItemSpawnTime);
}

std::int32_t BreakableSourceItem::GetCurrentSkipCost() const {
    return ItemClock::SkipMinutes(static_cast<std::int32_t>(_totalRemainSeconds));
}

Foundation::RewardData BreakableSourceItem::GetSkipCost() const {
    const BreakableSourceItemDataSO* data = SourceData();
    return Foundation::RewardData(data ? data->rechargeCost.rewardId.stringId : std::string(ItemInfoView::kNoReward),
                                  GetCurrentSkipCost());
}

// ---- The tap ----

void BreakableSourceItem::OnPointerSecondClick() {
    if (!SourceData()) {
        Engine::Log::Error("BreakableSourceItem: " + ItemId() + " has no breakable generator definition; it produces nothing");
        return;
    }
    if (breakPending_) return;
    GeneratorServices services(*this);
    // Energy is tested before the cooldown, so a player without energy gets the energy response
    // even while the generator recharges.
    if (!services.Energy().HaveEnoughEnergy(1)) {
        services.Energy().NotHaveEnoughEnergy();
        return;
    }
    if (!_canSpawn) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    if (RefuseWhenBoardFull()) return;
    // Spent after the other refusals, so a tap refused by the cooldown or a full board costs
    // nothing.
    if (!SpendEnergy(1)) return;
    // Read before the spawn, since emptying the last stack destroys the item and resets its cell.
    Cell* cell = MyBoardCell();
    SpawnItem();
    RaiseSpawnByEnergy(1, cell);
}

void BreakableSourceItem::SpawnItem() {
    PlaySpawnSound();
    record_.ReduceCurrentStackRemain();
    PerformIfCurrentStackIsEmpty();
    // The count left after the reduction serves as the index into the stack's fixed items, which
    // are therefore handed out from the back: three left give index 2, then 1, then 0.
    const std::string itemId =
        SourceData()->GetItemIdByIndex(record_.currentStackIndex, record_.RemainItemOfCurrentStack());
    if (!itemId.empty()) DropNearby(itemId, SpawnTracking::Tracked);
    // The spawn ends with its write; the break of an emptied generator is an action of its own.
    SaveItemAndBoard();
    PerformIfLastStackIsEmpty();
}

void BreakableSourceItem::PerformIfCurrentStackIsEmpty() {
    if (record_.IsItemInCurrentStack()) return;
    const auto stacks = static_cast<std::int32_t>(record_.stacksRemainCount.size());
    // The last stack has no successor to wait for; PerformIfLastStackIsEmpty deals with it.
    if (record_.currentStackIndex >= stacks - 1) return;
    GeneratorServices(*this).Analytics().Source_Cooldown_Start(ItemTypeName(ItemType()), ItemId());
    // Set before ShowTimer, which copies it into the seconds that Countdown runs down.
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    ShowTimer();
    record_.lastItemSpawnTime = ItemClock::Now();
    if (!countdown_) countdown_ = StartCoroutine(Countdown());
}

bool BreakableSourceItem::PerformIfLastStackIsEmpty() {
    if (!record_.IsLastStackEmpty()) return false;
    breakPending_ = false;
    // The cell and the reward are both fetched before the item is destroyed, because the reward
    // goes into this cell after ResetCell.
    Cell* cell = MyBoardCell();
    if (ml() && cell)
        if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->PlayBreakableEffect(cell->transform());
    const BreakableSourceItemDataSO* data = SourceData();
    const std::string reward = data && data->IsRewardAvailable() ? data->GetRewardItem() : std::string();
    // Found before the item goes: a destroyed item asks the library nothing.
    auto* board = ml() ? Require<BoardManager>() : nullptr;
    DestroyItem();
    ResetCell();
    if (!board) return true;
    if (!reward.empty() && cell) board->GenerateMergedItemAtCell(reward, cell);
    board->SaveBoard();
    return true;
}

// ---- The cooldown ----

void BreakableSourceItem::ShowTimer() {
    if (record_.IsItemInCurrentStack()) return;
    _canSpawn = false;
    _totalRemainSeconds = static_cast<float>(_itemSpawnInterval);
    UpdateClockFill();
    if (_timer) _timer->ShowTimer();
    SetInfoView();
}

void BreakableSourceItem::UpdateClockFill() {
    // The fill is the share still to wait: 30 of 120 seconds give 0.25. An interval of 0 would
    // divide by zero.
    if (_timer && _itemSpawnInterval > 0)
        _timer->UpdateValue(_totalRemainSeconds / static_cast<float>(_itemSpawnInterval));
}

Engine::Routine BreakableSourceItem::Countdown() {
    while (_totalRemainSeconds > 0) {
        co_await Engine::WaitForSeconds(1.0);
        _totalRemainSeconds -= 1;
        UpdateClockFill();
        const auto left = static_cast<std::int32_t>(_totalRemainSeconds);
        // The price shown is refreshed on whole minutes, at 120 and 60 seconds left for example,
        // and only while this generator is selected.
        if (left > 0 && left % 60 == 0 && IsSelected())
            if (auto* panel = FindOne<RechargePanelView>()) panel->SetSkipCostText(GetCurrentSkipCost());
    }
    // Cleared first, so that StopCountdown inside OpenNextStack finds nothing to stop and the
    // routine does not stop itself.
    countdown_ = {};
    GeneratorServices(*this).Analytics().Source_Cooldown_End(ItemTypeName(ItemType()), ItemId());
    OpenNextStack();
}

void BreakableSourceItem::StopCountdown() {
    if (!countdown_) return;
    StopCoroutine(countdown_);
    countdown_ = {};
}

void BreakableSourceItem::OpenNextStack() {
    record_.IncreaseCurrentStackIndex();
    // Needed after a paid skip, when the countdown still runs: left alone, it would wake, find no
    // time left and move the index on a second time.
    StopCountdown();
    _totalRemainSeconds = 0;
    // With a timer, taps stay refused until HideTimer calls back.
    const auto ready = [this] { _canSpawn = record_.IsItemInCurrentStack(); };
    if (_timer)
        _timer->HideTimer(Engine::BindTo(this, ready));
    else
        ready();
    SetInfoView();
}

void BreakableSourceItem::RefreshTimer() {
    if (breakPending_) return;
    if (_timer) _timer->gameObject()->SetActive(false);
    // An interval of 120 seconds with 50 elapsed leaves 70. One second or less counts as finished.
    const std::int32_t remaining = _itemSpawnInterval - GetSessionTimeDifference();
    _canSpawn = record_.IsItemInCurrentStack();
    if (_canSpawn) return;
    if (remaining > 1) {
        _totalRemainSeconds = static_cast<float>(remaining);
        // A countdown already running is kept and simply continues from the corrected seconds.
        if (!countdown_) countdown_ = StartCoroutine(Countdown());
        UpdateClockFill();
        if (_timer) _timer->ShowTimer();
        return;
    }
    record_.IncreaseCurrentStackIndex();
    GeneratorServices(*this).Analytics().Source_Cooldown_End(ItemTypeName(ItemType()), ItemId());
    // A countdown stopped by a pause or a disable has left its seconds behind.
    _totalRemainSeconds = 0;
    _canSpawn = true;
}

// ---- Skip ----

void BreakableSourceItem::OnSkipButtonClick() {
    // The price is taken once, before payment, so the running countdown cannot change it midway.
    const Foundation::RewardData price = GetSkipCost();
    PaySkip(price, Engine::BindTo(this, [this](bool paid) {
                if (!paid) return;
                GeneratorServices(*this).Analytics().Source_Cooldown_Gem_Spent(ItemTypeName(ItemType()), ItemId());
                OpenNextStack();
            }));
    SaveItemAndBoard();
}

// ---- What the shared parts ask ----

const Foundation::RewardData* BreakableSourceItem::SellingCost() const {
    // Points into the definition, so it is valid only as long as the definition is; null without
    // one.
    const BreakableSourceItemDataSO* data = SourceData();
    return data ? &data->sellingCost : nullptr;
}

}  // namespace Orvyn::CoreGame
