/*
 * Builds the season pass snapshot text from two sources: the free and premium reward totals held
 * in the analytics record, and the live pass state asked of the feature at each call. A final text
 * that is still pending takes precedence over a fresh one. Capturing a final text builds it first,
 * then clears both totals and saves the record through the shared base. The pending text is
 * static, so it belongs to the process and not to one record instance.
 */
#include "analytics/data/season_pass_data_nsec_event.h"

#include <algorithm>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/snapshot_text_parts.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Analytics {

namespace {

using namespace SnapshotTextParts;
using Foundation::TaskState;

constexpr std::int32_t PremiumDailyTaskType = 1;

struct Milestone {
    std::int32_t number = 0;
    std::int32_t target = 0;
    std::int32_t progress = 0;
};

// Walks the cards from the current one, spending the points on each card's target.
Milestone FindMilestone(const SeasonPassSnapshotState& state) {
    // With targets 10, 20 and 30, current index 0 and 25 points, the first card takes 10 and the
    // remaining 15 stop at the second: number 2, target 20, progress 15. The points are spent from
    // the current card on, not from the first one.
    const auto cards = static_cast<std::int32_t>(state.cards.size());
    std::int32_t remaining = std::max(0, state.totalPoints);
    // The clamp admits an index equal to the card count; the loop is then skipped and the last
    // card is reported as complete.
    for (std::int32_t k = std::clamp(state.currentIndex, 0, cards); k < cards; ++k) {
        const std::int32_t cardTarget = state.cards[static_cast<std::size_t>(k)].targetPoints;
        const std::int32_t target = std::max(0, cardTarget);
        // A card whose target is below 1 ends the walk even with points left, and is reported with
        // target 0 and progress 0. The number is counted from 1, hence k + 1.
        if (cardTarget < 1 || remaining < target) return {k + 1, target, std::clamp(remaining, 0, target)};
        remaining -= target;
    }
    // Reached when the points cover the cards that were walked: 60 points in the example above
    // give number 3, target 30, progress 30. Calling back() needs at least one card, which
    // GetCurrentDataString checks before it comes here.
    const std::int32_t last = std::max(0, state.cards.back().targetPoints);
    return {cards, last, last};
}

std::string UnclaimedRewards(const SeasonPassSnapshotState& state) {
    std::vector<Foundation::RewardData> rewards;
    const auto append = [&](const std::vector<std::int32_t>& indices, bool premium) {
        for (std::int32_t index : indices) {
            // The indices come from the feature's state and are not bound to the card list, so one
            // outside it is skipped before the unchecked access below. The negative test must come
            // first, because the cast would turn a negative index into a huge one.
            if (index < 0 || static_cast<std::size_t>(index) >= state.cards.size()) continue;
            const SeasonPassCardState& card = state.cards[static_cast<std::size_t>(index)];
            const auto& list = premium ? card.premiumRewards : card.freeRewards;
            rewards.insert(rewards.end(), list.begin(), list.end());
        }
    };
    append(state.unclaimedFreeIndices, false);
    // Premium rewards count as unclaimed only once the pass is bought, even if the state lists
    // premium indices without it.
    if (state.isPremiumPassBought) append(state.unclaimedPremiumIndices, true);
    return AnalyticsRewardStringFormatter::GetRewardsDataString(rewards);
}

}  // namespace

std::string SeasonPassDataNsecEvent::GetCurrentDataString() {
    auto* source = FindSnapshotSource<ISeasonPassSnapshotSource>();
    // Checked before the pending final text is looked at, so a disabled handler holds that text
    // back too. Captures call the other overload directly and do not pass this check.
    if (source == nullptr || !source->IsStarPassHandlerEnabled()) return {};
    return GetCurrentDataString(false, false);
}

std::string SeasonPassDataNsecEvent::GetCurrentDataString(bool ignorePendingFinalSnapshot, bool clearUnclaimedRewards) {
    // Answered before the record and the feature are looked up, so a pending text goes out even
    // when neither can be found.
    if (const std::string* pending = PendingFinalText(ignorePendingFinalSnapshot)) return *pending;
    CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
    auto* source = FindSnapshotSource<ISeasonPassSnapshotSource>();
    if (data == nullptr || source == nullptr) return {};
    const std::optional<SeasonPassSnapshotState> state = source->GetSeasonPassSnapshotState();
    if (!state || !state->hasPlayerData || state->cards.empty()) return {};
    const bool passActive = state->isHandlerEnabled && state->isAnyPassActive;
    // A pass that is not active still gives a text while rewards remain to be claimed, but not
    // once isPassEnded is set.
    if (!passActive && (state->isPassEnded || !state->isRewardRemainingToClaim)) return {};

    std::int32_t minutesLeft = 0;
    // Minutes stay 0 unless the pass is active, with no finish queued, and its end lies ahead.
    if (passActive && !state->isFinishQueued && !state->isPassEnded &&
        state->passEndTime > Foundation::CustomeTimer::GetCurrentTime())
        minutesLeft = MinutesLeft(state->passEndTime);

    // The pass purchase decides first: without it the status is Free, whatever the daily task flag
    // says.
    const char* status = !state->isPremiumPassBought ? FREE : (state->isDailyTaskPremiumBought ? PLUS : VIP);
    const Milestone milestone = FindMilestone(*state);
    const bool premiumTasks = state->isDailyTaskPremiumBought;
    // The three task texts are read from the same list, in the order claimed, running, unclaimed,
    // which must match the parameter order. All three are strings, so a swap would compile
    // unnoticed.
    return HeldIn(*data).GetDataString(Epoch(state->passStartTime, true), Epoch(state->playerStartTime, true),
                                       minutesLeft, status, static_cast<std::int32_t>(state->cards.size()),
                                       milestone.number, milestone.target, milestone.progress,
                                       clearUnclaimedRewards ? std::string() : UnclaimedRewards(*state),
                                       GetDailyTaskText(state->dailyTasks, premiumTasks, TaskState::Claimed),
                                       GetDailyTaskText(state->dailyTasks, premiumTasks, TaskState::Running),
                                       GetDailyTaskText(state->dailyTasks, premiumTasks, TaskState::Unclaimed),
                                       state->vipPassPurchases, state->plusPassPurchases, state->supplementPurchases);
}

std::string SeasonPassDataNsecEvent::GetDailyTaskText(
    const std::optional<std::vector<std::optional<SeasonPassDailyTask>>>& tasks, bool premiumTasksBought,
    TaskState state) {
    std::string text;
    if (!tasks) return text;
    for (const std::optional<SeasonPassDailyTask>& entry : *tasks) {
        // Empty entries are skipped, and premium tasks are left out until the premium daily tasks
        // are bought.
        if (!entry || (entry->dailyTaskType == PremiumDailyTaskType && !premiumTasksBought)) continue;
        const Foundation::TaskPlayerData& task = entry->task;
        const std::string written =
            Number(static_cast<std::int32_t>(task.taskID)) + "@" + Number(task.taskTotalProgress);
        std::int32_t times = 0;
        // The test on taskTotalProgress also guards the division below against zero. A task that
        // fails either test is treated as a one-time task.
        if (task.totalRecurringCount > 0 && task.taskTotalProgress > 0) {
            // A repeating task: its finished rounds waiting for a claim are r, its claimed ones
            // recurringCount, and it stays open while rounds remain.
            const std::int32_t ready = task.taskCurrentProgress / task.taskTotalProgress;
            // With a round of 5, progress 12, one claimed round and 4 rounds in total, ready is 2.
            // The task is then written once as claimed and twice as unclaimed. If its state is
            // Unclaimed it is also written once as running, since 2 + 1 is below 4; with 3 rounds
            // in total it would not be.
            if (state == TaskState::Claimed)
                times = task.recurringCount;
            else if (state == TaskState::Unclaimed)
                times = ready;
            else if (state == TaskState::Running)
                times = task.taskState == TaskState::Running ||
                                (task.taskState == TaskState::Unclaimed &&
                                 ready + task.recurringCount < task.totalRecurringCount)
                            ? 1
                            : 0;
        } else if (task.taskState == state) {
            // A one-time task appears in just the text of its stored state.
            times = 1;
        }
        // The count is shown by repetition: task 7 with a total of 5 and two rounds gives
        // "7@5&7@5". A count of 0 adds nothing.
        for (std::int32_t i = 0; i < times; ++i) {
            if (!text.empty()) text += '&';
            text += written;
        }
    }
    return text;
}

void SeasonPassDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData(bool clearUnclaimedRewards) {
    // Passing true skips the pending text. Otherwise a second capture would get that text back and
    // be dropped as a repeat, instead of replacing it with the newer state.
    CaptureFinal([clearUnclaimedRewards] { return GetCurrentDataString(true, clearUnclaimedRewards); });
}

// The returned reference points into the held record itself, so clearing through it changes what
// the next save writes.
SeasonPassDataNsecEvent& SeasonPassDataNsecEvent::HeldIn(CoreGameAnalyticsData& data) {
    return data.tessaraSDKPlayerData.seasonPassDataNsecEvent;
}

// The base AddRewards works on a rewardsEarned field, which this record does not have, so each
// kind adds to its own totals.
bool SeasonPassDataNsecEvent::AddFreeRewards(const std::vector<Foundation::RewardData>& rewards) {
    return AnalyticsRewardStringFormatter::AddRewards(freeRewardsEarned, rewards);
}

bool SeasonPassDataNsecEvent::AddPremiumRewards(const std::vector<Foundation::RewardData>& rewards) {
    return AnalyticsRewardStringFormatter::AddRewards(premiumRewardsEarned, rewards);
}

// Runs after a final text is captured and after each snapshot that had no pending text. Reward
// totals added to this record later must be cleared here too, or they would carry over into the
// next window.
void SeasonPassDataNsecEvent::Clear() {
    freeRewardsEarned.clear();
    premiumRewardsEarned.clear();
}

std::string SeasonPassDataNsecEvent::GetDataString(
    std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
    const std::string& passStatus, std::int32_t totalMilestones, std::int32_t currentMilestoneNumber,
    std::int32_t currentMilestoneTarget, std::int32_t currentMilestoneProgress, const std::string& unclaimedRewards,
    const std::string& dailyTasksClaimed, const std::string& dailyTasksOpen, const std::string& dailyTasksUnclaimed,
    std::int32_t vipPassPurchases, std::int32_t plusPassPurchases, std::int32_t supplementPurchases) const {
    // The fields carry no names, so their order is the format. Only the two reward totals come
    // from this record; the other values are the caller's.
    return Join({Number(configStartEpoch), Number(playerStartEpoch), Number(minutesLeft),
                 AnalyticsRewardStringFormatter::GetRewardsDataString(freeRewardsEarned),
                 AnalyticsRewardStringFormatter::GetRewardsDataString(premiumRewardsEarned), passStatus,
                 Number(totalMilestones), Number(currentMilestoneNumber), Number(currentMilestoneTarget),
                 Number(currentMilestoneProgress), unclaimedRewards, dailyTasksClaimed, dailyTasksOpen,
                 dailyTasksUnclaimed, NonNegative(vipPassPurchases), NonNegative(plusPassPurchases),
                 NonNegative(supplementPurchases)},
                '#');
}

}  // namespace Orvyn::Analytics
