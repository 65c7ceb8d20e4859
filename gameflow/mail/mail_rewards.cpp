/*
 * Pays out a mail: the reward store is credited first, then analytics is told, and last the player
 * sees the rewards. An update's data passes the call on to its nested reward data, so both paying
 * kinds take the same path. No claimed state is kept here: each call grants again, so calling once
 * per claim is up to the caller.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/analytics/analytics_manager.h"
#include "gameflow/mail/mail_records.h"
#include "gameflow/mail/mail_reward_services.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame {

namespace {

// Needs both the store and the fly factory, which GiveReward has checked. The store's answer about
// the id chooses the animation; only the currency one needs a start position, so only there is a
// missing origin replaced by a default vector.
void Fly(const MailRewardServices& services, const Foundation::RewardData& reward) {
    const std::string& id = reward.rewardId.stringId;
    if (services.rewards->IsIdManagedByCharacter(id)) {
        services.flights->PlayRewardCollectionAnimation(id, services.flightOrigin, nullptr);
        return;
    }
    const Engine::Vector3 start = services.flightOrigin ? services.flightOrigin->position() : Engine::Vector3{};
    services.flights->PlayCurrencyCollectAnimation(id, start, MailRewardServices::kFlightIconCount, 0.0f, nullptr,
                                                   nullptr);
}

}  // namespace

void RewardItemMailComponentData::GiveReward(const MailRewardServices& services) const {
    if (!HasReward()) return;
    if (!services.rewards) {
        Engine::Log::Error("MailBox: no RewardDataManager; the mail's rewards cannot be granted");
        return;
    }
    // Without a popup or a flight nothing would carry the new totals to the counters.
    const bool animated = services.popup || services.flights;
    services.rewards->AddRewardValue(rewardPlayerDatas, !animated, Persistence::CurrencyEarnType::FreeEarn);
    for (const Foundation::RewardData& reward : rewardPlayerDatas) {
        // Other items are still granted and shown; they are just not reported to analytics.
        if (!services.rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId)) continue;
        if (services.analytics)
            services.analytics->ResourceEvent_Source(reward, MailRewardServices::kAnalyticsItemType,
                                                     MailRewardServices::kAnalyticsItemId);
    }
    // The popup comes first when both are there, so the rewards are not shown twice.
    if (services.popup) {
        services.popup->ShowPopup(std::string(MailRewardServices::kPopupTitle), rewardPlayerDatas);
    } else if (services.flights) {
        for (const Foundation::RewardData& reward : rewardPlayerDatas) Fly(services, reward);
    }
}

void UpdateMailComponentData::GiveReward(const MailRewardServices& services) const {
    // An update that pays nothing holds no reward data and ends here.
    if (CurrencyMailRewards) CurrencyMailRewards->GiveReward(services);
}

}  // namespace Orvyn::CoreGame
