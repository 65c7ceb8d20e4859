/*
 * Sends the hot plate's events and keeps the small record behind some of them: revive counts, a
 * day count and the two dates that limit the daily events. Methods that use the record reach it
 * through Data(), which loads it once; those that change it call Store() before they send. Events
 * that carry only their arguments leave the record alone.
 */
#include "analytics/events/hot_plate_analytics_handler.h"

#include "contracts/analytics/common_analytics_constants.h"
#include "engine/prefs/preferences.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

namespace {

Engine::DateTime Today() { return Foundation::CustomeTimer::GetCurrentTime().Date(); }

}  // namespace

void HotPlateAnalyticsHandler::Start() {
    AnalyticsHandlerBase::Start();
    (void)Data();
}

// Loads on first use, not only from Start, so an event reported earlier still works on the saved
// counts. With no saved key, a default record is stored at once.
const HotPlateAnalyticsData& HotPlateAnalyticsHandler::Data() {
    if (!_loaded) {
        _loaded = true;
        if (Engine::PlayerPrefs::HasKey(kPrefsKey)) {
            _hotPlateAnalyticsData = HotPlateAnalyticsDataVariable.Value();
        } else {
            _hotPlateAnalyticsData = HotPlateAnalyticsData{};
            Store();
        }
    }
    return _hotPlateAnalyticsData;
}

void HotPlateAnalyticsHandler::RidozuZararuv_Eligible() {
    (void)Data();
    const Engine::DateTime today = Today();
    // Strictly later: a second call on the same day stops here, and so does one after the clock
    // went back to an earlier day. The initial MinValue lets the first call through.
    if (!(today > _hotPlateAnalyticsData.lastEligibleDate.Date())) return;
    _hotPlateAnalyticsData.lastEligibleDate = today;
    Store();
    Send("RidozuZararuv_Eligible");
}

void HotPlateAnalyticsHandler::RidozuZararuv_Entry(const std::string& entryType) {
    Send("RidozuZararuv_Entry", {{C::EntryType, entryType}});
    Design(DesignId("RidozuZararuv_Entry", {entryType}));
}

void HotPlateAnalyticsHandler::RidozuZararuv_Ad(std::int32_t round) {
    Send("RidozuZararuv_Ad", {{C::RoundNo, Number(round)}});
}

void HotPlateAnalyticsHandler::RidozuZararuv_GemSpent(std::int32_t round, std::int32_t gems) {
    Send("RidozuZararuv_GemSpent", {{C::MILESTONENO, Number(round)}, {C::LEVEL_NO, Number(gems)}});
}

void HotPlateAnalyticsHandler::RidozuZararuv_RoundWin(std::int32_t round, bool adReviveUsed, bool gemReviveUsed) {
    (void)Data();
    // Winning round 1 opens a new run. Example: round 1 won with an ad revive sends 1 and 0, round
    // 2 won with a gem revive sends 1 and 1, and the next round 1 win without revives sends 0 and
    // 0.
    if (round == 1) {
        _hotPlateAnalyticsData.AdReviveCount = 0;
        _hotPlateAnalyticsData.GemReviveCount = 0;
    }
    if (adReviveUsed) ++_hotPlateAnalyticsData.AdReviveCount;
    if (gemReviveUsed) ++_hotPlateAnalyticsData.GemReviveCount;
    Store();
    Send("RidozuZararuv_RoundWin", {{C::RoundNo, Number(round)},
                                    {C::AdReviveCount, Number(_hotPlateAnalyticsData.AdReviveCount)},
                                    {C::GemReviveCount, Number(_hotPlateAnalyticsData.GemReviveCount)}});
}

void HotPlateAnalyticsHandler::RidozuZararuv_RoundLose(std::int32_t round) {
    Send("RidozuZararuv_RoundLose", {{C::RoundNo, Number(round)}});
}

void HotPlateAnalyticsHandler::RidozuZararuv_RetainDays() {
    (void)Data();
    const Engine::DateTime today = Today();
    if (!(today > _hotPlateAnalyticsData.lastHotPlatePlayedDate.Date())) return;
    _hotPlateAnalyticsData.lastHotPlatePlayedDate = today;
    // Counts distinct days, with gaps allowed. It is raised before sending, so a fresh record's
    // first event carries 1.
    ++_hotPlateAnalyticsData.DayCount;
    Store();
    Send("RidozuZararuv_RetainDays", {{C::DayCount, Number(_hotPlateAnalyticsData.DayCount)}});
}

void HotPlateAnalyticsHandler::RidozuZararuv_ClaimExit(std::int32_t round) {
    Send("RidozuZararuv_ClaimExit", {{C::DayCount, Number(Data().DayCount)}, {C::RoundNo, Number(round)}});
}

}  // namespace Orvyn::Analytics
