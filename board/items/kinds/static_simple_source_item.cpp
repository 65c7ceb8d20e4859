/*
 * Drives a generator that hands out a bag of items, cools down with a fresh bag, and may break
 * into rewards after its last one. A tap passes the energy, readiness and space checks to
 * SpawnItem, and OnItemSpawn starts the cool-down or the break once the bag is empty. What a save
 * needs is in record_; _totalRemainSeconds, which drives the dial and the skip price, is rebuilt
 * by RefreshTimer from the saved start. The end of the wait and a paid skip meet in
 * OnRechargeItem, while an advert shortens the wait.
 */
#include "board/items/kinds/static_simple_source_item.h"

#include <algorithm>
#include <cstdint>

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
#include "engine/world/collider2d.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/guards/buffering_screen.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

// ---- Set-up ----

void StaticSimpleSourceItem::SetDataSO(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
}

void StaticSimpleSourceItem::SetInitialPlayerData() {
    record_.itemId = AssetItemId();
    record_.remainingItemSpawn = StaticData() ? StaticData()->GetSpawnItems() : std::vector<std::string>{};
    record_.coolDownCount = 1;
    record_.canSpawn = true;
}

void StaticSimpleSourceItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    SetDataSO(asset);
    record_ = StaticSourcePlayerData{};
    SetInitialPlayerData();
    SetSprite();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) {
        discovery->ShowNewSourceDiscoverPopUp(ItemId());
        discovery->OnItemInstantiate(ItemId());
    }
}

void StaticSimpleSourceItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    SetDataSO(asset);
    record_ = ReadItemRecord<StaticSourcePlayerData>(data, AssetItemId(),
                                                     Engine::detail::UnqualifiedTypeName(typeid(*this)));
    SetSprite();
    // OnItemSpawn refills the bag as a cool-down begins, so a save made while waiting holds a full
    // bag. An empty one is treated as no usable record, which also resets coolDownCount and
    // canSpawn.
    if (record_.remainingItemSpawn.empty()) SetInitialPlayerData();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) discovery->OnItemInstantiate(ItemId());
    RefreshTimer();
}

// ---- The tap and the release ----

void StaticSimpleSourceItem::OnPointerSecondClick() {
    GeneratorServices services(*this);
    // Energy is asked for first, so without it a tap during the cool-down passes silently. It is
    // spent last, so a tap on a full board costs nothing.
    if (!services.Energy().HaveEnoughEnergy(1)) {
        if (record_.canSpawn) services.Energy().NotHaveEnoughEnergy();
        return;
    }
    if (!record_.canSpawn) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    if (RefuseWhenBoardFull()) return;
    if (!SpendEnergy(1)) return;
    SpawnItem();
}

void StaticSimpleSourceItem::SpawnItem() {
    const std::string id = record_.GetRandomItem();
    // A definition without a bag has nothing to give; an empty id would make the board's
    // stand-in item instead.
    if (id.empty()) {
        Engine::Log::Warning(Engine::detail::UnqualifiedTypeName(typeid(*this)) + ": " + ItemId() + " has an empty bag");
        return;
    }
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ItemDrop);
    SpawnItemAtNearestCell(id);
    OnItemSpawn();
    // The smaller bag is written into the cell too, or a restart would hand the drawn item out
    // again. A broken generator has no cell left and writes nothing.
    SaveItemAndBoard();
}

void StaticSimpleSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    DropNearby(itemId, SpawnTracking::Tracked);
}

// coolDownCount starts at 1 and includes the bag in use: with a totalStack of 3, two cool-downs
// raise it to 3, and emptying that third bag breaks the generator. With a totalStack of 0 it does
// not break.
bool StaticSimpleSourceItem::IsItLastStack() const {
    const StaticSourceItemDataSO* data = StaticData();
    return data && data->totalStack != 0 && record_.coolDownCount >= data->totalStack;
}

void StaticSimpleSourceItem::OnItemSpawn() {
    if (!record_.remainingItemSpawn.empty()) return;
    record_.canSpawn = false;
    const StaticSourceItemDataSO* data = StaticData();
    if (IsItLastStack()) {
        Cell* cell = MyBoardCell();
        if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
        if (auto* effects = FindOne<CoreItemMergingAnimation>())
            effects->PlayItemDegradationEffect(cell ? cell->transform() : transform());
        // The cell is emptied first, so the first reward takes it.
        ResetCell();
        DestroyItem();
        SpawnBreakableReward(cell);
        return;
    }
    const std::int32_t coolDown = data ? data->CoolDownTime() : 0;
    // These fields and the new bag are set before StartTimer: ShowTimer works out the dial from
    // them, and with a cool-down of 0 the routine runs to its end inside that call, saving the
    // record as it goes.
    _itemSpawnInterval = static_cast<float>(coolDown);
    record_.coolDownStartTime = ItemClock::Now();
    ++record_.coolDownCount;
    record_.remainingItemSpawn = data ? data->GetSpawnItems() : std::vector<std::string>{};
    _totalRemainSeconds = static_cast<float>(coolDown);
    StartTimer();
    SaveData();
}

void StaticSimpleSourceItem::SpawnBreakableReward(Cell* cell) {
    const StaticSourceItemDataSO* data = StaticData();
    auto* board = Require<BoardManager>();
    if (!data || !board || !cell || data->rewardItemsAtBreakSource.empty()) return;
    const auto& rewards = data->rewardItemsAtBreakSource;
    board->GenerateItemAtCell(rewards.front().stringId, cell);
    // Rewards after the first need a free cell, asked for again before each one since the last may
    // have taken it; those that find none are not placed.
    for (std::size_t i = 1; i < rewards.size(); ++i)
        if (board->IsEmptyCellAvailable()) board->GenerateItemAtNearestCell(rewards[i].stringId, cell);
}

// ---- The cool-down ----

void StaticSimpleSourceItem::StartTimer() {
    ShowTimer();
    if (!coolingDown_) coolDown_ = StartCoroutine(CoolDown());
}

Engine::Routine StaticSimpleSourceItem::CoolDown() {
    // Set here, not from the handle: a cool-down of nothing ends before its handle is kept.
    coolingDown_ = true;
    record_.canSpawn = false;
    const StaticSourceItemDataSO* data = StaticData();
    const std::int32_t length = data ? data->CoolDownTime() : 0;
    while (_totalRemainSeconds > 0) {
        co_await Engine::WaitForSeconds(kSecond);
        // A frame's lateness adds up over a long cool-down; the saved start never lags the clock.
        const double byClock =
            length - static_cast<double>(static_cast<std::int64_t>(ItemClock::Now() - record_.coolDownStartTime));
        // Takes the lower value: with a length of 600 and 500 left, a tick gives 499, but 102
        // seconds passed on the clock give 498. A clock set back cannot lengthen the running wait,
        // as the count still falls by one.
        _totalRemainSeconds = static_cast<float>(std::min<double>(_totalRemainSeconds - 1, byClock));
        UpdateTimerUI();
        CheckForUpdateSkipCost();
    }
    OnRechargeItem();
}

void StaticSimpleSourceItem::OnRechargeItem() {
    StopTimer();
    SaveItemAndBoard();
}

// The remaining time is zeroed and canSpawn is set before SetInfoView, so the bar is drawn for a
// ready generator.
void StaticSimpleSourceItem::StopTimer() {
    if (!coolingDown_) return;
    _totalRemainSeconds = 0;
    if (_timer) _timer->HideTimer(nullptr);
    const bool selected = IsSelected();
    StopCooldownRoutine();
    record_.canSpawn = true;
    if (selected) SetInfoView();
}

// Both are checked because a cool-down of 0 ends before StartTimer stores its handle: coolDown_
// then holds a finished routine while coolingDown_ is already false.
void StaticSimpleSourceItem::StopCooldownRoutine() {
    if (coolingDown_ && coolDown_) StopCoroutine(coolDown_);
    coolDown_ = {};
    coolingDown_ = false;
}

// With a length of 600, a start 200 seconds ago leaves 400, and a start 50 seconds ahead would
// leave 650 and is held to 600. An expired wait sets canSpawn without saving it; a later load
// works it out again from the saved start.
void StaticSimpleSourceItem::RefreshTimer() {
    HideClock();
    _totalRemainSeconds = 0;
    if (record_.canSpawn) return;
    const std::int32_t length = StaticData() ? StaticData()->CoolDownTime() : 0;
    const auto elapsed = static_cast<std::int64_t>(ItemClock::Now() - record_.coolDownStartTime);
    _itemSpawnInterval = static_cast<float>(length);
    // A start stamped by a clock set far ahead is held to one whole cool-down.
    const std::int64_t remaining = std::min<std::int64_t>(length - elapsed, length);
    if (remaining > 0) {
        _totalRemainSeconds = static_cast<float>(remaining);
        StartTimer();
    } else {
        record_.canSpawn = true;
    }
}

void StaticSimpleSourceItem::ShowTimer() {
    UpdateTimerUI();
    if (_timer) _timer->ShowTimer();
    if (IsSelected()) SetInfoView();
}

void StaticSimpleSourceItem::UpdateTimerUI() {
    if (_timer && _itemSpawnInterval > 0) _timer->UpdateValue(_totalRemainSeconds / _itemSpawnInterval);
}

void StaticSimpleSourceItem::HideClock() {
    if (_timer) _timer->ForceStopTimer();
}

// ---- Skipping and the advert ----

std::int32_t StaticSimpleSourceItem::GetCurrentSkipCost() const {
    return ItemClock::SkipMinutes(static_cast<std::int32_t>(_totalRemainSeconds));
}

Foundation::RewardData StaticSimpleSourceItem::GetSkipCost() const {
    const StaticSourceItemDataSO* data = StaticData();
    return Foundation::RewardData(data ? data->RechargeCost().rewardId : KestrunFramework::ComponentId(ItemInfoView::kNoReward),
                                  GetCurrentSkipCost());
}

void StaticSimpleSourceItem::OnSkipButtonClick() {
    PaySkip(GetSkipCost(), Engine::BindTo(this, [this](bool paid) { RechargeItem(paid); }));
}

void StaticSimpleSourceItem::RechargeItem(bool paid) {
    if (!paid) {
        RecordSkipShopOpen();
        return;
    }
    // The store answers before it takes the price, so this is the price paid.
    ReportSkipSink(GetSkipCost());
    // Has to follow the report, since it sets the remaining time to 0 and GetSkipCost is worked
    // out from that.
    OnRechargeItem();
}

void StaticSimpleSourceItem::CheckForUpdateSkipCost() const {
    const auto remaining = static_cast<std::int32_t>(_totalRemainSeconds);
    if (remaining <= 0 || remaining % 60 != 0 || !IsSelected()) return;
    if (auto* panel = FindOne<RechargePanelView>()) panel->SetSkipCostText(GetCurrentSkipCost());
}

void StaticSimpleSourceItem::OnAdButtonClick() {
    GeneratorServices(*this).Analytics().OnAdButtonClickCount(kAdViewName);
    // Set before the advert opens, so that the return of focus is taken as the advert's through
    // FocusBelongsToAdvert and not as a resume that reworks the cool-down.
    _isAdShow = true;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    auto show = Engine::BindTo(this, [this] {
        auto failed = Engine::BindTo(this, [this] {
            _isAdShow = false;
            if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
        });
        if (IGeneratorAdverts* adverts = GeneratorServices(*this).Adverts()) {
            // Connected before the advert is shown, so its hiding is not missed; the handler
            // disconnects itself after one use.
            adHidden_ = adverts->ConnectRewardedAdHidden(Engine::BindTo(this, [this] {
                adHidden_.Disconnect();
                _isAdShow = false;
            }));
            adverts->ShowRewardAd(Engine::BindTo(this, [this] { OnAdCompleted(); }), failed);
        } else {
            failed();
        }
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(show);
    else
        show();
}

void StaticSimpleSourceItem::OnAdCompleted() {
    if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
    // The allowance: one advert of the location is used up.
    if (IGeneratorAdverts* adverts = GeneratorServices(*this).Adverts())
        adverts->OnAdWatched(AdLocation::SourceCooldown);
    const StaticSourceItemDataSO* data = StaticData();
    // With a length of 600 and 50 percent the cut is 300. At 100 seconds elapsed the rest goes
    // from 500 to 200, and moving the start back by 300 makes the clock agree: 600 - 400 = 200. A
    // cut larger than the rest lets the routine finish at its next tick.
    const std::int32_t cut = data ? data->CoolDownTime() * data->rechargePercentageForAd / 100 : 0;
    _totalRemainSeconds -= static_cast<float>(cut);
    // Kept in the saved start, so a pause or a reload sees the shorter cool-down too.
    record_.coolDownStartTime -= cut;
    UpdateTimerUI();
    RefreshSkipButton();
    SaveItemAndBoard();
    _isAdShow = false;
}

// ---- What the shared parts ask ----

const Foundation::RewardData* StaticSimpleSourceItem::SellingCost() const {
    const StaticSourceItemDataSO* data = StaticData();
    return data ? &data->sellingCost : nullptr;
}

bool StaticSimpleSourceItem::ResumeAfterPause() {
    // StartTimer starts no routine while coolingDown_ is set, so the old one is stopped before
    // RefreshTimer works out the rest.
    StopCooldownRoutine();
    RefreshTimer();
    return !IsInCoolDown();
}

void StaticSimpleSourceItem::ShowClockAfterDrag() {
    if (IsInCoolDown()) _timer->ShowTimer();
}

}  // namespace Orvyn::CoreGame
