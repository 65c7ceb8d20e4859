/*
 * Runs the weighted generator through set-up, taps, cooldown, skip and advert. A tap passes its
 * checks, spends energy and reaches SpawnItem, where counting the tap may start a cooldown through
 * onStartTimer before the item is drawn. The cooldown is left through EndCooldown, reached from
 * the countdown, from a skip, or from RefreshTimer when a reload or resume finds the time used up.
 * The spawn statistics and the timer cycle live in their own objects and reach the save only when
 * SpawnItem copies their texts into record_.
 */
#include "board/generators/new_simple_source_item.h"

#include "board/generators/generator_services.h"
#include "board/generators/i_tutorial_stop.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/items/item_clock.h"
#include "board/items/kinds/i_item_discovery.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/guards/buffering_screen.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

namespace {

// Built from the item's address and a fixed number, so OnDestroy can form the same key that the
// subscription used without storing it.
Engine::SignalKey LevelKey(const NewSimpleSourceItem* item) { return Engine::SignalKey{item, 0x4e5353}; }

}  // namespace

bool NewSimpleSourceItem::AcceptsAsset(const CoreGame::BaseItemDataSO& asset) {
    return dynamic_cast<const NewSimpleSourceItemDataSO*>(&asset) != nullptr;
}

// ---- Set-up ----

std::int32_t NewSimpleSourceItem::CurrentLevel() const {
    const auto* levels = ml() ? FindOne<Foundation::ICoreGameLevelSource>() : nullptr;
    // Level 1 stands in when the item has no scene library or no level source is found, so set-up
    // can still choose a band.
    return levels ? levels->CurrentCoreGameLevel() : 1;
}

void NewSimpleSourceItem::SubscribeLevelChanges() {
    // Both Init and LoadItem come here, and the flag keeps the item to one subscription. It is
    // raised only once a manager was found, so a later call can try again.
    if (levelSubscribed_ || !ml()) return;
    if (auto* levels = FindOne<ICoreLevelManager>()) {
        levels->RegisterOnLevelChangeAction(
            this, [this](std::int32_t level) { UpdateLevel(level); }, LevelKey(this));
        levelSubscribed_ = true;
    }
}

void NewSimpleSourceItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    const NewSimpleSourceItemDataSO* data = SourceData();
    _simpleSourceSpawnAI = SimpleSourceSpawnAI{};
    _simpleSourceTimer = SimpleSourceTimer{};
    _simpleSourceSpawnAI.Init(data, CurrentLevel());
    SubscribeLevelChanges();
    record_ = Persistence::SimpleSourcePlayerData{};
    record_.itemId = AssetItemId();
    record_.canSpawn = true;
    record_.aIPlayerData = _simpleSourceSpawnAI.GetAIPlayerData();
    record_.timerData = _simpleSourceTimer.GetTimerPlayerData();
    SetSprite();
    if (data) _simpleSourceTimer.Init(data->itemTimerDatas, data->timerDataVersion);
    // Must follow the assignment of a fresh SimpleSourceTimer, which replaces the callback along
    // with everything else. Without it a cooldown would come due and nothing would start.
    _simpleSourceTimer.onStartTimer = Engine::BindTo(this, [this](std::int32_t seconds) { OnStartTime(seconds); });
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) {
        if (!_loadingFromSave) discovery->ShowNewSourceDiscoverPopUp(ItemId());
        discovery->OnItemInstantiate(ItemId());
    }
}

void NewSimpleSourceItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    record_ = ReadItemRecord<Persistence::SimpleSourcePlayerData>(data, AssetItemId(), "NewSimpleSourceItem");
    // Without spawn statistics there is nothing to resume, so Init builds a new record in place of
    // the one just read. The flag is up only for that call and keeps the discovery pop-up from
    // greeting a generator the player already has.
    if (record_.aIPlayerData.empty()) {
        _loadingFromSave = true;
        Init(asset);
        _loadingFromSave = false;
        return;
    }
    const NewSimpleSourceItemDataSO* definition = SourceData();
    _simpleSourceSpawnAI = SimpleSourceSpawnAI{};
    _simpleSourceSpawnAI.LoadData(record_.aIPlayerData, definition, CurrentLevel());
    SubscribeLevelChanges();
    SetTimerData();
    SetSprite();
    JoinRegistries();
    if (auto* discovery = ml() ? FindOne<IItemDiscovery>() : nullptr) discovery->OnItemInstantiate(ItemId());
}

void NewSimpleSourceItem::SetTimerData() {
    const NewSimpleSourceItemDataSO* data = SourceData();
    _simpleSourceTimer = SimpleSourceTimer{};
    _simpleSourceTimer.onStartTimer = Engine::BindTo(this, [this](std::int32_t seconds) { OnStartTime(seconds); });
    if (!data) return;
    const double sinceLastTap = ItemClock::Now() - record_.lastItemSpawnTime;
    // With a resetTimeGap of 3600, a last tap 600 s ago resumes the saved cycle and any cooldown
    // in it. One 4000 s ago starts the table from its beginning with the generator ready, even if
    // a cooldown was still running. A stamp of 0, no tap yet, also starts afresh.
    if (record_.lastItemSpawnTime != 0 && sinceLastTap < data->resetTimeGap) {
        _simpleSourceTimer.LoadData(record_.timerData, data->itemTimerDatas, data->timerDataVersion);
        RefreshTimer();
        return;
    }
    _simpleSourceTimer.Init(data->itemTimerDatas, data->timerDataVersion);
    record_.canSpawn = true;
    GeneratorServices(*this).Analytics().Source_Cooldown_End(ItemTypeName(ItemType()), ItemId());
}

void NewSimpleSourceItem::UpdateLevel(std::int32_t) {
    // The band follows the level the game now stands at, as the level manager reports it.
    _simpleSourceSpawnAI.UpdateLevel(CurrentLevel());
}

// ---- The tap ----

void NewSimpleSourceItem::OnPointerSecondClick() {
    const NewSimpleSourceItemDataSO* data = SourceData();
    if (!data) {
        Engine::Log::Error("NewSimpleSourceItem: " + ItemId() + " has no weighted generator definition; it produces nothing");
        return;
    }
    GeneratorServices services(*this);
    // The second half covers the moment after a cooldown when canSpawn is already true but the
    // clock is still closing.
    const bool cooling = !record_.canSpawn || _isTimerRunning;
    if (!services.Energy().HaveEnoughEnergy(data->energyCount)) {
        // While cooling, a lack of energy stays silent: the player could not tap yet anyway, so no
        // energy prompt is raised.
        if (!cooling) services.Energy().NotHaveEnoughEnergy();
        return;
    }
    if (cooling) {
        Toast(UI::MessageType::Recharging);
        return;
    }
    // No band for the level: the generator waits, and nothing is spent, until one fits.
    if (!_simpleSourceSpawnAI.HasBand()) {
        Engine::Log::Warning("NewSimpleSourceItem: " + ItemId() + " has no band for level " +
                             std::to_string(CurrentLevel()) + "; the tap produces nothing");
        return;
    }
    // The free cell is checked before the energy is taken, so a full board costs nothing. Spending
    // is the last check, because nothing after it gives the energy back.
    if (RefuseWhenBoardFull()) return;
    if (!SpendEnergy(data->energyCount)) return;
    SpawnItem();
}

void NewSimpleSourceItem::SpawnItem() {
    // Stamped before the draw because GetRandom may start a cooldown, and OnStartTime already
    // saves the record.
    record_.lastItemSpawnTime = ItemClock::Now();
    PlaySpawnSound();
    const std::string itemId = GetRandom();
    // The weighted generator's output is not counted by the item tracking.
    if (!itemId.empty()) DropNearby(itemId, SpawnTracking::Untracked);
    // Both texts are taken after the draw so that they include this tap; taken earlier, a reload
    // would forget it.
    record_.timerData = _simpleSourceTimer.GetTimerPlayerData();
    record_.aIPlayerData = _simpleSourceSpawnAI.GetAIPlayerData();
    SaveItemAndBoard();
}

std::string NewSimpleSourceItem::GetRandom() {
    // Counts the tap first. If that starts the cooldown, the draw below still goes ahead, so the
    // tap that triggers a cooldown yields its item too.
    _simpleSourceTimer.OnItemSpawn();
    return _simpleSourceSpawnAI.GetRandomItem(IsTutorialRunning(TutorialType::FTUE));
}

void NewSimpleSourceItem::SetCanSpawn(bool canSpawn) {
    record_.canSpawn = canSpawn;
    SaveItemAndBoard();
}

// ---- The cooldown ----

void NewSimpleSourceItem::OnStartTime(std::int32_t seconds) {
    GeneratorServices(*this).Analytics().Source_Cooldown_Start(ItemTypeName(ItemType()), ItemId());
    record_.coolDownStartTime = ItemClock::Now();
    _itemSpawnInterval = seconds;
    // Only the tap starts a cooldown, and the tap ends with the one write of the record and the board.
    record_.canSpawn = false;
    _totalRemainSeconds = static_cast<float>(seconds);
    UpdateClockFill();
    if (_timer) _timer->ShowTimer();
    SetInfoView();
    // A length of 0 ends the cooldown inside this call, and the save below then stores canSpawn as
    // true again.
    StartTimer();
    SaveData();
}

void NewSimpleSourceItem::UpdateClockFill() {
    // The clock shows the share still left: 45 of 60 s gives 0.75. The interval test keeps a zero
    // length from dividing.
    if (_timer && _itemSpawnInterval > 0)
        _timer->UpdateValue(_totalRemainSeconds / static_cast<float>(_itemSpawnInterval));
}

void NewSimpleSourceItem::StartTimer() {
    if (countdown_) return;
    record_.canSpawn = false;
    if (_totalRemainSeconds <= 0) {
        EndCooldown();
        return;
    }
    countdown_ = StartCoroutine(Countdown());
}

Engine::Routine NewSimpleSourceItem::Countdown() {
    while (_totalRemainSeconds > 0) {
        co_await Engine::WaitForSeconds(1.0);
        _totalRemainSeconds -= 1;
        UpdateClockFill();
        const auto left = static_cast<std::int32_t>(_totalRemainSeconds);
        // GetCurrentSkipCost only changes on whole minutes: going from 61 to 60 s left takes
        // (remaining - 1) / 60 from 1 to 0. Refreshing the text at multiples of 60 therefore
        // catches each drop.
        if (left > 0 && left % 60 == 0 && IsSelected())
            if (auto* panel = FindOne<RechargePanelView>()) panel->SetSkipCostText(GetSkipCost().quantity);
    }
    // Cleared before EndCooldown refreshes the info view, so IsCoolingDown already answers false
    // there and the next StartTimer is not turned away.
    countdown_ = {};
    EndCooldown();
}

void NewSimpleSourceItem::StopTimer() {
    // Only a running countdown can be cut short, so a second skip neither reports the cooldown's
    // end again nor saves again.
    if (!countdown_) return;
    StopCoroutine(countdown_);
    countdown_ = {};
    EndCooldown();
}

void NewSimpleSourceItem::EndCooldown() {
    GeneratorServices(*this).Analytics().Source_Cooldown_End(ItemTypeName(ItemType()), ItemId());
    // Only its own tutorial: stopping clears whatever tutorial runs, the first-time one included.
    if (IsTutorialRunning(TutorialType::SourceCoolDown))
        if (auto* tutorials = FindOne<ITutorialStop>()) tutorials->StopTutorialForcefully(TutorialType::SourceCoolDown);
    _totalRemainSeconds = 0;
    // Raises the closing flag before SetCanSpawn opens the record, so no tap slips in between. The
    // saved record is ready at once, while taps on screen wait for the clock to go.
    HideClockAfterCooldown();
    SetCanSpawn(true);
    SetInfoView();
}

void NewSimpleSourceItem::HideClockAfterCooldown() {
    if (!_timer) return;
    // True only while the clock is closing, not during the cooldown itself. Set before HideTimer
    // so that a callback run at once still leaves it false.
    _isTimerRunning = true;
    _timer->HideTimer(Engine::BindTo(this, [this] { _isTimerRunning = false; }));
}

void NewSimpleSourceItem::RefreshTimer() {
    if (record_.canSpawn) return;
    if (_timer) _timer->gameObject()->SetActive(false);
    _itemSpawnInterval = _simpleSourceTimer.RunningCoolDownTime();
    // Worked out from the saved start: a 300 s cooldown begun 120 s ago has 180 left. With 1 s or
    // less to go it ends right away instead of showing the clock. A running countdown must be
    // stopped before coming here, since the handle is overwritten.
    const auto remaining = _itemSpawnInterval - ItemClock::SecondsSince(record_.coolDownStartTime);
    _totalRemainSeconds = static_cast<float>(remaining);
    if (remaining > 1) {
        countdown_ = StartCoroutine(Countdown());
        UpdateClockFill();
        if (_timer) _timer->ShowTimer();
        return;
    }
    EndCooldown();
}

// ---- Skip and advert ----

std::int32_t NewSimpleSourceItem::GetCurrentSkipCost(std::int32_t totalCost, std::int32_t, std::int32_t remainingTime) {
    // Integer division charges by started minute after the first: at a cost of 5, 1 to 60 s cost
    // 1, 61 to 120 s cost 6, and 180 s cost 5 × 2 + 1 = 11.
    return totalCost * ((remainingTime - 1) / 60) + 1;
}

Foundation::RewardData NewSimpleSourceItem::GetSkipCost() const {
    const Foundation::RewardData& cost = _simpleSourceTimer.RunningCoolDownCost();
    return Foundation::RewardData(cost.rewardId, GetCurrentSkipCost(cost.quantity, _itemSpawnInterval,
                                                                    static_cast<std::int32_t>(_totalRemainSeconds)));
}

void NewSimpleSourceItem::OnAdCompleted() {
    AdvertWatched();
    const NewSimpleSourceItemDataSO* data = SourceData();
    // The percentage applies to the whole cooldown, not to what is left: 30 percent of 600 s cuts
    // 180 s. Multiplying before dividing keeps the integer result from falling to 0. A cut larger
    // than the rest lets the countdown finish at its next step.
    const std::int32_t cut =
        _simpleSourceTimer.RunningCoolDownTime() * (data ? data->rechargePercentageForAd : 0) / 100;
    _totalRemainSeconds -= static_cast<float>(cut);
    // The saved start moves back by the cut, so a pause or a reload keeps it.
    record_.coolDownStartTime -= cut;
    UpdateClockFill();
    RefreshSkipButton();
    SaveItemAndBoard();
}

// ---- What the shared parts ask ----

const Foundation::RewardData* NewSimpleSourceItem::SellingCost() const {
    const NewSimpleSourceItemDataSO* data = SourceData();
    return data ? &data->sellingCost : nullptr;
}

KestrunFramework::ComponentId NewSimpleSourceItem::RechargeCurrency() const {
    return _simpleSourceTimer.RunningCoolDownCost().rewardId;
}

void NewSimpleSourceItem::StopCooldownRoutine() {
    // Halts the counting without ending the cooldown: canSpawn stays false and no end is reported,
    // unlike StopTimer.
    if (!countdown_) return;
    StopCoroutine(countdown_);
    countdown_ = {};
}

bool NewSimpleSourceItem::ResumeAfterPause() {
    // The countdown counts its own one-second waits, so time spent paused may be missing from it.
    // It is stopped and rebuilt from the saved start, which may also end the cooldown at once.
    if (!countdown_) return false;
    StopCooldownRoutine();
    RefreshTimer();
    return true;
}

// ---- Life cycle ----

void NewSimpleSourceItem::OnDestroy() {
    if (!levelSubscribed_ || !ml()) return;
    // The registered callback captures this item, so it has to be withdrawn before the item goes,
    // or a level change would call into a destroyed object.
    if (auto* levels = FindOne<ICoreLevelManager>()) levels->DeRegisterOnLevelChangeAction(LevelKey(this));
    levelSubscribed_ = false;
}

}  // namespace Orvyn::CoreGame
