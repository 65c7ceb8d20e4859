/*
 * Builds the dog rescue's text for the N-second record from two places: the event's live state,
 * asked of its snapshot source at every call, and the rewards earned, kept in the held analytics
 * record. A pending final text takes precedence over both. Without the record, the source or its
 * state the text is empty, so callers need no check of their own before asking.
 */
#include "analytics/data/dog_rescue_data_nsec_event.h"

#include <algorithm>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/snapshot_text_parts.h"

namespace Orvyn::Analytics {

using namespace SnapshotTextParts;

std::string DogRescueDataNsecEvent::GetCurrentDataString() { return GetCurrentDataString(false); }

std::string DogRescueDataNsecEvent::GetCurrentDataString(bool ignorePendingFinalSnapshot) {
    if (const std::string* pending = PendingFinalText(ignorePendingFinalSnapshot)) return *pending;
    CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
    auto* source = FindSnapshotSource<IDogRescueSnapshotSource>();
    if (data == nullptr || source == nullptr) return {};
    const std::optional<DogRescueSnapshotState> state = source->GetDogRescueSnapshotState();
    // An empty goal list has to leave here: the clamp below would get an upper bound of -1, under
    // its lower bound of 0, which std::clamp does not allow.
    if (!state || state->goalCounts.empty()) return {};
    // After the event the part lasts while milestones wait to be claimed.
    if (!state->isEventRunning && state->currentRewardIndex >= state->currentLevel) return {};

    const auto goals = static_cast<std::int32_t>(state->goalCounts.size());
    const std::int32_t level = state->currentLevel;
    // The level counts completed milestones, so it is also the index of the one in progress. With
    // 5 goals, level 2 reads goal index 2 and is reported as milestone 3; level 5 is held at index
    // 4 and reported as milestone 5.
    const std::int32_t index = std::clamp(level, 0, goals - 1);
    const std::int32_t target = state->goalCounts[static_cast<std::size_t>(index)];
    // Once every goal is done there is no live progress to show, so the last milestone reads as
    // full, its progress equal to its target.
    const std::int32_t progress = level < goals ? state->actualProgress : target;
    // Unclaimed milestones are those completed less those claimed: level 3 with reward index 1
    // gives 2, and the result never drops below 0.
    return HeldIn(*data).GetDataString(Epoch(state->eventStartTime), Epoch(state->playerStartTime),
                                       state->isEventRunning ? MinutesLeft(state->eventEndTime) : 0,
                                       state->tier1DogTokenBalance, level,
                                       std::max(0, level - state->currentRewardIndex), index + 1, target, progress);
}

void DogRescueDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData() {
    // Passing true makes the text ask PendingFinalText to ignore a final snapshot already pending.
    CaptureFinal([] { return GetCurrentDataString(true); });
}

DogRescueDataNsecEvent& DogRescueDataNsecEvent::HeldIn(CoreGameAnalyticsData& data) {
    return data.tessaraSDKPlayerData.dogRescueDataNsecEvent;
}

std::string DogRescueDataNsecEvent::GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                                  std::int32_t minutesLeft, std::int32_t tier1DogTokenBalance,
                                                  std::int32_t milestonesCompleted, std::int32_t unclaimedMilestones,
                                                  std::int32_t currentMilestoneNumber,
                                                  std::int32_t currentMilestoneTarget,
                                                  std::int32_t currentMilestoneProgress) const {
    // The order of the fields is the format: they carry no names, so a reader can tell them apart
    // by position alone.
    return Join({Number(configStartEpoch), Number(playerStartEpoch), Number(minutesLeft), Number(tier1DogTokenBalance),
                 AnalyticsRewardStringFormatter::GetRewardsDataString(rewardsEarned), Number(milestonesCompleted),
                 Number(unclaimedMilestones), Number(currentMilestoneNumber), Number(currentMilestoneTarget),
                 Number(currentMilestoneProgress)},
                '#');
}

}  // namespace Orvyn::Analytics
