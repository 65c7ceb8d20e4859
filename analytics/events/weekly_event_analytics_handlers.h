#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/analytics_handler_base.h"
#include "board/items/kinds/i_balloon_item_analytics.h"
#include "features/balloon_rise/i_balloon_rise_analytics.h"
#include "features/dog_rescue/i_dog_rescue_analytics_handler.h"
#include "features/star_pass/i_star_pass_analytics_handler.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/tasks/task_id.h"

// The season pass and the weekly events' small handlers. The hot plate has a handler of its
// own (hot_plate_analytics_handler.h).

namespace Orvyn::Analytics {

class SeasonPassAnalyticManager : public AnalyticsHandlerBase, public Feature::StarPass::IStarPassAnalyticsHandler {
public:
    // Only a log line and a design event.
    void Season_Daily_Task_Start();
    void Season_Daily_Task_Complete_By_Task(Foundation::TaskID taskType, std::int32_t totalProgress);
    void Season_Pass_Progression(const std::string& passId, std::int32_t slot) override;
    // Use type "Paid" when the premium track was bought, else "Free".
    void Season_Pass_End_Progress(const std::string& passId, const std::string& useType, std::int32_t level) override;
    // Into the record's live-event window, found on use; without it the counts are dropped.
    void OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) override;
    void OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) override;
    void CaptureFinalUnclaimedRewardsNsecData(bool clearUnclaimedRewards) override;
};

class BalloonRiseAnalyticsHandler : public AnalyticsHandlerBase,
                                    public Events::BalloonRise::IBalloonRiseAnalytics,
                                    public CoreGame::IBalloonItemAnalytics {
public:
    void BalloonFlight_Started(std::int32_t level) override;
    void BalloonFlight_Milestone_Completed(std::int32_t milestone, std::int32_t level) override;
    void BalloonFlight_Balloon_Collected(const std::string& itemId) override;
};

class DogRescueAnalyticsHandler : public AnalyticsHandlerBase, public MetaGame::DogRescue::IDogRescueAnalyticsHandler {
public:
    static constexpr const char* kEligibleKey = "DogRescueEligible";

    // Sends nothing: it only marks, once per install, that the event was announced.
    void DogRescue_Eligible() override;
    void DogRescue_Started(std::int32_t level) override;
    // The milestone is sent one-based.
    void DogRescue_Reward_Claimed(std::int32_t level, std::int32_t milestoneIndex) override;
    void DogRescue_RemainingTime(std::int32_t /*level*/, std::int32_t /*hours*/) override {}
    // Into the window's record (LiveEventWindowData); nothing without one.
    void OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) override;
    void CaptureFinalUnclaimedRewardsNsecData() override;

private:
    Foundation::PersistantVariable<std::string> _eligible{kEligibleKey};
};

class TreasureHuntAnalyticsHandler : public AnalyticsHandlerBase,
                                     public Feature::TreasureHunt::ITreasureHuntAnalyticsHandler {
public:
    static constexpr const char* kEligibleKey = "TreasureHuntEligible";

    // Once per install.
    void TreasureHunt_Eligible() override;
    // Card indices are sent one-based.
    void TreasureHunt_Claimed(std::int32_t cardIndex) override;
    void TreasureHunt_Full_Claimed() override;
    void TreasureHunt_AdAttempt(std::int32_t cardIndex) override;
    void TreasureHunt_AdSucces(std::int32_t cardIndex) override;
    void TreasureHunt_Repeat_Engage();

private:
    Foundation::PersistantVariable<std::string> _eligible{kEligibleKey};
};

}  // namespace Orvyn::Analytics
