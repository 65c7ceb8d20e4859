#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/data/ad_pass_data_nsec_event.h"
#include "analytics/data/dog_rescue_data_nsec_event.h"
#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "analytics/data/slot_machine_data_nsec_event.h"
#include "analytics/data/tile_breaker_data_nsec_event.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "services/sdk_bridge/track/currency_info.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Analytics {

using ButtonName = UI::ButtonName;
using CurrencyInfo = TessaraSdk::Track::CurrencyInfo;
// Currency id to amount.
using CurrencyQuantities = std::map<std::string, std::int32_t>;
using CurrencyTrackingTable = std::map<std::string, CurrencyInfo>;
using ButtonClickCounts = std::map<ButtonName, std::int32_t>;

// The bubble counters of the current core level.
struct LevelWiseBubbleItemData {
    std::int32_t bubbleItemSpawnWithAd = 0;
    std::int32_t bubbleItemSpawnWithGem = 0;
    std::int32_t bubbleItemClaimWithAd = 0;
    std::int32_t bubbleItemClaimWithGem = 0;
};
MZ_JSON_RECORD(LevelWiseBubbleItemData, bubbleItemSpawnWithAd, bubbleItemSpawnWithGem, bubbleItemClaimWithAd,
               bubbleItemClaimWithGem)

// The bubble counters of one item tier in the snapshot window.
struct CoreGameBubbleItemData {
    std::int32_t itemTier = 0;
    std::int32_t itemSpawnWithAd = 0;
    std::int32_t itemSpawnWithGem = 0;
    std::int32_t itemClaimWithAd = 0;
    std::int32_t itemClaimWithGem = 0;
};
MZ_JSON_RECORD(CoreGameBubbleItemData, itemTier, itemSpawnWithAd, itemSpawnWithGem, itemClaimWithAd, itemClaimWithGem)

// The running state of the in-house SDK's trackers. The plain constructor (which also fills
// keys missing from a stored text) leaves the lowest-gem fields at 0, meaning not yet set, and
// the creation times at the minimum; CoreGameAnalyticsData::CreateDefault sets them.
struct TessaraSDKPlayerData {
    static constexpr std::int32_t BubbleTierCount = 12;

    std::int32_t levelCompleteTime = 0;
    std::int32_t starEarnCountByLevel = 0;
    std::int32_t lowestGemCountByLevel = 0;
    std::int32_t autoOpenPopupCount = 0;
    std::int32_t manualOpenPopupCount = 0;
    Engine::DateTime lastCoreGameEntryTime = Engine::DateTime::MinValue();
    CurrencyTrackingTable levelCurrencyTracking;
    CurrencyTrackingTable orderCurrencyTracking;
    CurrencyTrackingTable iapCurrencyTracking;
    CurrencyTrackingTable sessionCurrencyTracking;
    CurrencyTrackingTable nSecCurrencyTracking;
    ButtonClickCounts buttonClickTracking;
    std::vector<IapDataNsecEvent> iapDataNsecEventList;
    std::vector<AdViewDataNsecEvent> adViewDataNsecEventList;
    Engine::DateTime lastIapPurchaseTime = Engine::DateTime::MinValue();  // the minimum: never
    Engine::DateTime sessionEndTime = Engine::DateTime::MinValue();
    std::int32_t lowestGemCountBySession = 0;
    std::int32_t noOfLevelCompletedInSession = 0;
    std::int32_t noOfEarnActionsInSession = 0;
    std::vector<std::string> runningEventListBySession;
    std::vector<std::string> runningEventListByNSec;
    std::vector<CoreGameBubbleItemData> nSecBubbleItemDataList;
    std::int32_t lowestGemCountNsec = 0;
    std::string sourceItemsOnBoardNsecData;
    std::optional<PoolPartyDataNsecEvent> poolPartyDataNsecEvent;
    DiceRollDataNsecEvent diceRollDataNsecEvent;
    WaveRushDataNsecEvent waveRushDataNsecEvent;
    MSBDataNsecEvent msbDataNsecEvent;
    MineBoardDataNsecEvent mineBoardDataNsecEvent;
    SeasonPassDataNsecEvent seasonPassDataNsecEvent;
    DogRescueDataNsecEvent dogRescueDataNsecEvent;
    SlotMachineDataNsecEvent slotMachineDataNsecEvent;
    TileBreakerDataNsecEvent tileBreakerDataNsecEvent;
    AdPassDataNsecEvent adPassDataNsecEvent;
    std::string contentInfraTrackingS36;
    std::int32_t contentShownVariant = -1;  // -1: not yet known

    // Once per session, in the order first reported.
    void AddRunningEventBySession(const std::string& eventName);
    // The names joined by "_".
    std::string GetRunningEventNamesBySession() const;
    std::string GetRunningEventNamesByNSec() const;

    // The tier's entry, appended zeroed when absent (not saved here).
    CoreGameBubbleItemData& GetBubbleItemData(std::int32_t itemTier);
    // Tiers 1 to 12, "spawn_claim" pairs joined by "&"; reading creates the missing tiers.
    std::string GetBubbleItemAdData();
    std::string GetBubbleItemGemData();
    // The eight buttons' clicks in enumeration order, joined by "_".
    std::string GetButtonClickCount() const;
};
MZ_JSON_RECORD(TessaraSDKPlayerData, levelCompleteTime, starEarnCountByLevel, lowestGemCountByLevel, autoOpenPopupCount,
               manualOpenPopupCount, lastCoreGameEntryTime, levelCurrencyTracking, orderCurrencyTracking,
               iapCurrencyTracking, sessionCurrencyTracking, nSecCurrencyTracking, buttonClickTracking,
               iapDataNsecEventList, adViewDataNsecEventList, lastIapPurchaseTime, sessionEndTime,
               lowestGemCountBySession, noOfLevelCompletedInSession, noOfEarnActionsInSession,
               runningEventListBySession, runningEventListByNSec, nSecBubbleItemDataList, lowestGemCountNsec,
               sourceItemsOnBoardNsecData, poolPartyDataNsecEvent, diceRollDataNsecEvent, waveRushDataNsecEvent,
               msbDataNsecEvent, mineBoardDataNsecEvent, seasonPassDataNsecEvent, dogRescueDataNsecEvent,
               slotMachineDataNsecEvent, tileBreakerDataNsecEvent, adPassDataNsecEvent, contentInfraTrackingS36,
               contentShownVariant)

// What analytics remembers across restarts about the merge board: spend per day, session,
// level and energy resource event, the level's advert and bubble counters and the SDK
// trackers' running state. Device-local, saved whole after every change
// (CoreGameAnalyticsDataManager). Its parts are values, so a part that a stored text lacks or
// gives as null keeps its empty default and is never missing.
struct CoreGameAnalyticsData {
    CurrencyQuantities dayCurrencyData;
    CurrencyQuantities sessionCurrencyData;
    CurrencyQuantities levelCurrencyData;
    CurrencyQuantities resourceEventCurrencyData;  // only "Energy" is written
    std::int32_t levelWiseRewardedAdCount = 0;
    LevelWiseBubbleItemData levelWiseBubbleItemData;
    TessaraSDKPlayerData tessaraSDKPlayerData;

    // A fresh record: the three lowest-gem fields at the gem balance, the entry and session
    // end times at `now`.
    static CoreGameAnalyticsData CreateDefault(std::int32_t gems, Engine::DateTime now);
    // Every top-level part exists by construction; kept so that writers can state the intent
    // before a save, as the record's other users do.
    void EnsureData() {}

    std::int32_t GetDayCurrencyQuantity(const std::string& currencyId) const;
    std::int32_t GetSessionCurrencyQuantity(const std::string& currencyId) const;
    std::int32_t GetLevelCurrencyQuantity(const std::string& currencyId) const;
    std::int32_t GetResourceEventCurrencyQuantity(const std::string& currencyId) const;
    void AddDayCurrency(const std::string& currencyId, std::int32_t quantity);
    void AddSessionCurrency(const std::string& currencyId, std::int32_t quantity);
    void AddLevelCurrency(const std::string& currencyId, std::int32_t quantity);
    void AddResourceEventCurrency(const std::string& currencyId, std::int32_t quantity);
    void ResetDayCurrencyData() { dayCurrencyData.clear(); }
    void ResetSessionCurrencyData() { sessionCurrencyData.clear(); }
    void ResetLevelCurrencyData() { levelCurrencyData.clear(); }
    void ResetResourceEventCurrencyData() { resourceEventCurrencyData.clear(); }

    // 0 for an empty id or an id not in the map.
    static std::int32_t GetCurrencyQuantity(const CurrencyQuantities& data, const std::string& currencyId);
    // Nothing for an empty id; a negative quantity lowers the amount.
    static void AddCurrency(CurrencyQuantities& data, const std::string& currencyId, std::int32_t quantity);
};
MZ_JSON_RECORD(CoreGameAnalyticsData, dayCurrencyData, sessionCurrencyData, levelCurrencyData,
               resourceEventCurrencyData, levelWiseRewardedAdCount, levelWiseBubbleItemData, tessaraSDKPlayerData)

}  // namespace Orvyn::Analytics

// The clicks by button, keyed by the button's name ("Gem"); the button's number reads too, a
// key that is neither fails the read.
template <>
struct Engine::FullJsonAdapter<Orvyn::Analytics::ButtonClickCounts> {
    static Engine::JsonDetail::Json Write(const Orvyn::Analytics::ButtonClickCounts& counts);
    static bool Read(const Engine::JsonDetail::Json& json, Orvyn::Analytics::ButtonClickCounts& counts);
};
