/*
 * Runs a clock that ticks once a second while the board is open, and keeps the counters of the
 * current level beside it in the shared player record. Two fan-out steps drive the clock: play
 * start starts the coroutine, play exit stops it and saves. The other operations change the record
 * through Data() or SdkData() and then call SaveData(), while the clock itself changes memory only
 * and relies on those saves. Lifetime purchase and advert counts belong to a separate component,
 * looked up on each call and possibly absent.
 */
#include "analytics/data/level_analytics_data.h"

#include <exception>
#include <string>

#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/snapshot_window_data.h"
#include "contracts/fan_out/fan_out.h"

namespace Orvyn::Analytics {

void LevelAnalyticsData::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAnalyticsDataHandlerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAnalyticsDataHandlerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

// ---- Level timer ----

void LevelAnalyticsData::OnCoreGamePlayStart() {
    UpdateEmptyCellTracking();
    if (auto* window = Require<SnapshotWindowData>()) window->RefreshSourceItemsOnBoardNsecData();
    // The game manager alternates start and exit; a repeated start must not run two clocks.
    if (_levelTimer) StopCoroutine(_levelTimer);
    // The handle doubles as the running flag: pause, quit and exit all test it, so it has to be
    // cleared when the clock stops.
    _levelTimer = StartCoroutine(LevelTimer());
}

void LevelAnalyticsData::UpdateEmptyCellTracking() {
    if (auto* tables = Require<CurrencyTrackingTables>()) tables->UpdateEmptyCellTracking();
}

Engine::Routine LevelAnalyticsData::LevelTimer() {
    while (true) {
        // The wait comes before the count, so only full seconds are added: a board open for 2.6
        // seconds adds 2, and the next entry starts a fresh wait.
        co_await Engine::WaitForSeconds(1.0);
        // Counted in memory only: the whole record would be rebuilt and written every second.
        // The count goes to the disk with the record's next save, or at pause and quit.
        SdkData().levelCompleteTime += 1;
    }
}

void LevelAnalyticsData::OnApplicationPause(bool paused) {
    if (paused && _levelTimer) SaveData();
}

void LevelAnalyticsData::OnApplicationQuit() {
    if (_levelTimer) SaveData();
}

void LevelAnalyticsData::OnCoreGamePlayExit() {
    if (_levelTimer) {
        StopCoroutine(_levelTimer);
        _levelTimer = {};
    }
    SaveData();
}

std::int32_t LevelAnalyticsData::SaveLevelTime() {
    SaveData();
    return SdkData().levelCompleteTime;
}

// ---- Level completion ----

std::int32_t LevelAnalyticsData::LevelScore() const {
    // The score is the custom row's Spend text read as a number: "120" gives 120. A missing row, a
    // text that starts with no number, or one too large for an int gives 0.
    const auto& table = SdkData().levelCurrencyTracking;
    const auto custom = table.find(kCustom);
    if (custom == table.end()) return 0;
    try {
        return std::stoi(custom->second.Spend);
    } catch (const std::exception&) {
        return 0;
    }
}

// Read the finished level's time before calling this. A running clock is not stopped, it goes on
// counting from 0.
void LevelAnalyticsData::ResetLevelWiseData() {
    ResetLevelWiseRewardAdCount();
    ResetLevelWiseBubbleItemData();
    ResetLevelWiseDataForCoreGame();
    ResetLevelTime();
    if (auto* tables = Require<CurrencyTrackingTables>()) {
        tables->ResetLevelCurrencyTracking();
        tables->ResetOrderCurrencyTracking();
    }
    Data().ResetLevelCurrencyData();
    SaveData();
}

void LevelAnalyticsData::ResetLevelWiseRewardAdCount() {
    Data().levelWiseRewardedAdCount = 0;
    SaveData();
}

void LevelAnalyticsData::ResetLevelWiseBubbleItemData() {
    Data().levelWiseBubbleItemData = LevelWiseBubbleItemData{};
    SaveData();
}

void LevelAnalyticsData::ResetLevelWiseDataForCoreGame() {
    TessaraSDKPlayerData& sdk = SdkData();
    // A running minimum starts at the balance in hand: with 250 gems it starts at 250, while a
    // start at 0 could never be undercut by later balances of 0 or more.
    sdk.lowestGemCountByLevel = CurrentBalance(kGem);
    sdk.starEarnCountByLevel = 0;
    sdk.autoOpenPopupCount = 0;
    sdk.manualOpenPopupCount = 0;
    SaveData();
}

void LevelAnalyticsData::ResetLevelTime() {
    SdkData().levelCompleteTime = 0;
    SaveData();
}

void LevelAnalyticsData::OnLevelComplete() {
    SdkData().noOfLevelCompletedInSession += 1;
    SaveData();
}

// ---- Paying user and lifetime counts ----

std::int32_t LevelAnalyticsData::GetTotalIAPCount() const {
    const auto* lifetime = FindOne<IVersionLevelRewardAnalytics>();
    return lifetime ? lifetime->GetTotalIAPCount() : 0;
}

std::int32_t LevelAnalyticsData::GetTotalRewardedAdCount() const {
    const auto* lifetime = FindOne<IVersionLevelRewardAnalytics>();
    return lifetime ? lifetime->GetTotalRewardedAdCount() : 0;
}

void LevelAnalyticsData::IncreaseIAPPurchaseCount() {
    if (auto* lifetime = FindOne<IVersionLevelRewardAnalytics>()) lifetime->IncreaseIAPPurchaseCount();
    SaveData();
}

void LevelAnalyticsData::IncreaseRewardedAdCount() {
    if (auto* lifetime = FindOne<IVersionLevelRewardAnalytics>()) lifetime->IncreaseRewardedAdCount();
    // Counted even when the lifetime component is absent.
    Data().levelWiseRewardedAdCount += 1;
    SaveData();
}

std::int32_t LevelAnalyticsData::LevelWiseRewardedAdCount() const { return Data().levelWiseRewardedAdCount; }

LevelBubbleCounts LevelAnalyticsData::LevelBubbleCounters() const {
    const LevelWiseBubbleItemData& bubbles = Data().levelWiseBubbleItemData;
    // Matched to the result's fields by position, so the order matters.
    return {bubbles.bubbleItemSpawnWithAd, bubbles.bubbleItemClaimWithAd, bubbles.bubbleItemSpawnWithGem,
            bubbles.bubbleItemClaimWithGem};
}

}  // namespace Orvyn::Analytics
