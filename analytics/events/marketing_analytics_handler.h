#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/analytics_handler_base.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "purchases/adverts/i_rewarded_video_milestones.h"

namespace Orvyn::Analytics {

// One milestone: a level, an advert count or a day, with its attribution event token.
struct MarketingAnalyticsData {
    std::int32_t number = 0;
    std::string attributionEventToken;
};
MZ_JSON_RECORD(MarketingAnalyticsData, number, attributionEventToken)

// Which milestones count (content, "assets/data/analytics/marketing_milestones.json").
class MarketingAnalyticsDataSO : public Engine::DataAsset {
public:
    std::vector<MarketingAnalyticsData> levelData;
    std::vector<MarketingAnalyticsData> rewardedVideoWatchedData;
    std::vector<MarketingAnalyticsData> retainedData;
    // Tab-separated "LevelClear_<level>\t<token>" lines, the editor's source of levelData.
    std::string data;

    bool CanContainLevelData(std::int32_t level) const;
    bool CanRewardVideoWatchedDataContainData(std::int32_t count) const;
    bool CanRetainedDataContainData(std::int32_t day) const;
    std::string GetAttributionEventTokenForLevelComplete(std::int32_t level) const;
    std::string GetAttributionEventTokenForRewardVideoWatched(std::int32_t count) const;
    std::string GetAttributionEventTokenForRetained(std::int32_t day) const;
    // Appends the rows of `data`; false (logged) at a line whose level is not a number.
    bool FillLevelData();

    MZ_JSON_RECORD_INTRUSIVE(MarketingAnalyticsDataSO, levelData, rewardedVideoWatchedData, retainedData, data)
};

struct MarketingAnalyticsPlayerData {
    bool isItOldUser = false;
    std::int32_t noOfVideoWatched = 0;
    std::int32_t lastDay = 0;
    Engine::DateTime gameStartTime;
};
MZ_JSON_RECORD(MarketingAnalyticsPlayerData, isItOldUser, noOfVideoWatched, lastDay, gameStartTime)

// Install-attribution milestones of new players: chosen levels cleared, adverts watched and
// days come back. Each goes out as a parameterless event, a social event and an attribution
// event. Players whose recorded build is at most 51 when it initialises never get one.
class MarketingAnalyticsHandler : public AnalyticsHandlerBase,
                                  public CoreGame::IMarketingAnalyticsHandler,
                                  public CoreGame::Plugin::Ad::IRewardedVideoMilestones {
public:
    static constexpr const char* kPrefsKey = "MarketingAnalyticsPlayerData";
    static constexpr std::int32_t kLastOldUserBuild = 51;

    // Registers its fan-out rows.
    void Awake() override;

    Engine::Ref<MarketingAnalyticsDataSO> _marketingAnalyticsDataSO;

    void Init() override;
    void LevelClear(std::int32_t level);
    // Rewarded adverts and interstitials share the one count.
    void RewardedVideoWatched() override;
    void Retained();

    void LoadData();
    void SaveData();
    std::int32_t GetPlayerDay() const;
    bool IsItOldUser() const { return _marketingAnalyticsPlayerData.isItOldUser; }
    const MarketingAnalyticsPlayerData& PlayerData() const { return _marketingAnalyticsPlayerData; }

private:
    void SendMilestone(const std::string& eventName, const std::string& token);

    MarketingAnalyticsPlayerData _marketingAnalyticsPlayerData;
    bool _loaded = false;
    Foundation::PersistantVariable<MarketingAnalyticsPlayerData> _persistentData{
        kPrefsKey, MarketingAnalyticsPlayerData{}, Foundation::JsonSerializationService::Service()};
};

}  // namespace Orvyn::Analytics
