#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "services/sdk_bridge/native_singleton.h"
#include "services/sdk_bridge/sdk_event.h"

namespace Orvyn::TessaraSdk {

// One goal of the day, in the order the SDK sent them (the index is the goal id).
struct TsSdkPuzzleMasterGoalsData {
    std::int32_t Target = 0;
    std::string Reward;
    std::int32_t UIReveal = 0;
    std::int32_t ClaimStatus = 0;
    bool operator==(const TsSdkPuzzleMasterGoalsData&) const = default;
};

// The SDK's puzzle master class.
class TsSdkPuzzleMasterAndroid {
public:
    static TsSdkPuzzleMasterAndroid& Instance();  // Static: native calls, no component.
    void OnPuzzleMasterFtueViewed();
    void OnPuzzleMasterScreenViewed();
    void OnPuzzleMasterScreenClosed(std::int32_t total, std::int32_t goalProgress, std::int32_t goalId,
                                    const std::string& claimStatus);
    void OnGoalCompleted(std::int32_t total, std::int32_t goalProgress, std::int32_t goalId,
                         const std::string& claimStatus);
    void SaveDataFromKivra(std::int32_t total, std::int32_t goalProgress, std::int32_t goalId,
                           const std::string& claimStatus);

private:
    TsSdkPuzzleMasterAndroid();
    NativeSingleton native_;
};

// The game's side of the SDK's daily goal ladder: holds the day the SDK pushed, counts
// progress as the player plays, marks goals ready and claimed, and tells the SDK. The day's
// data is applied on the main thread in one piece (the game reads it there); the auto-trigger
// and expiry flags are set on the SDK's thread. Everything else is main thread only.
class TsSdkPuzzleMaster {
public:
    static TsSdkPuzzleMaster& Instance();  // Static: the SDK clients and reports are plain code.
    static void ResetForTesting();

    std::int64_t MidnightTime() const { return _midnightTime; }
    bool IsStartedForDay() const { return _isStartedForDay; }
    bool ShouldShowFtue() const { return _shouldShowFtue; }
    bool ShouldAutoTrigger() const { return _shouldAutoTrigger.load(); }
    std::int32_t GetTotalProgress() const { return _totalPuzzleMasterProgress; }
    std::int32_t GetCurrentGoalProgress() const { return _currentGoalProgress; }
    std::int32_t GetCurrentGoalId() const { return _currentGoalId; }
    std::vector<TsSdkPuzzleMasterGoalsData>& GetGoalsData() { return _goalsData; }
    bool ShouldGrantRewardsOnExpiry() const { return _grantRewardsOnExpiry.load(); }
    // The goals' claim statuses in goal order joined by '&' ("2&1&0"); "" for no goals.
    std::string GetGoalsClaimedStatusAsString() const;

    // Game-side operations; each does nothing before a day has started.
    void OnPuzzleMasterFtueViewed();
    void OnPuzzleMasterScreenViewed();
    void OnPuzzleMasterScreenClosed();
    void OnGoalClaimed(std::int32_t goalId);
    void MarkRewardsGrantedOnExpiry() { _grantRewardsOnExpiry = false; }
    void HandlePuzzleMasterProgressUpdate(std::int32_t increment);
    // The progress snapshot to the SDK, which keeps it (application pause).
    void SaveData();

    // SDK to game, on the SDK's thread.
    void HandlePuzzleMasterData(std::int64_t midnightTime, bool showFtue, std::int32_t totalProgress,
                                std::int32_t currentGoalProgress, std::int32_t currentGoalId, const std::string& goals);
    void HandlePuzzleMasterRewardsOnExpiry(const std::string& data);
    void HandlePuzzleMasterAutoTrigger();

    // Applies a day message (what HandlePuzzleMasterData posts).
    void ApplyPuzzleMasterData(std::int64_t midnightTime, bool showFtue, std::int32_t totalProgress,
                               std::int32_t currentGoalProgress, std::int32_t currentGoalId, const std::string& goals);

    // Raised on the main thread with the expiry rewards, one text each.
    SdkEvent<const std::vector<std::string>&> GrantRewardsAndReset;

private:
    TsSdkPuzzleMaster() = default;

    std::int64_t _midnightTime = 0;
    bool _isStartedForDay = false;
    bool _shouldShowFtue = false;
    std::atomic<bool> _shouldAutoTrigger{false};
    std::int32_t _totalPuzzleMasterProgress = 0;
    std::int32_t _currentGoalProgress = 0;
    std::int32_t _currentGoalId = -1;
    std::vector<TsSdkPuzzleMasterGoalsData> _goalsData;
    std::atomic<bool> _grantRewardsOnExpiry{false};
};

}  // namespace Orvyn::TessaraSdk
