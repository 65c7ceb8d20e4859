#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/core/ref.h"

namespace Orvyn::Analytics {

class AnalyticsRecord;

// The game's summaries by calendar day, play session, level and area, and the one writer of
// the three play counters of the time handler. A session is one run of the game through the
// start-up sequence; a return from the background is not one.
//
// Init runs once per start, in the game manager's manager initialisation, after the time
// handler's day bookkeeping and before the features that read the counters: the day summary
// of the spending since the last one (on the first start of a calendar day), the summary of
// the previous run, then the counters advance, then what the saved game held at the start.
class TimeBasedAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::ITimeBasedAnalyticsHandler {
public:
    // Registers its fan-out rows.
    void Awake() override;
    // Set by the scene builder.
    Engine::Ref<AnalyticsRecord> analyticsRecord;

    void Init() override;
    // The level just completed; first of the level's reports, before its tallies are reset.
    void LevelChange(std::int32_t level);
    void AreaComplete(const std::string& areaId);

    // ---- The events ----
    void MaxXPLevelByDays(std::int32_t day, std::int32_t xpLevel);
    void LevelProgressByDays(std::int32_t day, std::int32_t level);
    void EnergySpentByDays(std::int32_t day, std::int32_t energy);
    void CoinsSpentByDays(std::int32_t day, std::int32_t coins);
    void GemsSpentByDays(std::int32_t day, std::int32_t gems);

    void MaxXPLevelBySessions(std::int32_t session, std::int32_t xpLevel);
    void LevelProgressBySessions(std::int32_t session, std::int32_t level);
    void EnergySpentBySessions(std::int32_t session, const std::string& energyRange);
    void CoinsSpentBySessions(std::int32_t session, const std::string& coinRange);
    void GemsSpentBySessions(std::int32_t session, const std::string& gemRange);

    void Empty_Cells_At_Session_Start(std::int32_t day, std::int32_t session, std::int32_t emptyCells);
    void Stack_Count_At_Session_Start(std::int32_t day, std::int32_t session, std::int32_t stackCount);
    void Empty_Storage_At_Session_Start(std::int32_t day, std::int32_t session, std::int32_t emptySlots);
    void Item_At_Session_Start(std::int32_t day, std::int32_t session, std::int32_t energy, std::int32_t coin,
                               std::int32_t gem, std::int32_t xp, std::int32_t specialItem);

    void EnergySpentByLevels(std::int32_t level, std::int32_t energy);
    void EnergyStockByLevels(std::int32_t level, const std::string& energyRange);
    void CoinsSpentByLevels(std::int32_t level, std::int32_t coins);
    void GemsSpentByLevels(std::int32_t level, std::int32_t gems);
    void Total_IAP_Count_by_Level(std::int32_t level, std::int32_t iapCount);
    void Total_RV_Count_by_Level(std::int32_t level, std::int32_t rvCount);

    void Total_IAP_Count_by_Area(const std::string& areaId, std::int32_t iapCount);
    void Total_RV_Count_by_Area(const std::string& areaId, std::int32_t rvCount);

private:
    void SendDaySummary();
    void SendSessionSummary(std::int32_t session);
    void SendSessionStartSnapshots(std::int32_t day, std::int32_t session);
    void SendEnergyResourceEvent();

    // The keeper of the analytics record, or null (logged once) without one.
    AnalyticsRecord* Data();
    std::int32_t CurrentLevel() const;
    std::int32_t XpLevel() const;
    std::string RangeOf(const std::string& currencyId, std::int64_t amount) const;

    bool missingDataHandlerLogged_ = false;
};

}  // namespace Orvyn::Analytics
