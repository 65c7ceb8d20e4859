/*
 * Brings a saved record back within bounds, changing it in place. Counts and indexes are clamped,
 * unusable hour values become 0, and unknown ranks are removed; the optional race and rank list
 * are repaired only when present.
 */
#include "features/wave_rush/wave_rush_data_manager.h"

#include <cmath>
#include <limits>
#include <string>

namespace Orvyn::Feature::WaveRush {

namespace {

constexpr std::int32_t kMaxCount = 1'000'000;

}  // namespace

void WaveRushDataManager::Repair(WaveRushEventSavedData& record) {
    Clamp("currentRaceIndex", record.currentRaceIndex, -1, kMaxCount);
    Clamp("currentRaceCount", record.currentRaceCount, 0, kMaxCount);
    Clamp("botplayerProfileIndex", record.botplayerProfileIndex, 0, kMaxCount);
    Clamp("maxRacePerEvent", record.maxRacePerEvent, 0, kMaxCount);
    // Unlike the clamped counts, a value above the limit is not cut to it but becomes 0: 2000000
    // gives 0, while exactly 1000000 is kept.
    const auto hours = [this](const char* field, float& value) {
        if (std::isfinite(value) && value >= 0.0f && value <= 1.0e6f) return;
        ReportRepaired(field, "holds " + std::to_string(value) + "; 0 is used");
        value = 0.0f;
    };
    hours("minimumRemainingTimeToJoinEvent", record.minimumRemainingTimeToJoinEvent);
    hours("raceDuration", record.raceDuration);
    if (record.currentEventData) {
        WaveRushRaceSavedData& race = *record.currentEventData;
        // The completed counts must be repaired before the animation indexes, as they are their
        // upper bounds. A count of -5 with an index of 3 first becomes 0, and the index is then
        // held to 0.
        Clamp("currentEventData.playerOrderCompletedCount", race.playerOrderCompletedCount, 0, kMaxCount);
        Clamp("currentEventData.botOrderCompletedCount", race.botOrderCompletedCount, 0, kMaxCount);
        Clamp("currentEventData.playerLastOrderAnimationCompletedIndex", race.playerLastOrderAnimationCompletedIndex,
              -1, race.playerOrderCompletedCount);
        Clamp("currentEventData.botLastOrderAnimationCompletedIndex", race.botLastOrderAnimationCompletedIndex, -1,
              race.botOrderCompletedCount);
    }
    if (record.playerRankOnCurrentRace) {
        std::vector<std::int32_t>& ranks = *record.playerRankOnCurrentRace;
        // The size is taken before erasing so that the report can tell how many ranks were
        // dropped.
        const std::size_t before = ranks.size();
        std::erase_if(ranks, [](std::int32_t rank) { return rank != 1 && rank != 2; });
        if (ranks.size() != before)
            ReportRepaired("playerRankOnCurrentRace",
                           "holds " + std::to_string(before - ranks.size()) + " ranks other than 1 or 2; they are dropped");
    }
}

}  // namespace Orvyn::Feature::WaveRush
