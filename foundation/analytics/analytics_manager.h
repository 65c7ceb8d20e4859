#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/analytics/analytics_service_adapter.h"
#include "foundation/analytics/attribution_adapter.h"
#include "foundation/analytics/i_key_value_analytics_adapter.h"
#include "foundation/analytics/social_event_adapter.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/analytics/analytics_types.h"

namespace Orvyn::Foundation {

// A reward record of the player data (the editor form with a ComponentId id, or the saved
// form with a text id): its id names the currency, its quantity the amount.
template <class R>
concept AnalyticsRewardRecord = requires(const R& reward) {
    reward.rewardId;
    { reward.quantity } -> std::convertible_to<int>;
};

// The one component through which the game reports analytics. Design, resource and
// progression events go to the platform's design service, key-value events through the
// key-value adapter, attribution events through the attribution adapter, level events to
// the in-house SDK's analytics handler first. Social and advert-revenue events go nowhere.
//
// Outside production builds each operation first writes one information line naming the
// event and its values (an attribution token excepted: it is never logged). No operation
// reports failure; a missing collaborator is logged as a warning and the rest goes on.
class AnalyticsManager : public KestrunFramework::CustomBehaviour {
public:
    // Set in the editor. Without a key-value adapter, key-value events go straight to the
    // platform's key-value service in the adapter's form. The service and social adapters
    // are held for the start-up sequence; the manager sends nothing through them.
    Engine::Ref<IKeyValueAnalyticsAdapter> keyValueAnalyticsAdapter;
    Engine::Ref<AnalyticsServiceAdapter> analyticsServiceAdapter;
    Engine::Ref<SocialEventAdapter> socialEventAdapter;
    Engine::Ref<AttributionAdapter> attributionAdapter;

    void NodeBaseEvent(std::string_view eventData);
    void NodeBaseEvent(std::string_view eventData, float value);

    // nullptr sends the event without parameters.
    void KeyPairValueEvent(std::string_view eventName, const KeyValuePairs* keyValuePairs);
    void KeyPairValueEvent(std::string_view eventName, const KeyValuePairs& keyValuePairs) {
        KeyPairValueEvent(eventName, &keyValuePairs);
    }

    void SocialEvent(std::string_view eventName);
    // The argument is the attribution event token itself.
    void AttributionEvent(std::string_view eventToken);
    void TrackAdRevenueEvent(double revenue, std::string_view networkName, std::string_view adUnitIdentifier,
                             std::string_view placement);
    void TrackIapTotalEvent();

    // Income and spending; an amount of 0 or less (or not a number) sends and logs nothing.
    void ResourceEvent_Source(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId);
    void ResourceEvent_Sink(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId);
    template <AnalyticsRewardRecord R>
    void ResourceEvent_Source(const R& rewardData, std::string_view itemType, std::string_view itemId) {
        ResourceEvent_Source(RewardIdText(rewardData), static_cast<float>(rewardData.quantity), itemType, itemId);
    }
    template <AnalyticsRewardRecord R>
    void ResourceEvent_Sink(const R& rewardData, std::string_view itemType, std::string_view itemId) {
        ResourceEvent_Sink(RewardIdText(rewardData), static_cast<float>(rewardData.quantity), itemType, itemId);
    }

    void ProgressionEvent_LevelStart(int levelNo);
    // The service's score is the completion time; the SDK handler gets time and score.
    void ProgressionEvent_LevelComplete(int levelNo, int levelCompleteTime, int score);

private:
    template <class R>
    static std::string RewardIdText(const R& reward) {
        if constexpr (requires { reward.rewardId.stringId; }) {
            return reward.rewardId.stringId;
        } else {
            return std::string(reward.rewardId);
        }
    }

    // Asks the developer settings on each call; without them the build counts as production.
    bool IsProductionBuild() const;
    void ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId);
};

}  // namespace Orvyn::Foundation
