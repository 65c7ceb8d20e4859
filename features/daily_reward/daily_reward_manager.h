#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/progression_services.h"
#include "contracts/notifications/notification_sources.h"
#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "features/daily_reward/daily_reward_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "persistence/rewards/currency_earn_type.h"

namespace Orvyn::Feature::DailyReward {

class DailyRewardDataManager;
class IDailyRewardPopup;

// The login calendar. Once per calendar day of the game clock (at the first start of the
// game on that day; a midnight passed while the game runs moves nothing) the next day of the
// current set is ready to claim, plainly or doubled by a rewarded advert. After the last day
// of a set the next set begins, after the last set the first; with the reset rule two or more
// days since the last claim restart the current set at its first day.
//
// A claim records the claim, saves the record and pays the rewards in one step, before any
// animation: a game ended right after a claim never pays it again, and a claim while no
// reward is ready pays nothing. A day on which a reward was claimed never makes another
// ready, however often the game starts on it.
class DailyRewardManager : public KestrunFramework::CustomBehaviour,
                           public CoreGame::IDailyRewardManager,
                           public CoreGame::IDailyRewardReadiness {
public:
    static constexpr const char* kRewardTitleTerm = "Daily Bonus";
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Daily Reward";

    // Registers its fan-out rows.
    void Awake() override;

    // Set by the scene builder: the tunables, rebuilt by the remote configuration.
    Engine::Ref<DailyRewardDataSO> _dailyRewardDataSO;

    // ---- The game flow ----
    // At load complete: the day's readiness, the record saved, the popup given the calendar
    // and queued when a reward is ready and unlocked.
    void Init() override;
    // A ready reward on reaching the unlock level (or left unclaimed): back to the map from
    // the board, and the popup queued.
    void OnLevelChange(std::int32_t level) override;

    // ---- Queries ----
    // A reward is ready and the player's level has unlocked the feature (and it is on).
    bool IsRewardReady() const override;
    // The switch is on and the asset has a set.
    bool IsEnabled() const;
    std::int32_t UnlockLevel() const;
    // The saved record, or a new one (the first set's copy) when there is none.
    DailyRewardPlayerData GetDailyRewardPlayerData() const;
    // The record in use (after Init).
    const DailyRewardPlayerData& Record() const { return _dailyRewardPlayerData; }
    // The calendar of the record's copy: one entry a day.
    std::vector<DailyRewardData> GetDailyRewardDatas() const;
    // Today's index in the calendar: the days claimed, 0 once all were.
    std::int32_t GetDay() const;
    // Today's rewards; none when the calendar is empty.
    std::vector<Foundation::RewardData> TodaysRewards() const;

    // ---- Claims ----
    // Records and saves the claim, then pays today's rewards (the doubled claim pays each
    // twice: once as a free earn, once as a paid one). What was paid, merged by reward id,
    // for the reward popup; empty (nothing paid) when no reward is ready.
    std::vector<Foundation::RewardData> ClaimNormalRewards();
    std::vector<Foundation::RewardData> ClaimDoubleRewards();

    void SavePlayerData();

    // The scene makes the calendar when it is first looked up (a slot, by the popup queue when
    // a reward is ready): until it hands the calendar over, the days the start sets on it are
    // kept, so a start with no reward to show does not make it.
    void PopupMadeLate() { popupMadeLate_ = true; }
    // The calendar, made: it is handed the days kept for it.
    void HandPopup(IDailyRewardPopup& popup);

private:
    // The saved calendar's component, logged when the scene has none.
    DailyRewardDataManager* Store() const;
    IDailyRewardPopup* Popup() const;
    std::vector<Foundation::RewardData> Claim(bool doubled);
    // Advances the day (and the set), clears the ready flag, dates the claim and saves.
    void OnClaimedReward();
    void AddReward(const std::vector<Foundation::RewardData>& rewards, Persistence::CurrencyEarnType earnType);
    // The record's copy of the set at the index.
    void CopySet(std::int32_t index);
    // A record that does not fit the asset or its own copy, brought back within bounds.
    void Repair();
    // Whole calendar days from the last claim to today; none before a claim or when the date
    // does not read.
    std::optional<std::int32_t> DaysSinceLastClaim() const;
    void QueuePopup();
    static Engine::DateTime Today();

    DailyRewardPlayerData _dailyRewardPlayerData;
    // The popup waits in the automatic popup queue: a second entry would open it twice.
    bool popupQueued_ = false;
    bool popupMadeLate_ = false;
    // The start has set the days on the calendar (or kept them for it).
    bool daysSet_ = false;
};

}  // namespace Orvyn::Feature::DailyReward
