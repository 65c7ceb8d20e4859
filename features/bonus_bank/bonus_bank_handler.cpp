/*
 * Runs the vault's life: a free vault first, then paid ones, filled by task events and claimed
 * when full. Init loads or starts the record, listens to the task bus while there is room, and
 * brings the popup and button in line with the state. One saved record holds that state;
 * isFeatureEnd together with an expired endTime marks a vault as finished, and the next LoadData
 * replaces it. A claim therefore changes and saves the record, and it takes a later Init to start
 * the next vault.
 */
#include "features/bonus_bank/bonus_bank_handler.h"

#include <algorithm>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/shop/i_shop_variant.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/lazy_components.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/toasts/task_feedback_toast_message.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::BonusBank {

namespace {

constexpr const char* kLog = "[BonusBankHandler] ";
// Two tags give this object's two registrations on the same task distinct keys, so the full
// listener can be removed while the fill listener stays.
constexpr std::uintptr_t kFillTag = 1;
constexpr std::uintptr_t kFullTag = 2;

// Lives as long as the program, so CurrentTaskPlayerData can return a reference even without a
// record.
const Foundation::TaskPlayerData kNoTask{};

}  // namespace

// Init and OnLevelChange run as fan-out steps at their places in that order, not from Awake
// itself.
void BonusBankHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kBonusBankHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kBonusBankHandlerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
}

// Grants need just the data asset, not an unlocked feature or a loaded record, so a paid order can
// be handled before Init has run.
void BonusBankHandler::Start() { RegisterGrants(); }

void BonusBankHandler::OnDestroy() {
    if (ml()) DeregisterTaskHandlers();
}

BonusBankPopup* BonusBankHandler::Popup() const { return FindOne<BonusBankPopup>(); }
BonusBankPopup* BonusBankHandler::PopupIfMade() const {
    return KestrunFramework::StandInWaitingFor(typeid(BonusBankPopup)) ? nullptr : Popup();
}

BonusBankButton* BonusBankHandler::Button() const { return FindOne<BonusBankButton>(); }

// ---- Queries ----

bool BonusBankHandler::IsFeatureUnlocked() const {
    if (!bonusBankDataSO || !bonusBankDataSO->isBonusBankEnabled) return false;
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    // The unlock level itself counts: with 10, level 10 is unlocked and 9 is not. Without a level
    // source the feature stays locked.
    return level && level->CurrentCoreGameLevel() >= bonusBankDataSO->unlockLevel;
}

bool BonusBankHandler::IsBankFull() const {
    return _bonusBankPlayerData && _bonusBankPlayerData->collectedRewardCount >= _bonusBankPlayerData->maxRewardCount;
}

// The flag turns true with the free claim, so all vaults after the first are paid ones. Having no
// record counts as free.
bool BonusBankHandler::IsRewardFree() const {
    return !_bonusBankPlayerData || !_bonusBankPlayerData->isFirstRewardClaime;
}

std::int32_t BonusBankHandler::CollectedRewardCount() const {
    return _bonusBankPlayerData ? _bonusBankPlayerData->collectedRewardCount : 0;
}

std::int32_t BonusBankHandler::MaxRewardCount() const {
    return _bonusBankPlayerData ? _bonusBankPlayerData->maxRewardCount : 0;
}

const Foundation::TaskPlayerData& BonusBankHandler::CurrentTaskPlayerData() const {
    return _bonusBankPlayerData ? _bonusBankPlayerData->taskPlayerData : kNoTask;
}

Engine::DateTime BonusBankHandler::EndTime() const {
    return _bonusBankPlayerData ? _bonusBankPlayerData->endTime : Engine::DateTime::MinValue();
}

// A vault that is still filling also reads as over, because its endTime is MinValue until it
// fills. Callers therefore pair this with IsBankFull or isFeatureEnd.
bool BonusBankHandler::IsClaimTimeOver() const { return EndTime() < Foundation::CustomeTimer::GetCurrentTime(); }

bool BonusBankHandler::IsFeatureEnd() const { return _bonusBankPlayerData && _bonusBankPlayerData->isFeatureEnd; }

std::string BonusBankHandler::IAPPurchaseId() const {
    return bonusBankDataSO && _bonusBankPlayerData ? bonusBankDataSO->GetIapId(_bonusBankPlayerData->iapPurchaseCount)
                                                   : std::string();
}

std::string BonusBankHandler::RewardId() const { return CurrentTaskPlayerData().rewardPlayerData.rewardId; }

// The fallback matches none of the special shop types, so the trade's plain maxRewardCount
// applies.
std::string BonusBankHandler::ShopConfigType() const {
    const auto* variant = FindOne<CoreGame::IShopVariant>();
    return variant ? variant->ShopConfigType() : std::string("CONTROL");
}

// A negative window becomes 0, which ends as soon as the clock moves past the moment of filling.
std::int32_t BonusBankHandler::ClaimSeconds() const {
    return bonusBankDataSO && _bonusBankPlayerData
               ? std::max(0, bonusBankDataSO->GetClaimTimeInSeconds(_bonusBankPlayerData->iapPurchaseCount))
               : 0;
}

// ---- Start-up ----

const TradeData* BonusBankHandler::CurrentTrade() const {
    if (!bonusBankDataSO || !_bonusBankPlayerData) return nullptr;
    if (!_bonusBankPlayerData->isFirstRewardClaime) return &bonusBankDataSO->freeRewardData;
    return bonusBankDataSO->GetIapTradeData(_bonusBankPlayerData->iapPurchaseCount);
}

// The trade is chosen from the member record, not from the argument, so the member must exist and
// its isFirstRewardClaime and iapPurchaseCount must be right before the call. Those two fields are
// left alone, as is CanShowPopup.
void BonusBankHandler::FillFromTrade(BonusBankPlayerData& record) const {
    const TradeData* trade = CurrentTrade();
    if (!trade) {
        Engine::Log::Warning(std::string(kLog) + "no trade for the next vault; it stays empty");
        return;
    }
    // The size is fixed in the record when the vault starts; a change of the configuration or shop
    // type reaches the next vault, not the running one.
    record.maxRewardCount = trade->MaxRewardCount(ShopConfigType());
    record.endTime = Engine::DateTime::MinValue();
    record.collectedRewardCount = 0;
    record.isFeatureEnd = false;
    // A fresh task record drops progress left over from the previous vault.
    Foundation::TaskPlayerData task;
    task.taskID = trade->taskData.taskID;
    task.taskTotalProgress = trade->taskData.taskTotalProgress;
    task.rewardPlayerData = Foundation::RewardPlayerData(trade->taskData.rewardData);
    record.taskPlayerData = task;
}

BonusBankDataManager* BonusBankHandler::Store() const {
    auto* store = FindOne<BonusBankDataManager>();
    if (!store) Engine::Log::Error("BonusBankHandler: no BonusBankDataManager in the scene; the vault is not saved");
    return store;
}

void BonusBankHandler::LoadData() {
    BonusBankDataManager* store = Store();
    const std::optional<BonusBankPlayerData> saved = store ? store->GetData() : std::nullopt;
    if (!saved) {
        // The empty record has to be in place first, since CurrentTrade returns none without it.
        // Its unset claim flag selects the free trade.
        _bonusBankPlayerData = BonusBankPlayerData{};
        FillFromTrade(*_bonusBankPlayerData);
    } else {
        _bonusBankPlayerData = *saved;
        // Both tests are needed: a vault still filling has an expired time but is not ended, so
        // time alone would restart it at each load.
        if (IsClaimTimeOver() && _bonusBankPlayerData->isFeatureEnd) {
            // The previous vault is over (claimed, or a paid one given up): the next starts.
            _bonusBankPlayerData->isFirstRewardClaime = true;
            FillFromTrade(*_bonusBankPlayerData);
        }
    }
    SaveData();
}

// Can run again after a claim or a level change. While the feature is locked it leaves
// isInitComplete_ unset, which lets OnLevelChange try again later.
void BonusBankHandler::Init() {
    if (!IsFeatureUnlocked()) {
        if (BonusBankButton* button = Button()) button->HideButton();
        return;
    }
    LoadData();
    // Clears listeners of an earlier run before new ones are added, so one event does not fill the
    // vault twice.
    DeregisterTaskHandlers();
    BonusBankPlayerData& record = *_bonusBankPlayerData;
    if (!IsBankFull()) {
        RegisterTaskHandlers();
    } else {
        const auto* time = FindOne<Foundation::TimeHandler>();
        // A full vault asks for its popup again on a new day, when its window has passed, or while
        // it is free. Otherwise the saved CanShowPopup decides, which still holds a popup whose
        // turn never came.
        if ((time && time->IsDayChanged) || IsClaimTimeOver() || IsRewardFree()) {
            record.CanShowPopup = true;
            SaveData();
        }
    }
    if (record.CanShowPopup) QueuePopupWhenFull();
    RefreshViews();
    if (BonusBankButton* button = Button()) button->ShowButton();
    isInitComplete_ = true;
    // A paid vault whose window passed while the game was closed is over now; its countdown
    // ended before the start had completed, when its end is not taken.
    if (IsBankFull() && !IsRewardFree() && IsClaimTimeOver()) EndEvent();
}

void BonusBankHandler::OnLevelChange(std::int32_t level) {
    // A completed start ends this path for good, so later level changes do not queue the unlock
    // popup again.
    if (isInitComplete_ || !bonusBankDataSO || !bonusBankDataSO->isBonusBankEnabled) return;
    if (level < bonusBankDataSO->unlockLevel) return;
    // Unlocked on the board: the vault's popup opens by itself on the map, where the game goes.
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    if (mode && mode->IsInCoreGame()) {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay(nullptr);
    }
    Init();
    // The unlock's popup; a vault already full has queued its own.
    if (isInitComplete_ && !_isPopupAddedInAutoPopupList) QueuePopup();
}

// ---- The task bus ----

void BonusBankHandler::RegisterTaskHandlers() {
    auto* engine = FindOne<Foundation::TaskEngine>();
    if (!engine || !_bonusBankPlayerData) {
        if (!engine) Engine::Log::Warning(std::string(kLog) + "no task bus; the vault does not fill");
        return;
    }
    // Remembered apart from the record, because LoadData can give the record another task before
    // the old listeners are removed.
    registeredTask_ = _bonusBankPlayerData->taskPlayerData.taskID;
    engine->RegisterAction(
        registeredTask_, this, [this](const Foundation::BaseTaskTriggerData& data) { OnFillEvent(data); },
        Engine::SignalKey{this, kFillTag});
    engine->RegisterAction(
        registeredTask_, this, [this](const Foundation::BaseTaskTriggerData& data) { OnFullEvent(data); },
        Engine::SignalKey{this, kFullTag});
    fillRegistered_ = fullRegistered_ = true;
}

// The flags allow repeated calls, and a listener already dropped by QueuePopupWhenFull is not
// removed a second time.
void BonusBankHandler::DeregisterTaskHandlers() {
    auto* engine = FindOne<Foundation::TaskEngine>();
    if (engine && fillRegistered_) engine->DeregisterAction(registeredTask_, Engine::SignalKey{this, kFillTag});
    if (engine && fullRegistered_) engine->DeregisterAction(registeredTask_, Engine::SignalKey{this, kFullTag});
    fillRegistered_ = fullRegistered_ = false;
}

// Adds an event's value to the task; reaching the task's total moves its reward quantity into the
// vault, and the step that fills the vault opens the claim window. Events of 0 or less are
// ignored.
void BonusBankHandler::OnFillEvent(const Foundation::BaseTaskTriggerData& data) {
    if (!_bonusBankPlayerData || data.value <= 0) return;
    BonusBankPlayerData& record = *_bonusBankPlayerData;
    // A full vault waits for its claim: its window opened when it filled and does not move.
    if (IsBankFull()) return;
    Foundation::TaskPlayerData& task = record.taskPlayerData;
    // With a total of 0 the comparison below would be true on every event.
    if (task.taskTotalProgress <= 0) return;
    // Summed in 64 bits and capped at the 32-bit maximum, so a large value cannot wrap to a
    // negative progress.
    const std::int64_t progress = static_cast<std::int64_t>(task.taskCurrentProgress) + data.value;
    task.taskCurrentProgress =
        static_cast<std::int32_t>(std::min<std::int64_t>(progress, std::numeric_limits<std::int32_t>::max()));
    bool stepped = false;
    // One fill step an event, whatever the excess: the rest counts towards the next.
    if (task.taskCurrentProgress >= task.taskTotalProgress) {
        // With a total of 10, progress 8 and a value of 25, the sum is 33: one step is paid and 23
        // stays. The next event of 1 makes 24, pays another step and leaves 14.
        task.taskCurrentProgress -= task.taskTotalProgress;
        record.collectedRewardCount += task.rewardPlayerData.quantity;
        stepped = true;
    }
    if (stepped && record.collectedRewardCount >= record.maxRewardCount) {
        // The last step may overshoot: 95 plus 10 in a vault of 100 is held at 100, so the button
        // does not show 105/100.
        record.collectedRewardCount = record.maxRewardCount;
        // The window must open before the views refresh, because SetButton hands EndTime to the
        // countdown.
        OpenClaimWindow();
        RefreshViews();
    }
    if (stepped) {
        if (BonusBankButton* button = Button()) button->SetProgressBar();
        ShowToast();
    }
    // Progress is saved even when no step was reached, so small events survive a restart.
    SaveData();
}

// Hears the same task as the fill listener; events that leave the vault short of full are turned
// away by the check inside.
void BonusBankHandler::OnFullEvent(const Foundation::BaseTaskTriggerData&) { QueuePopupWhenFull(); }

void BonusBankHandler::OpenClaimWindow() {
    // The free vault's window is timed too, though it never expires.
    _bonusBankPlayerData->endTime = Foundation::CustomeTimer::GetCurrentTime().AddSeconds(ClaimSeconds());
}

void BonusBankHandler::ShowToast() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    if (!mode || !mode->IsInCoreGame()) return;
    auto* toast = FindOne<TaskFeedbackToastMessage>(KestrunFramework::LookupScope::Id(_feedbackToastMessageId));
    if (!toast || !bonusBankDataSO) return;
    toast->ShowMessage(Engine::Sprites::Get(bonusBankDataSO->taskIcon), CollectedRewardCount(), MaxRewardCount());
}

// ---- The popup's turn ----

void BonusBankHandler::QueuePopupWhenFull() {
    if (!IsBankFull() || _isPopupAddedInAutoPopupList) return;
    // Saved before queueing, so if the game closes before the popup's turn, the next Init finds
    // the flag and queues it again.
    _bonusBankPlayerData->CanShowPopup = true;
    SaveData();
    QueuePopup();
    // One popup a filling is enough, so the full listener goes. The fill listener may stay, as
    // OnFillEvent ignores a full vault.
    if (auto* engine = FindOne<Foundation::TaskEngine>(); engine && fullRegistered_) {
        engine->DeregisterAction(registeredTask_, Engine::SignalKey{this, kFullTag});
        fullRegistered_ = false;
    }
}

void BonusBankHandler::QueuePopup() {
    // Made when the queue opens it, not when it is queued.
    Persistence::LatePopupEntry popup = Persistence::LatePopupEntry::Of<BonusBankPopup>(*this, "BonusBankPopup");
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup.Any() || !queue) {
        if (!popup.Any()) Engine::Log::Warning(std::string(kLog) + "no vault popup in the scene; none is queued");
        return;
    }
    // Set before the hand-over: were the queue to call back at once, setting it afterwards would
    // undo the clear in OnPopupTurn and block later popups.
    _isPopupAddedInAutoPopupList = true;
    queue->AddLateInAutoPopupList(std::move(popup), Engine::BindTo(this, &BonusBankHandler::OnPopupTurn));
}

void BonusBankHandler::OnPopupTurn() {
    _isPopupAddedInAutoPopupList = false;
    // The request is used up and saved as such; the conditions in Init can raise it again at a
    // later start.
    if (_bonusBankPlayerData) _bonusBankPlayerData->CanShowPopup = false;
    if (BonusBankPopup* popup = Popup()) popup->ShowView();
    SaveData();
}

void BonusBankHandler::ShowPopUpOnTimerEnd() {
    // A countdown ending before the start is complete, or for a vault already claimed or given up,
    // changes nothing.
    if (!isInitComplete_ || !IsBankFull() || IsFeatureEnd()) return;
    // A popup not made yet is not showing either.
    BonusBankPopup* popup = PopupIfMade();
    const bool unmade = !popup && KestrunFramework::StandInWaitingFor(typeid(BonusBankPopup));
    // An open popup needs no second turn, and neither does one already waiting in the queue.
    if ((unmade || (popup && !popup->IsActive())) && !_isPopupAddedInAutoPopupList) QueuePopup();
    EndEvent();
}

// Gives up a paid vault whose window has passed. The purchase count stays, so the next vault is of
// the same paid trade, whereas a claim moves on to the following one.
void BonusBankHandler::EndEvent() {
    // A full free vault never ends: it waits for its claim.
    if (!_bonusBankPlayerData || !IsClaimTimeOver() || IsRewardFree()) return;
    _bonusBankPlayerData->isFeatureEnd = true;
    SaveData();
}

void BonusBankHandler::HideFeatureButton() {
    if (!IsFeatureEnd()) return;
    if (BonusBankButton* button = Button()) button->HideButton();
}

void BonusBankHandler::RefreshViews() {
    // One not made yet sets its view as it shows.
    if (BonusBankPopup* popup = PopupIfMade()) popup->SetView();
    if (BonusBankButton* button = Button()) button->SetButton();
}

// ---- Claims ----

bool BonusBankHandler::ClaimReward() {
    // Takes just a full, unclaimed free vault. The changes below make the vault neither free nor
    // full, so a second tap cannot pay again.
    if (!_bonusBankPlayerData || !IsBankFull() || !IsRewardFree() || IsFeatureEnd()) return false;
    BonusBankPlayerData& record = *_bonusBankPlayerData;
    const std::string rewardId = RewardId();
    // A full vault's count is held at its size, so the size is the amount owed.
    const std::int32_t amount = record.maxRewardCount;
    // Recorded and saved with the grant, before the popup's animation.
    record.endTime = Engine::DateTime::MinValue();
    // With the expired endTime above, this makes the next LoadData start a paid vault.
    record.isFeatureEnd = true;
    record.collectedRewardCount = 0;
    record.isFirstRewardClaime = true;
    // Events arriving between the claim and the next Init must not fill the finished vault.
    DeregisterTaskHandlers();
    SaveData();
    Grant(rewardId, amount, Persistence::CurrencyEarnType::FreeEarn, false);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) {
        analytics->ResourceEvent_Source(rewardId, static_cast<float>(amount), kAnalyticsFreeItemType,
                                        kAnalyticsFreeItemId);
        analytics->KeyPairValueEvent("Bonus_Vault_Free_Claimed", Foundation::KeyValuePairs{});
    }
    return true;
}

// Pays a bought product and returns true just when it was the current full vault's. An order for
// another trade is paid without touching the record, so the vault in progress keeps its count.
bool BonusBankHandler::ClaimIAPReward(const std::string& productId) {
    if (!bonusBankDataSO || productId.empty()) return false;
    // The window is not tested: an order that completes after it has passed still claims the
    // vault, as long as the next one has not started.
    const bool ownVault = _bonusBankPlayerData && IsBankFull() && !IsRewardFree() && IAPPurchaseId() == productId;
    std::string rewardId;
    std::int32_t amount = 0;
    std::int32_t level = 0;
    if (const auto* source = FindOne<Foundation::ICoreGameLevelSource>()) level = source->CurrentCoreGameLevel();
    const auto* time = FindOne<Foundation::TimeHandler>();
    const std::int32_t dayCount = time ? time->playerDayCount.Value() : 0;
    if (ownVault) {
        BonusBankPlayerData& record = *_bonusBankPlayerData;
        rewardId = RewardId();
        amount = record.maxRewardCount;
        record.endTime = Engine::DateTime::MinValue();
        record.isFeatureEnd = true;
        record.collectedRewardCount = 0;
        const auto trades = static_cast<std::int32_t>(bonusBankDataSO->iapTradeData.size());
        // Capped at the number of trades, one past the last index. With 3 trades the count runs 0,
        // 1, 2, 3 and stays at 3, which GetIapTradeData maps to the last trade.
        record.iapPurchaseCount = std::min(record.iapPurchaseCount + 1, trades);
        DeregisterTaskHandlers();
        SaveData();
    } else {
        // The order's vault was claimed or moved on (an order the store hands over again): the
        // player still gets what the product sells.
        const IAPTradeData* trade = nullptr;
        for (const IAPTradeData& candidate : bonusBankDataSO->iapTradeData)
            if (candidate.iAPPurchaseDataSO.PackId() == productId) {
                trade = &candidate;
                break;
            }
        if (!trade) {
            Engine::Log::Error(std::string(kLog) + "the product " + productId + " is none of the vault's");
            return false;
        }
        Engine::Log::Warning(std::string(kLog) + "the product " + productId +
                             " is not the full vault's; its trade's size is paid");
        rewardId = trade->taskData.rewardData.rewardId.stringId;
        // No vault record fits this order, so the size comes from the trade for the current shop
        // type.
        amount = trade->MaxRewardCount(ShopConfigType());
    }
    Grant(rewardId, amount, Persistence::CurrencyEarnType::IapEarn, !ownVault);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) {
        analytics->KeyPairValueEvent(
            "Bonus_Vault_IAP_Successful",
            Foundation::KeyValuePairs{
                {"Day", std::to_string(dayCount)}, {"Pack_Id", productId}, {"Level_No", std::to_string(level)}});
        analytics->ResourceEvent_Source(rewardId, static_cast<float>(amount), kAnalyticsPaidItemType,
                                        kAnalyticsPaidItemId);
    }
    // False here does not mean unpaid: the other trade's reward has been granted, but there is no
    // vault to restart.
    return ownVault;
}

void BonusBankHandler::Grant(const std::string& rewardId, std::int32_t amount, Persistence::CurrencyEarnType earnType,
                             bool canUIUpdate) const {
    // An empty id or an amount of 0 or less grants nothing, and the callers are not told.
    if (rewardId.empty() || amount <= 0) return;
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return;
    store->AddRewardValue(Foundation::RewardData(rewardId, amount), canUIUpdate, earnType);
}

void BonusBankHandler::RegisterGrants() {
    if (!bonusBankDataSO) return;
    for (const IAPTradeData& trade : bonusBankDataSO->iapTradeData) {
        const std::string productId = trade.iAPPurchaseDataSO.PackId();
        // A trade without a product id could not be matched to an order.
        if (productId.empty()) continue;
        // The callback keeps its own copy of the product id, since the loop's variable is gone by
        // the time an order arrives.
        CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, [this, productId] {
            // No popup waits for this order: the vault is
            // claimed here and the next one started.
            if (ClaimIAPReward(productId) && isInitComplete_) Init();
        }));
    }
}

// ---- The developer console ----

void BonusBankHandler::SetCollectedRewardCount(std::int32_t count) {
    if (!_bonusBankPlayerData) return;
    BonusBankPlayerData& record = *_bonusBankPlayerData;
    // The window opens just on the change to full; setting a full vault to full again must not
    // push its end back.
    const bool wasFull = IsBankFull();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // In a vault of 100, 250 becomes 100 and -5 becomes 0.
    record.collectedRewardCount = std::clamp(count, 0, std::max(0, record.maxRewardCount));
    if (!wasFull && IsBankFull()) {
        OpenClaimWindow();
        RefreshViews();
    }
    if (BonusBankButton* button = Button()) button->SetProgressBar();
    SaveData();
}

// Without a store the record lives on in memory, so the vault works until the game closes.
void BonusBankHandler::SaveData() {
    if (!_bonusBankPlayerData) return;
    if (BonusBankDataManager* store = Store()) store->SetData(*_bonusBankPlayerData);
}

}  // namespace Orvyn::Feature::BonusBank
