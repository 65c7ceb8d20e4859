#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/hot_plate/i_hot_plate_analytics_handler.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Analytics {

// Revives of the current run of rounds and the days on which a second round ended.
struct HotPlateAnalyticsData {
    std::int32_t AdReviveCount = 0;
    std::int32_t GemReviveCount = 0;
    std::int32_t DayCount = 0;
    Engine::DateTime lastHotPlatePlayedDate = Engine::DateTime::MinValue();
    Engine::DateTime lastEligibleDate = Engine::DateTime::MinValue();
};
MZ_JSON_RECORD(HotPlateAnalyticsData, AdReviveCount, GemReviveCount, DayCount, lastHotPlatePlayedDate, lastEligibleDate)

// The hot plate's events, under its player-facing name. Its record lives in the preferences
// and is stored after every change; the daily events go at most once per calendar day of the
// game clock.
class HotPlateAnalyticsHandler : public AnalyticsHandlerBase, public Feature::HotPlate::IHotPlateAnalyticsHandler {
public:
    static constexpr const char* kPrefsKey = "HotPlateAnalyticsDataKey";

    void Start() override;

    void RidozuZararuv_Eligible() override;
    // "Free", "Ticket" or "Gem".
    void RidozuZararuv_Entry(const std::string& entryType) override;
    void RidozuZararuv_Ad(std::int32_t round) override;
    void RidozuZararuv_GemSpent(std::int32_t round, std::int32_t gems) override;
    void RidozuZararuv_RoundWin(std::int32_t round, bool adReviveUsed, bool gemReviveUsed) override;
    void RidozuZararuv_RoundLose(std::int32_t round) override;
    void RidozuZararuv_RetainDays() override;
    void RidozuZararuv_ClaimExit(std::int32_t round) override;

    const HotPlateAnalyticsData& Data();

private:
    void Store() { HotPlateAnalyticsDataVariable.SetValue(_hotPlateAnalyticsData); }

    Foundation::PersistantVariable<HotPlateAnalyticsData> HotPlateAnalyticsDataVariable{
        kPrefsKey, HotPlateAnalyticsData{}, Foundation::JsonSerializationService::Service()};
    HotPlateAnalyticsData _hotPlateAnalyticsData;
    bool _loaded = false;
};

}  // namespace Orvyn::Analytics
