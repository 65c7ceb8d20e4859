#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/slot_machine_services.h"
#include "engine/time/date_time.h"
#include "features/event_kit/sdk_message_gate.h"
#include "features/puzzle_master/puzzle_master_goal_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "services/sdk_bridge/clients/ts_sdk_puzzle_master.h"

namespace Orvyn::Feature::PuzzleMaster {

class IPuzzleMasterButton;
class IPuzzleMasterPopup;

// Runs puzzle master ("Merge master"), the SDK's daily chain of merge goals, as a thin client
// of the SDK's state (TsSdkPuzzleMaster): merges on the board count toward the current goal
// (doubled, or the booster's multiplier, while "PuzzleMaster2x" runs), a claimed goal pays its
// rewards, the rewards the SDK hands back when a day expires with reached goals unclaimed are
// paid once every manager is initialised, and a new day from the SDK starts the buttons again.
//
// The game keeps no save of its own: the SDK keeps the day. A claim is recorded with the SDK
// (the claim status goes out at once with the snapshot) before the rewards are paid, so a kill
// in between loses that claim's rewards at worst and never pays them twice.
//
// Its fan-out rows (load complete, board start and exit) are its own. The SDK's expiry and day
// messages wait in an SdkMessageGate until the game manager has initialised every manager.
class PuzzleMasterManager : public KestrunFramework::CustomBehaviour, public CoreGame::IPuzzleMasterManager {
public:
    static constexpr const char* kRunningEventName = "PuzzleMaster";
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Puzzle Master";
    static constexpr const char* kExpiryRewardTitle = "Merge master Rewards";

    PuzzleMasterManager();

    // Set by the scene builder: off, the manager shows nothing and counts nothing whatever the
    // SDK says (a scene that does not ship the event).
    bool isOn = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // ---- The game flow (CoreGame::IPuzzleMasterManager) ----
    // Load complete, a new day and after the expiry grant: the day's goals cached, the buttons
    // shown while the SDK runs a day.
    void Init() override;
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;

    // The merge task's listener while the board is open.
    void OnMergeTaskUpdate(const Foundation::BaseTaskTriggerData& data);
    // The end action of the day timers of the buttons and the popup.
    void CheckIfNextDay();
    // The SDK's expiry hand-over (main thread).
    void OnGrantRewardsAndReset(const std::vector<std::string>& rewards);
    void GrantRewardsAndReset(const std::vector<std::string>& rewards);
    // The goals popup's claim of a goal.
    void ClaimGoal(std::int32_t goalId);
    void OnPuzzleMasterScreenClosed();
    void OnPuzzleMasterScreenViewed();
    void OnPuzzleMasterFtueViewed();
    void CheckAutoTrigger();
    void HidePuzzleMasterMainViewIfOpen();

    // ---- Queries for the views (live reads of the SDK) ----
    bool IsStartedForDay() const;
    bool ShouldShowFtue() const;
    bool ShouldAutoTrigger() const;
    std::int32_t GetCurrentGoalProgress() const;
    std::int32_t GetCurrentGoalId() const;
    const std::vector<TessaraSdk::TsSdkPuzzleMasterGoalsData>& GetGoalsData() const;
    const std::vector<PuzzleMasterGoalData>& GetCachedGoalsData();
    const PuzzleMasterGoalData* GetGoalData(std::int32_t goalId);
    const PuzzleMasterGoalData* GetLastGoalData();
    // The SDK's live claim status of the goal; locked outside the list.
    std::int32_t ClaimStatusOf(std::int32_t goalId) const;
    bool AreAllRewardsClaimed() const;
    bool IsAnyPuzzleMasterGoalNoClaim() const;
    bool HasClaimableRewards() const;
    bool HasClaimableRewards(const PuzzleMasterGoalData*& first);
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    bool IsEventEndedAndUnclaimedRewardsExist() const { return isEventEndedAndUnclaimedRewardsExist_; }
    // The booster's multiplier while "PuzzleMaster2x" runs, else 0.
    std::int32_t BoosterMultiplier() const;
    Engine::DateTime BoosterEndTime() const;
    // 00:00 of the next day of the game clock, where the day timers end.
    static Engine::DateTime NextDayStart();
    Engine::DateTime CurrentMidnightTime() const { return currentMidnightTime_; }

    void RefreshGoalsData();
    // Reward tokens joined by '#', each parsed strictly on its own; an id the parser does not
    // know gives one "Gem".
    static std::vector<Foundation::RewardData> ParsePuzzleMasterRewards(const std::string& text);
    static Engine::DateTime UnixTimeStampToDateTime(std::int64_t unixSeconds);

private:
    TessaraSdk::TsSdkPuzzleMaster& Sdk() const { return TessaraSdk::TsSdkPuzzleMaster::Instance(); }
    bool AllManagersInitialized() const;
    bool IsInCoreGame() const;
    void GiveGoalReward(std::int32_t goalId);
    void ListenToMerges();
    void StopListeningToMerges();
    void ShowButtons(bool show);
    void RefreshButtons(bool boardOnly);
    IPuzzleMasterPopup* Popup() const;
    void QueueExpiryPopup(std::vector<Foundation::RewardData> rewards);

    MetaGame::EventKit::SdkMessageGate gate_;
    std::vector<PuzzleMasterGoalData> cache_;
    Engine::DateTime currentMidnightTime_;
    bool isEventRunningRightNow_ = false;
    bool isEventEndedAndUnclaimedRewardsExist_ = false;
    bool initialised_ = false;
    // The day timers ended before the SDK moved its midnight on: checked again once a second.
    bool waitingForNextDay_ = false;
    double nextDayCheckAt_ = 0.0;
    // What the last Init saw of the SDK's day: a change means a new day message arrived.
    std::int64_t seenMidnight_ = 0;
    bool seenStarted_ = false;
    // Expiry rewards that wait for the managers; every hand-over is kept, none replaces another.
    std::vector<std::string> pendingExpiry_;
    TessaraSdk::SdkEvent<const std::vector<std::string>&>::Token expiryToken_ = 0;
    bool listeningToExpiry_ = false;
    Foundation::TaskEngine::Token mergeToken_{};
    bool mergeListening_ = false;
};

}  // namespace Orvyn::Feature::PuzzleMaster
