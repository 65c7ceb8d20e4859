/*
 * Builds one filled record per feature, each returned by value, so a test may change its copy
 * freely. The byte tests compare these records with fixed texts, and the saved-records walk writes
 * them as a returning player's files. Changing a value here therefore means changing the expected
 * text in the byte tests too. Fields not set keep their type's defaults, which the saved text also
 * contains.
 */
#pragma once

// One record of each feature with every kind of value set (dates, lists, nested records,
// a text with characters the writer escapes), for the tests that pin the saved bytes.

#include "engine/time/date_time.h"
#include "features/bonus_bank/bonus_bank_player_data.h"
#include "features/daily_reward/daily_reward_player_data.h"
#include "features/daily_tasks/daily_task_player_data.h"
#include "features/iap_offer/iap_offer_player_data.h"
#include "features/rave_reviews/rave_reviews_saved_data.h"

namespace RecordSamples {

// The month, minute and second are fixed and the kind is UTC: At(30, 9) is saved as
// "2026-12-30T09:15:30Z".
inline Engine::DateTime At(int day, int hour) {
    return Engine::DateTime(2026, 12, day, hour, 15, 30, Engine::DateTimeKind::Utc);
}

inline Orvyn::Feature::BonusBank::BonusBankPlayerData BonusBank() {
    Orvyn::Feature::BonusBank::BonusBankPlayerData data;
    data.isFirstRewardClaime = true;
    data.iapPurchaseCount = 2;
    data.maxRewardCount = 500;
    data.collectedRewardCount = 120;
    data.taskPlayerData.taskID = Orvyn::Foundation::TaskID::CoinSpend;
    data.taskPlayerData.taskTotalProgress = 10;
    data.taskPlayerData.taskCurrentProgress = 3;
    // The values are the reward's id, quantity and duration, in that order.
    data.taskPlayerData.rewardPlayerData = {"Gem", 5, 0};
    data.endTime = At(30, 9);
    data.CanShowPopup = true;
    return data;
}

inline Orvyn::Feature::DailyReward::DailyRewardPlayerData DailyReward() {
    Orvyn::Feature::DailyReward::DailyRewardPlayerData data;
    data.lastClaimedDay = 3;
    data.IsRewardReady = true;
    data.dailyRewardDataSetIndex = 1;
    // This date is kept as plain text and saved exactly as given, unlike the DateTime fields of
    // the other records.
    data.lastClaimDate = "12/30/2026 00:00:00";
    data.dailyRewardDayDatas.resize(2);
    // Two rewards on the first day and one on the second cover nested lists of different lengths,
    // and 3600 gives one reward a duration other than zero.
    data.dailyRewardDayDatas[0].rewardPlayerDatas = {{"Coin", 100, 0}, {"EnergyCapBoost", 1, 3600}};
    data.dailyRewardDayDatas[1].rewardPlayerDatas = {{"Gem", 3, 0}};
    return data;
}

inline Orvyn::Feature::DailyTask::DailyTaskSystemPlayerData DailyTask() {
    Orvyn::Feature::DailyTask::DailyTaskSystemPlayerData data;
    // The quotes are saved with a backslash before them, the slash as it is.
    data.dataId = "Set \"A\"/1";
    data.currentTaskSetIndex = 2;
    data.grandRewardCollectCount = 1;
    data.endDate = At(31, 23);
    data.grandRewards = {{"Coin", 250, 0}};
    data.dailyTaskOneTaskPlayerData.resize(1);
    // The reference points into the vector, so it is taken after the resize, and the list must not
    // grow while it is in use.
    auto& task = data.dailyTaskOneTaskPlayerData[0];
    task.dailyTaskType = Orvyn::Feature::DailyTask::DailyTaskType::PremiumTask;
    task.starRewardPoint = Orvyn::Foundation::RewardData("StarPoint", 10);
    task.superStarRewardPoint = Orvyn::Foundation::RewardData("StarPoint", 20);
    task.task.taskID = Orvyn::Foundation::TaskID::CoinEarn;
    task.task.taskState = Orvyn::Foundation::TaskState::Running;
    task.task.taskTotalProgress = 50;
    task.task.taskCurrentProgress = 7;
    task.recurringTaskCount = 1;
    return data;
}

inline Orvyn::Feature::IAPOffer::IAPOfferPlayerData IAPOffer() {
    Orvyn::Feature::IAPOffer::IAPOfferPlayerData data;
    // The reference leads into data itself, so the lines below fill the single offerProgress entry
    // that is saved.
    auto& progress = data.GetOrCreateProgress("LevelUpOffer");
    progress.purchasedPackIds = {"LevelUpOffer_Paid"};
    progress.claimedFreePackIds = {"LevelUpOffer_Free"};
    progress.lastStartLevel = 10;
    progress.durationStartTime = At(30, 9);
    progress.autoOpenCount = 1;
    progress.purchaseLimitDuration = 1;
    progress.purchaseLimitGlobal = 2;
    // The duration is left out and saved as 0. The reward lands in unclaimedOfferRewards, apart
    // from the offer's progress.
    data.AddMissingRewards({{"Coin", 1000}});
    return data;
}

inline Orvyn::Feature::RaveReviews::RaveReviewsSavedData RaveReviews() {
    Orvyn::Feature::RaveReviews::RaveReviewsSavedData data;
    data.isEventRunning = true;
    data.currentCollectedsmileyCount = 4;
    data.raveReviewsCompletedCount = 2;
    data.orderSmileyDataList = {{"order-1", 2}, {"order-7", 1}};
    data.lastSmileyGeneratedLevel = 6;
    return data;
}

}  // namespace RecordSamples
