/*
 * Keeps the day's goal ladder in memory and passes its changes on to the SDK's Android class. A
 * day message arriving on the SDK's thread is queued and then applied on the main thread, where it
 * replaces the goals and the progress. From then on the player's progress fills one goal after
 * another, and each completed goal is reported at once. The operations that report or change the
 * day check _isStartedForDay first, so they need an applied day message with a goal id of 0 or
 * more. Claim statuses travel to the SDK as one text beside the progress numbers.
 */
#include "services/sdk_bridge/clients/ts_sdk_puzzle_master.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/client_text.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/ts_sdk_constants.h"

namespace Orvyn::TessaraSdk {

namespace {

using Track::TrackText::SplitKeepEmpty;

constexpr const char* kPrefix = "TessaraSDK: Kivra: PuzzleMaster: ";

// Holds the client by pointer so that ResetForTesting can swap in a new one. Read or change it
// only with SlotLock held.
std::unique_ptr<TsSdkPuzzleMaster>& Slot() {
    static std::unique_ptr<TsSdkPuzzleMaster> slot;
    return slot;
}

// Guards the creation and replacement of the client, not its members: those rely on the main
// thread or on being atomic.
std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// ---- The SDK's class ----

TsSdkPuzzleMasterAndroid& TsSdkPuzzleMasterAndroid::Instance() {
    static TsSdkPuzzleMasterAndroid instance;
    return instance;
}

// Binds native_ to the class that kPuzzleMaster names; the calls below all go through it.
TsSdkPuzzleMasterAndroid::TsSdkPuzzleMasterAndroid() : native_(Platform::Sdk::SdkClasses::kPuzzleMaster) {}

void TsSdkPuzzleMasterAndroid::OnPuzzleMasterFtueViewed() {
    // The first text heads the log line for an Android exception, the second the one for other
    // exceptions.
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnPuzzleMasterFtueViewed: ",
                      "TessaraSDK: Kivra: Exception while calling OnPuzzleMasterFtueViewed: ",
                      [&] { native_.Call("onPuzzleMasterFtueViewed"); });
}

void TsSdkPuzzleMasterAndroid::OnPuzzleMasterScreenViewed() {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnPuzzleMasterScreenViewed: ",
                      "TessaraSDK: Kivra: Exception while calling OnPuzzleMasterScreenViewed: ",
                      [&] { native_.Call("onPuzzleMasterScreenViewed"); });
}

void TsSdkPuzzleMasterAndroid::OnPuzzleMasterScreenClosed(std::int32_t total, std::int32_t goalProgress,
                                                          std::int32_t goalId, const std::string& claimStatus) {
    // The values go in the order total, goal progress, goal id, claim statuses. Three of them are
    // plain integers, so swapping two would still compile and report wrong numbers.
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnPuzzleMasterScreenClosed: ",
                      "TessaraSDK: Kivra: Exception while calling OnPuzzleMasterScreenClosed: ",
                      [&] { native_.Call("onPuzzleMasterScreenClosed", {total, goalProgress, goalId, claimStatus}); });
}

void TsSdkPuzzleMasterAndroid::OnGoalCompleted(std::int32_t total, std::int32_t goalProgress, std::int32_t goalId,
                                               const std::string& claimStatus) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnGoalCompleted: ",
                      "TessaraSDK: Kivra: Exception while calling OnGoalCompleted: ",
                      [&] { native_.Call("onGoalCompleted", {total, goalProgress, goalId, claimStatus}); });
}

void TsSdkPuzzleMasterAndroid::SaveDataFromKivra(std::int32_t total, std::int32_t goalProgress, std::int32_t goalId,
                                                 const std::string& claimStatus) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling SaveDataFromKivra: ",
                      "TessaraSDK: Kivra: Exception while calling SaveDataFromKivra: ",
                      [&] { native_.Call("saveDataFromKivra", {total, goalProgress, goalId, claimStatus}); });
}

// ---- The client ----

TsSdkPuzzleMaster& TsSdkPuzzleMaster::Instance() {
    // The first use may come from the SDK's thread as well as the main thread.
    std::lock_guard lock(SlotLock());
    auto& slot = Slot();
    // The constructor is private, which rules out std::make_unique here.
    if (!slot) slot.reset(new TsSdkPuzzleMaster());
    return *slot;
}

// Destroys the previous client, so a reference taken from Instance() before this call must not be
// used after it.
void TsSdkPuzzleMaster::ResetForTesting() {
    std::lock_guard lock(SlotLock());
    Slot().reset(new TsSdkPuzzleMaster());
}

// A status is identified only by its place in the text, so no goal is skipped, whatever its
// status.
std::string TsSdkPuzzleMaster::GetGoalsClaimedStatusAsString() const {
    std::string text;
    for (size_t i = 0; i < _goalsData.size(); ++i) {
        if (i > 0) text += '&';
        text += std::to_string(_goalsData[i].ClaimStatus);
    }
    return text;
}

void TsSdkPuzzleMaster::OnPuzzleMasterFtueViewed() {
    if (!_isStartedForDay) return;
    // Cleared here rather than waiting for the SDK to confirm; the next day message sets the flag
    // afresh.
    _shouldShowFtue = false;
    TsSdkPuzzleMasterAndroid::Instance().OnPuzzleMasterFtueViewed();
}

void TsSdkPuzzleMaster::OnPuzzleMasterScreenViewed() {
    if (!_isStartedForDay) return;
    // Uses up the SDK's auto-trigger request, so one request does not open the screen again after
    // it has been viewed.
    _shouldAutoTrigger = false;
    TsSdkPuzzleMasterAndroid::Instance().OnPuzzleMasterScreenViewed();
}

// Sends the same four values as SaveData, to a different native method. Once the last goal is
// complete, the goal id sent equals the number of goals, one past the last index.
void TsSdkPuzzleMaster::OnPuzzleMasterScreenClosed() {
    if (!_isStartedForDay) return;
    TsSdkPuzzleMasterAndroid::Instance().OnPuzzleMasterScreenClosed(_totalPuzzleMasterProgress, _currentGoalProgress,
                                                                    _currentGoalId, GetGoalsClaimedStatusAsString());
}

void TsSdkPuzzleMaster::SaveData() {
    if (!_isStartedForDay) return;
    TsSdkPuzzleMasterAndroid::Instance().SaveDataFromKivra(_totalPuzzleMasterProgress, _currentGoalProgress,
                                                           _currentGoalId, GetGoalsClaimedStatusAsString());
}

// Marks the goal as claimed in memory only. The SDK learns of it with the next status text, sent
// when the screen closes, a goal completes or SaveData runs.
void TsSdkPuzzleMaster::OnGoalClaimed(std::int32_t goalId) {
    if (!_isStartedForDay) return;
    Engine::Log::Info(std::string(kPrefix) + "OnGoalClaimed: " + std::to_string(goalId));
    // The id is used as an index, so a negative or too large one ends here, after being logged.
    if (goalId < 0 || goalId >= static_cast<std::int32_t>(_goalsData.size())) return;
    _goalsData[static_cast<size_t>(goalId)].ClaimStatus = TsSdkConstants::PUZZLE_MASTER_GOAL_CLAIMED;
}

// Adds the increment to the day's total and carries it through as many goals as it fills. With
// targets 10 and 20 and 7 points on goal 0, an increment of 15 reaches 22: goal 0 completes, 12
// remain, and goal 1 ends at 12 of 20, while the total rises by 15.
void TsSdkPuzzleMaster::HandlePuzzleMasterProgressUpdate(std::int32_t increment) {
    if (!_isStartedForDay) return;
    const std::string head = std::string(kPrefix) + "HandlePuzzleMasterProgressUpdate: ";
    // Sums in 64 bits: a huge score must not wrap the day's progress round to a negative.
    const auto clamp = [](std::int64_t v) {
        // Values beyond the 32-bit range stop at its limit: a total of INT32_MAX plus 5 stays
        // INT32_MAX.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    // Done before the loop, so a completion report already carries a total with the whole
    // increment in it, even if part of that goes to later goals.
    _totalPuzzleMasterProgress = clamp(std::int64_t{_totalPuzzleMasterProgress} + increment);
    std::int64_t remaining = increment;
    // Ends when a goal is not filled or the ladder runs out. After the last goal the leftover is
    // dropped, and later increments raise the total only.
    while (_currentGoalId >= 0 && _currentGoalId < static_cast<std::int32_t>(_goalsData.size())) {
        auto& goal = _goalsData[static_cast<size_t>(_currentGoalId)];
        const std::int64_t reached = std::int64_t{_currentGoalProgress} + remaining;
        // Reaching the target exactly completes the goal. A target of 0 therefore completes as
        // soon as its turn comes, even with nothing remaining.
        if (reached < goal.Target) {
            _currentGoalProgress = clamp(reached);
            break;
        }
        Engine::Log::Info(head + "goal completed: " +
                          Track::TrackText::Join({std::to_string(remaining), std::to_string(_currentGoalProgress),
                                   std::to_string(_currentGoalId), std::to_string(goal.Target)}, ' '));
        // Set before the report below, whose status text must already show this goal as ready to
        // claim.
        goal.ClaimStatus = TsSdkConstants::PUZZLE_MASTER_GOAL_READY_TO_CLAIM;
        // What exceeds the target moves on to the next goal; progress restarts at 0 so that these
        // points are not counted twice.
        remaining = reached - goal.Target;
        _currentGoalProgress = 0;
        ++_currentGoalId;
        // Reports the state after the step: the id is that of the goal now current, with progress
        // 0, not that of the goal just completed. When several goals fill at once, there is one
        // report for each.
        TsSdkPuzzleMasterAndroid::Instance().OnGoalCompleted(_totalPuzzleMasterProgress, 0, _currentGoalId,
                                                             GetGoalsClaimedStatusAsString());
    }
    Engine::Log::Info(head + Track::TrackText::Join({std::to_string(_totalPuzzleMasterProgress), std::to_string(_currentGoalProgress),
                                      std::to_string(_currentGoalId)}, ' '));
}

void TsSdkPuzzleMaster::HandlePuzzleMasterData(std::int64_t midnightTime, bool showFtue, std::int32_t totalProgress,
                                               std::int32_t currentGoalProgress, std::int32_t currentGoalId,
                                               const std::string& goals) {
    // Copies the arguments, the goals text included, because the action runs after this call has
    // returned. It looks the client up again through Instance() and so does not hold on to this
    // object.
    MainThreadExecutor::RunOnMainThread([=] {
        TsSdkPuzzleMaster::Instance().ApplyPuzzleMasterData(midnightTime, showFtue, totalProgress, currentGoalProgress,
                                                            currentGoalId, goals);
    });
}

// Replaces the whole day, progress included, with what the SDK sent. The auto-trigger and expiry
// flags are left as they are, since they have their own messages.
void TsSdkPuzzleMaster::ApplyPuzzleMasterData(std::int64_t midnightTime, bool showFtue, std::int32_t totalProgress,
                                              std::int32_t currentGoalProgress, std::int32_t currentGoalId,
                                              const std::string& goals) {
    _shouldShowFtue = showFtue;
    _midnightTime = midnightTime;
    _totalPuzzleMasterProgress = totalProgress;
    _currentGoalProgress = currentGoalProgress;
    _currentGoalId = currentGoalId;
    // A negative goal id means no day is running, and the game-side operations then do nothing; id
    // 0, the first goal, already counts as started.
    _isStartedForDay = currentGoalId >= 0;
    // The message carries the full ladder, so without this the new goals would be added behind the
    // old ones and the ids would no longer match.
    _goalsData.clear();
    const std::string head = std::string(kPrefix) + "HandlePuzzleMasterData: ";
    Engine::Log::Info(head + Track::TrackText::Join({ClientText::Flag(showFtue), std::to_string(currentGoalProgress),
                                      std::to_string(currentGoalId)}, ' '));
    // Goals are separated by '&' and their fields by '@', in the order target, reward, reveal,
    // claim status: "10@a@0@0&20@b@1@0" gives two goals with targets 10 and 20.
    for (const auto& entry : SplitKeepEmpty(goals, '&')) {
        const auto fields = SplitKeepEmpty(entry, '@');
        // An entry with fewer than four fields is passed over, and fields after the fourth are
        // ignored. Empty goals text therefore leaves the ladder empty.
        if (fields.size() < 4) continue;
        TsSdkPuzzleMasterGoalsData goal;
        goal.Target = StringParseToDataType::ParseToInt(fields[0]);
        goal.Reward = fields[1];
        goal.UIReveal = StringParseToDataType::ParseToInt(fields[2]);
        goal.ClaimStatus = StringParseToDataType::ParseToInt(fields[3]);
        Engine::Log::Info(head + "goals data: " +
                          Track::TrackText::Join({std::to_string(goal.Target), goal.Reward, std::to_string(goal.UIReveal),
                                   std::to_string(goal.ClaimStatus)}, ' '));
        _goalsData.push_back(std::move(goal));
    }
}

void TsSdkPuzzleMaster::HandlePuzzleMasterRewardsOnExpiry(const std::string& data) {
    // Set at once, before the action is queued, so handlers of the event already find the flag
    // true. It stays set until MarkRewardsGrantedOnExpiry.
    _grantRewardsOnExpiry = true;
    MainThreadExecutor::RunOnMainThread([data] {
        // Empty data still raises the event, with a list of one empty text, so handlers must cope
        // with an empty reward.
        const std::vector<std::string> rewards = data.empty() ? std::vector<std::string>{std::string()}
                                                              : SplitKeepEmpty(data, '&');
        TsSdkPuzzleMaster::Instance().GrantRewardsAndReset.Raise(rewards);
        Engine::Log::Info(std::string(kPrefix) + "HandlePuzzleMasterRewardsOnExpiry: " + data);
    });
    Engine::Log::Info(std::string(kPrefix) + "HandlePuzzleMasterRewardsOnExpiry: grantRewardsOnExpiry: " +
                      ClientText::Flag(_grantRewardsOnExpiry.load()));
}

// The flag is atomic, so it can be set straight from the SDK's thread. It stays set until the
// screen is viewed during a started day.
void TsSdkPuzzleMaster::HandlePuzzleMasterAutoTrigger() {
    _shouldAutoTrigger = true;
    Engine::Log::Info(std::string(kPrefix) + "HandlePuzzleMasterAutoTrigger: " + ClientText::Flag(true));
}

}  // namespace Orvyn::TessaraSdk
