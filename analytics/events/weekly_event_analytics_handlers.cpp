/*
 * Formats the season pass and weekly events for Send and Design, and passes earned rewards on to
 * the live-event window when one is found. The end-of-event captures go to static functions of the
 * data classes instead. The handlers keep no state except a stored eligibility mark in two of
 * them, which makes a repeated announcement do nothing. Zero-based indices are turned into
 * one-based numbers here, so callers must pass the raw index.
 */
#include "analytics/events/weekly_event_analytics_handlers.h"

#include "analytics/data/live_event_window_data.h"
#include "analytics/data/dog_rescue_data_nsec_event.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "contracts/analytics/common_analytics_constants.h"
#include "engine/core/log.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

namespace {

// Only whether the stored mark is empty is ever tested, so any other non-empty text already stored
// counts as done too.
constexpr const char* kDone = "Done";
constexpr const char* kPassId = "PassID";
constexpr const char* kRewardPassNo = "RewardPassNo";

}  // namespace

void SeasonPassAnalyticManager::Season_Daily_Task_Start() {
    Engine::Log::Info("Season_Daily_Task_Start");
    Design("Season_Daily_Task_Start");
}

void SeasonPassAnalyticManager::Season_Daily_Task_Complete_By_Task(Foundation::TaskID taskType,
                                                                   std::int32_t totalProgress) {
    // Task and progress are joined into one text, so a total of 20 gives the task's name followed
    // by "-20". The same text is the event's parameter and a single part of the design id.
    const std::string value = std::string(Foundation::TaskIDName(taskType)) + "-" + Number(totalProgress);
    Send("Season_Daily_Task_Complete_By_Task", {{"TaskID", value}});
    Design(DesignId("Season_Daily_Task_Complete_By_Task", {value}));
}

void SeasonPassAnalyticManager::Season_Pass_Progression(const std::string& passId, std::int32_t slot) {
    Send("Season_Pass_Progression", {{kPassId, passId}, {kRewardPassNo, Number(slot)}});
    Design(DesignId("Season_Pass_Progression", {passId, Number(slot)}));
}

void SeasonPassAnalyticManager::Season_Pass_End_Progress(const std::string& passId, const std::string& useType,
                                                         std::int32_t level) {
    // The level goes out under the same parameter name as the slot in the progression event, and
    // the use type is an extra part of the design id.
    Send("Season_Pass_End_Progress", {{kPassId, passId}, {"Usetype", useType}, {kRewardPassNo, Number(level)}});
    Design(DesignId("Season_Pass_End_Progress", {passId, useType, Number(level)}));
}

void SeasonPassAnalyticManager::OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // The window is looked up on each call, so one that appears later is used from then on.
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSeasonPassFreeRewardsEarnedNsec(rewards);
}

void SeasonPassAnalyticManager::OnSeasonPassPremiumRewardsEarnedNsec(
    const std::vector<Foundation::RewardData>& rewards) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSeasonPassPremiumRewardsEarnedNsec(rewards);
}

void SeasonPassAnalyticManager::CaptureFinalUnclaimedRewardsNsecData(bool clearUnclaimedRewards) {
    // A static call that needs no live-event window found here, unlike the two reward methods
    // above.
    SeasonPassDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData(clearUnclaimedRewards);
}

void BalloonRiseAnalyticsHandler::BalloonFlight_Started(std::int32_t level) {
    Send("BalloonFlight_Started", {{C::LEVEL_NO, Number(level)}});
    Design(DesignId("BalloonFlight_Started", {Number(level)}));
}

void BalloonRiseAnalyticsHandler::BalloonFlight_Milestone_Completed(std::int32_t milestone, std::int32_t level) {
    // The milestone is sent exactly as given, with no shift to one-based as in the dog rescue
    // handler.
    Send("BalloonFlight_Milestone_Completed", {{C::MILESTONENO, Number(milestone)}, {C::LEVEL_NO, Number(level)}});
    Design(DesignId("BalloonFlight_Milestone_Completed", {Number(milestone), Number(level)}));
}

void BalloonRiseAnalyticsHandler::BalloonFlight_Balloon_Collected(const std::string& itemId) {
    Send("BalloonFlight_Balloon_Collected", {{C::ITEM_ID, itemId}});
}

void DogRescueAnalyticsHandler::DogRescue_Eligible() {
    // The mark is read first, so it is written once and later calls leave the stored value alone.
    if (_eligible.Value().empty()) _eligible.SetValue(kDone);
}

void DogRescueAnalyticsHandler::DogRescue_Started(std::int32_t level) {
    Send("DogRescue_Started", {{C::LEVEL_NO, Number(level)}});
    Design(DesignId("DogRescue_Started", {Number(level)}));
}

void DogRescueAnalyticsHandler::DogRescue_Reward_Claimed(std::int32_t level, std::int32_t milestoneIndex) {
    // Index 0 is sent as "1". The text is made once so that the event and its design id cannot
    // disagree.
    const std::string milestone = Number(milestoneIndex + 1);
    Send("DogRescue_Reward_Claimed", {{C::MILESTONENO, milestone}, {C::LEVEL_NO, Number(level)}});
    Design(DesignId("DogRescue_Reward_Claimed", {milestone, Number(level)}));
}

void DogRescueAnalyticsHandler::OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnDogRescueRewardsEarnedNsec(rewards);
}

void DogRescueAnalyticsHandler::CaptureFinalUnclaimedRewardsNsecData() {
    DogRescueDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Eligible() {
    // Any earlier mark ends the call. The mark is set before the event is sent, so a later call
    // does not send it again, whether or not the first one got through.
    if (!_eligible.Value().empty()) return;
    _eligible.SetValue(kDone);
    Send("TreasureHunt_Eligible");
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Claimed(std::int32_t cardIndex) {
    // Card index 0 goes out as card 1, and the two ad events below shift it in the same way so
    // that their card numbers match.
    Send("TreasureHunt_Claimed", {{C::CARD_NO, Number(cardIndex + 1)}});
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Full_Claimed() { Send("TreasureHunt_Full_Claimed"); }

void TreasureHuntAnalyticsHandler::TreasureHunt_AdAttempt(std::int32_t cardIndex) {
    // The event name is not the method's name, here and in the next method; reports have to look
    // for the text that is sent.
    Send("TreasureHuntAdAttempted", {{C::CARD_NO, Number(cardIndex + 1)}});
}

void TreasureHuntAnalyticsHandler::TreasureHunt_AdSucces(std::int32_t cardIndex) {
    Send("TreasureHuntAdSuccesfull", {{C::CARD_NO, Number(cardIndex + 1)}});
}

// There is no mark behind this one, so each call sends an event.
void TreasureHuntAnalyticsHandler::TreasureHunt_Repeat_Engage() { Send("TreasureHunt_Repeat_Engage"); }

}  // namespace Orvyn::Analytics
