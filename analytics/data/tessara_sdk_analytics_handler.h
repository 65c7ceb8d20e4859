#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "services/sdk_bridge/sdk_event.h"
#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::TessaraSdk::Track {
class SharedTracker;
}

namespace Orvyn::Analytics {

class AnalyticsRecord;
class CurrencyTrackingTables;
class LiveEventWindowData;
class SnapshotWindowData;
struct HotPlateSharedTrackingData;
struct TessaraSDKPlayerData;

// Feeds the in-house SDK's trackers: decides which game value goes into which tracker
// parameter and when, answers the N-second tracker's request with the snapshot slots
// s23 to s39, sends the "order_complete", "hot_plates" and "gameNSec" shared records, starts
// the SDK when it is created and relays the application's pause and resume to it.
// Everything that must outlive a run is in the analytics record the data handler owns; the
// handler itself keeps only the two puzzle-time counters. Collaborators are looked up on
// each use, never cached.
class TessaraSdkAnalyticsHandler final : public KestrunFramework::CustomBehaviour,
                                         public Foundation::ITessaraSdkAnalyticsHandler {
public:
    using OrderCompleteTrackingType = Foundation::OrderCompleteTrackingType;

    static constexpr const char* kPuzzleType = "main_puzzle";
    static constexpr const char* kFeaturesParent = "game_features";
    static constexpr const char* kOrderCompleteName = "order_complete";
    static constexpr const char* kHotPlatesName = "hot_plates";
    static constexpr const char* kGameNSecName = "gameNSec";
    // The names of the live events, in the order the running-event list is built.
    static const std::vector<std::string>& RunningEventOrder();

    // ---- Foundation::ITessaraSdkAnalyticsHandler ----
    void OnLevelStart(int levelNo) override;
    void OnLevelComplete(int levelNo, int timeToClearLevel, int score) override;
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override;
    void OnOutOfEnergy() override;
    void OnEnterInCoreGame() override;
    void OnPuzzleScreenView() override;
    void OnHomeScreenView() override;
    void OnStoreScreenView() override;
    void OnEarnAction() override;
    void OnSessionStart() override;
    void AddRunningEventName(const std::string& eventName) override;
    void OnOrderCompleted(const CoreGame::OrderData* orderData, OrderCompleteTrackingType orderType) override;

    void OnPauseGame();
    void OnResumeGame();
    void OnHotPlateSharedTracking(const HotPlateSharedTrackingData* trackingData);
    void OnSessionNSecTrackingDataNeeded();
    void RefreshContentInfraTracking(bool updateVariant);
    // The events whose features report them running right now, in RunningEventOrder.
    std::vector<std::string> GetRunningEventNames() const;

    void SetExtraParameter(std::string_view key, std::int32_t value);
    void SetExtraParameter(std::string_view key, double value);
    void SetExtraParameter(std::string_view key, std::string_view value);
    void SetExtraParameter(std::string_view key, const TessaraSdk::Track::CurrencyList& value);
    void SetExtraParameter(std::string_view key, const char* value) { SetExtraParameter(key, std::string_view(value)); }
    void SetExtraParameter(std::string_view key, const std::string& value) {
        SetExtraParameter(key, std::string_view(value));
    }

    // "{id}_1_{tier}_{generatorTier}" for the order's item at the index, or "Default_1_0_{g}"
    // for an id without a reward mapping; empty beyond the list or for a missing id.
    std::string GetOrderItemTrackingData(const CoreGame::OrderData& order, std::size_t index) const;
    // The highest level of a board item of a generator chain that produces the item; 0 when
    // none is on the board or the catalogue is missing.
    std::int32_t GetGeneratorTierForOrderItem(const std::string& itemId) const;

    // What the routine has counted, in whole seconds.
    std::int32_t PuzzleSecondsBySession() const { return static_cast<std::int32_t>(_totalTimeSpentOnPuzzleScreenBySesstion); }
    std::int32_t PuzzleSecondsByNSec() const { return static_cast<std::int32_t>(_totalTimeSpentOnPuzzleScreenByNSec); }

    void Awake() override;
    // Every serve of a level order sends its "order_complete" record.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine PuzzleTimeRoutine();
    void SendSessionParameters();
    void SendPuzzleParameters();
    void SetNSecSnapshotSlots(TessaraSDKPlayerData& sdk);
    void SetEventSlots();
    void SendGameNSecSharedTracking();
    std::string RemainingOrdersText() const;

    // The analytics record's keeper and the parts whose texts the trackers send.
    AnalyticsRecord* Record() const;
    CurrencyTrackingTables* Tables() const;
    SnapshotWindowData* Window() const;
    LiveEventWindowData* LiveEvents() const;
    TessaraSDKPlayerData* SdkData() const;
    void SaveData() const;
    std::int32_t GemBalance() const;
    std::int32_t RewardValue(const std::string& id) const;
    bool IsInCoreGame() const;
    std::int32_t CurrentCoreGameLevel() const;

    float _totalTimeSpentOnPuzzleScreenBySesstion = 0.0f;
    float _totalTimeSpentOnPuzzleScreenByNSec = 0.0f;

    TessaraSdk::SdkEvent<>::Token _newSessionToken = 0;
    TessaraSdk::SdkEvent<>::Token _nSecDataToken = 0;
    bool _subscribed = false;
};

// Toward zero, held within the 32-bit range the trackers take (NaN gives 0).
std::int32_t TruncateToInt32(double value);

// Whole minutes left until `end`, rounded down from the minutes as a 32-bit float and never
// below 0: the form every event slot sends its time left in.
std::int32_t MinutesLeftUntil(const Engine::DateTime& now, const Engine::DateTime& end);

// A shared record's filled fields as one JSON debug line.
void LogSharedRecord(const TessaraSdk::Track::SharedTracker& record);

}  // namespace Orvyn::Analytics
