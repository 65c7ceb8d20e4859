/*
 * Feeds the device's analytics record from currency changes, board time, level completion and
 * button clicks, and writes it back through CoreGameAnalyticsDataManager. LoadData must come
 * first, since it replaces the whole record; Init then hooks the currency and merge listeners to
 * it. The listeners get an old and a new balance and turn the difference into spend counters or
 * earn actions. The level timer runs beside them between OnCoreGamePlayStart and
 * OnCoreGamePlayExit, and the reset methods clear what belongs to one level.
 */
#include "analytics/data/analytics_data_handler.h"

#include "analytics/data/core_game_analytics_data_manager.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

namespace {

// Listeners hold a handle, not the handler: a scene torn down before the reward store must
// not leave the store calling into freed memory.
template <class Method>
auto Listener(AnalyticsDataHandler* handler, Method method) {
    return Engine::BindTo(handler, [handler, method](std::int32_t oldValue, std::int32_t newValue) {
        (handler->*method)(oldValue, newValue);
    });
}

}  // namespace

TessaraSDKPlayerData& AnalyticsDataHandler::SdkData() { return coreGameAnalyticsData.tessaraSDKPlayerData; }
const TessaraSDKPlayerData& AnalyticsDataHandler::SdkData() const { return coreGameAnalyticsData.tessaraSDKPlayerData; }

// With no reward manager the balance reads 0, the same value LowerLowestGems takes as not yet set.
std::int32_t AnalyticsDataHandler::CurrentBalance(const std::string& currencyId) const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards ? rewards->GetRewardValue(currencyId) : 0;
}

bool AnalyticsDataHandler::IsCurrencyOrEnergy(const std::string& id) const {
    const auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards && rewards->IsItCurrencyOrEnergy(id);
}

// ---- Start ----

void AnalyticsDataHandler::LoadData() {
    coreGameAnalyticsData = CoreGameAnalyticsDataManager::LoadData(CurrentBalance(kGem));
    TessaraSDKPlayerData& sdk = SdkData();
    // Only an empty table is filled, so counts carried over from an earlier run are kept.
    if (sdk.levelCurrencyTracking.empty()) InitializeLevelCurrencyTracking();
    if (sdk.orderCurrencyTracking.empty()) InitializeOrderCurrencyTracking();
    if (sdk.sessionCurrencyTracking.empty()) InitializeSessionCurrencyTracking();
    if (sdk.iapCurrencyTracking.empty()) InitializeIAPCurrencyTracking();
    if (sdk.nSecCurrencyTracking.empty()) InitializeNSecCurrencyTracking();
    EnsureDiceRollDataNsecEvent();
    EnsureWaveRushDataNsecEvent();
    EnsureSeasonPassDataNsecEvent();
    EnsureDogRescueDataNsecEvent();
    EnsureSlotMachineDataNsecEvent();
    EnsureTileBreakerDataNsecEvent();
    EnsureAdPassDataNsecEvent();
}

void AnalyticsDataHandler::Init() {
    // A second start must not count every change twice.
    if (_listenersRegistered) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* tasks = FindOne<Foundation::TaskEngine>();
    if (!rewards) Engine::Log::Error("AnalyticsDataHandler: no reward data manager; currency changes are not counted");
    if (!tasks) Engine::Log::Error("AnalyticsDataHandler: no task engine; merges are not counted");
    // Both services or nothing: the flag stays false here, so a later Init can try again, and no
    // half-registered set is left to be registered twice.
    if (!rewards || !tasks) return;
    const Engine::SignalKey key{this, 0};
    rewards->RegisterOnRewardItemChange(kEnergy, Listener(this, &AnalyticsDataHandler::AddEnergyData), key);
    rewards->RegisterOnRewardItemChange(kCoin, Listener(this, &AnalyticsDataHandler::AddCoinsData), key);
    rewards->RegisterOnRewardItemChange(kGem, Listener(this, &AnalyticsDataHandler::AddGemsData), key);
    rewards->RegisterOnRewardItemChange(kLeaf, Listener(this, &AnalyticsDataHandler::AddLeafData), key);
    tasks->RegisterAction(
        Foundation::TaskID::Merge,
        Engine::BindTo(this, [this](const Foundation::BaseTaskTriggerData& data) { OnMergeItem(data); }),
        key);
    _listenersRegistered = true;
}

void AnalyticsDataHandler::SaveData() { CoreGameAnalyticsDataManager::SaveData(coreGameAnalyticsData); }

// ---- Value-change listeners ----

void AnalyticsDataHandler::AddEnergyData(std::int32_t oldValue, std::int32_t newValue) {
    // Energy gains and unchanged balances leave early, without a save. A fall from 50 to 38 adds
    // 12 to each of the four counters below.
    if (newValue >= oldValue) return;
    const std::int32_t spent = oldValue - newValue;
    coreGameAnalyticsData.AddDayCurrency(kEnergy, spent);
    coreGameAnalyticsData.AddSessionCurrency(kEnergy, spent);
    coreGameAnalyticsData.AddLevelCurrency(kEnergy, spent);
    // Of the four currency listeners here, only the energy one feeds the resource event counter.
    coreGameAnalyticsData.AddResourceEventCurrency(kEnergy, spent);
    SaveData();
}

void AnalyticsDataHandler::CountEarnAction(const char* currency) {
    Engine::Log::Info(std::string("<color=red> TessaraSDK Earn Action of ") + currency + "</color>");
    // One change is one action whatever its size, and the count is raised even when no SDK handler
    // is found. Saving is left to the caller.
    SdkData().noOfEarnActionsInSession += 1;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnEarnAction();
}

// A fall from 100 to 70 adds 30 to the day, session and level spend; a rise from 70 to 100 counts
// as one earn action and its size is not kept here.
void AnalyticsDataHandler::AddCoinsData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        const std::int32_t spent = oldValue - newValue;
        coreGameAnalyticsData.AddDayCurrency(kCoin, spent);
        coreGameAnalyticsData.AddSessionCurrency(kCoin, spent);
        coreGameAnalyticsData.AddLevelCurrency(kCoin, spent);
    } else if (newValue > oldValue) {
        CountEarnAction(kCoin);
    }
    SaveData();
}

// With 50, 20 and 0 stored, a new balance of 30 leaves 30, 20 and 30. Each minimum is judged
// alone, as ResetLevelWiseDataForCoreGame restarts the level one without the other two.
void AnalyticsDataHandler::LowerLowestGems(std::int32_t newGems) {
    TessaraSDKPlayerData& sdk = SdkData();
    // 0 means not yet set, so a stored 0 always gives way.
    for (std::int32_t* lowest : {&sdk.lowestGemCountByLevel, &sdk.lowestGemCountBySession, &sdk.lowestGemCountNsec})
        if (*lowest == 0 || *lowest > newGems) *lowest = newGems;
}

void AnalyticsDataHandler::AddGemsData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        LowerLowestGems(newValue);
        const std::int32_t spent = oldValue - newValue;
        coreGameAnalyticsData.AddDayCurrency(kGem, spent);
        coreGameAnalyticsData.AddSessionCurrency(kGem, spent);
        coreGameAnalyticsData.AddLevelCurrency(kGem, spent);
    } else if (newValue > oldValue) {
        CountEarnAction(kGem);
    }
    SaveData();
}

void AnalyticsDataHandler::AddLeafData(std::int32_t oldValue, std::int32_t newValue) {
    if (newValue < oldValue) {
        const std::int32_t spent = oldValue - newValue;
        coreGameAnalyticsData.AddDayCurrency(kLeaf, spent);
        coreGameAnalyticsData.AddSessionCurrency(kLeaf, spent);
        coreGameAnalyticsData.AddLevelCurrency(kLeaf, spent);
    } else if (newValue > oldValue) {
        // Leaves gained are summed by amount, not by action: a rise from 10 to 14 adds 4.
        SdkData().starEarnCountByLevel += newValue - oldValue;
    }
    SaveData();
}

// ---- Level timer ----

void AnalyticsDataHandler::OnCoreGamePlayStart() {
    UpdateEmptyCellTracking();
    RefreshSourceItemsOnBoardNsecData();
    // The game manager alternates start and exit; a repeated start must not run two clocks.
    if (_levelTimer) StopCoroutine(_levelTimer);
    _levelTimer = StartCoroutine(LevelTimer());
}

Engine::Routine AnalyticsDataHandler::LevelTimer() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0);
        std::int32_t& seconds = SdkData().levelCompleteTime;
        seconds += 1;
        // The count is not zeroed after a save, so ticks 1 to 9 of a level do not save, and from
        // 10 on each one does.
        if (seconds >= _saveLevelTimeThreshold) SaveLevelTime();
    }
}

void AnalyticsDataHandler::OnCoreGamePlayExit() {
    if (_levelTimer) {
        StopCoroutine(_levelTimer);
        // An empty handle makes IsLevelTimerRunning report false and lets a second exit skip the
        // stop.
        _levelTimer = {};
    }
    // Seconds not yet written by a tick, such as those of a visit that ended at 7, reach the store
    // here.
    SaveData();
}

std::int32_t AnalyticsDataHandler::SaveLevelTime() {
    SaveData();
    return SdkData().levelCompleteTime;
}

// ---- Level completion ----

std::int32_t AnalyticsDataHandler::LevelScore() const {
    const auto& table = SdkData().levelCurrencyTracking;
    const auto custom = table.find(kCustom);
    if (custom == table.end()) return 0;
    // Spend is text. std::stoi throws when it holds no leading number or one too big for an int,
    // and both cases score 0; trailing characters are ignored, so 12.5 reads as 12.
    try {
        return std::stoi(custom->second.Spend);
    } catch (const std::exception&) {
        return 0;
    }
}

void AnalyticsDataHandler::ResetLevelWiseData() {
    ResetLevelWiseRewardAdCount();
    ResetLevelWiseBubbleItemData();
    ResetLevelWiseDataForCoreGame();
    ResetLevelTime();
    ResetLevelCurrencyTracking();
    ResetOrderCurrencyTracking();
    coreGameAnalyticsData.ResetLevelCurrencyData();
    SaveData();
}

void AnalyticsDataHandler::ResetLevelWiseRewardAdCount() {
    coreGameAnalyticsData.levelWiseRewardedAdCount = 0;
    SaveData();
}

void AnalyticsDataHandler::ResetLevelWiseBubbleItemData() {
    coreGameAnalyticsData.levelWiseBubbleItemData = LevelWiseBubbleItemData{};
    SaveData();
}

void AnalyticsDataHandler::ResetLevelWiseDataForCoreGame() {
    TessaraSDKPlayerData& sdk = SdkData();
    // The level's minimum starts from the gems in hand, so a level without gem spending keeps its
    // starting balance here instead of an old minimum.
    sdk.lowestGemCountByLevel = CurrentBalance(kGem);
    sdk.starEarnCountByLevel = 0;
    sdk.autoOpenPopupCount = 0;
    sdk.manualOpenPopupCount = 0;
    SaveData();
}

void AnalyticsDataHandler::ResetLevelTime() {
    SdkData().levelCompleteTime = 0;
    SaveData();
}

void AnalyticsDataHandler::OnLevelComplete() {
    // Raises the session's count only; the level's own figures stay until ResetLevelWiseData is
    // called.
    SdkData().noOfLevelCompletedInSession += 1;
    SaveData();
}

// ---- Paying user and lifetime counts ----

std::int32_t AnalyticsDataHandler::GetTotalIAPCount() const {
    // Lifetime counts live in another service, and 0 is given when it is not there.
    const auto* lifetime = FindOne<IVersionLevelRewardAnalytics>();
    return lifetime ? lifetime->GetTotalIAPCount() : 0;
}

std::int32_t AnalyticsDataHandler::GetTotalRewardedAdCount() const {
    const auto* lifetime = FindOne<IVersionLevelRewardAnalytics>();
    return lifetime ? lifetime->GetTotalRewardedAdCount() : 0;
}

void AnalyticsDataHandler::IncreaseIAPPurchaseCount() {
    if (auto* lifetime = FindOne<IVersionLevelRewardAnalytics>()) lifetime->IncreaseIAPPurchaseCount();
    SaveData();
}

void AnalyticsDataHandler::IncreaseRewardedAdCount() {
    if (auto* lifetime = FindOne<IVersionLevelRewardAnalytics>()) lifetime->IncreaseRewardedAdCount();
    // The level's own advert count rises even when the lifetime service is missing.
    coreGameAnalyticsData.levelWiseRewardedAdCount += 1;
    SaveData();
}

std::int32_t AnalyticsDataHandler::LevelWiseRewardedAdCount() const { return coreGameAnalyticsData.levelWiseRewardedAdCount; }

LevelBubbleCounts AnalyticsDataHandler::LevelBubbleCounters() const {
    const LevelWiseBubbleItemData& bubbles = coreGameAnalyticsData.levelWiseBubbleItemData;
    // Filled by position, so this order has to match the members of LevelBubbleCounts.
    return {bubbles.bubbleItemSpawnWithAd, bubbles.bubbleItemClaimWithAd, bubbles.bubbleItemSpawnWithGem,
            bubbles.bubbleItemClaimWithGem};
}

// ---- Board buttons ----

void AnalyticsDataHandler::OnButtonClick(UI::ButtonName buttonName) {
    const auto* playMode = FindOne<UI::IGameManagerPlayMode>();
    // Clicks outside the core game, or with no play mode to ask, are dropped without a save.
    if (!playMode || !playMode->IsInCoreGame()) return;
    SdkData().buttonClickTracking[buttonName] += 1;
    SaveData();
}

}  // namespace Orvyn::Analytics
