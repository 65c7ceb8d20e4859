#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "features/iap_offer/base_trigger_so.h"
#include "features/iap_offer/iap_offer_pack_data_so.h"
#include "features/iap_offer/offer_config_data.h"
#include "features/iap_offer/offer_trigger_type.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::IAPOffer {

// One offer as its bundle ships it ("{offerId}_Offer", a data asset tagged "IAPOfferDataSO").
// The remote row of the offer overwrites the tunable fields in memory (UpdateOfferData); the
// bundle's file is never written. The icon and popup are named by their view templates'
// catalogue addresses, so the data needs no view type.
class IAPOfferDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kLog = "[IAPOfferDataSO] ";
    // The reward a token with an unknown reward id becomes.
    static constexpr const char* kDefaultRewardId = "Energy";
    static constexpr std::int32_t kDefaultRewardQuantity = 10;

    bool isEnable = false;
    KestrunFramework::ComponentId offerId;
    // None when the asset names none or it does not read: the offer then never opens.
    std::shared_ptr<BaseTriggerSO> trigger;
    // Paid packs in display order (at least one in sound content), then the free packs that
    // unlock once every paid pack is bought.
    std::vector<IAPOfferPackDataSO> purchasePacks;
    std::vector<IAPOfferPackDataSO> freePacks;
    std::int32_t durationHours = 0;
    std::int32_t cooldownHours = 0;
    std::int32_t cooldownLevels = 0;
    std::int32_t purchaseLimitDuration = 0;
    std::int32_t purchaseLimitGlobal = 0;
    std::int32_t autoOpenPerDay = 0;
    std::int32_t discountRate = 0;
    // The catalogue addresses of the home-screen icon and the popup templates.
    std::string iapOfferIcon;
    std::string iapOfferView;

    const std::string& OfferId() const { return offerId.stringId; }
    // The trigger's value; 0 without a trigger.
    std::int32_t TriggerValue() const;

    // Switched on and the trigger fires.
    bool IsTriggered() const;
    // The same, for a trigger of that type only.
    bool IsTriggered(OfferTriggerType triggerType) const;

    // Applies the offer's remote row: the trigger's values, the switch, the timers, limits and
    // discount, and the rewards string. A value out of its range keeps the asset's own, with
    // one warning naming the offer and the field.
    void UpdateOfferData(const OfferConfigData& remoteRow);

    // "paid pack 0#free pack 0#free pack 1": each part that yields a reward replaces that pack's
    // rewards; an empty string, a part that yields none or an amount out of its range (each
    // logged), extra parts and paid packs after the first keep the asset's rewards.
    void SplitRewards(const std::string& rewards);
    // One part, tokens joined by "*" and read leniently (a token without a quantity is skipped,
    // an unknown reward id becomes 10 Energy); true when it yields at least one reward.
    static bool TryGetPackRewards(const std::string& part, std::vector<Foundation::RewardData>& rewards);
    // The default-reward resolver of the rewards string: 10 "Energy", tier 0.
    static void ApplyIAPOfferDefaultReward(const std::string& rewardId, std::string& stringId, std::int32_t& quantity,
                                           std::int32_t& tier);

    MZ_JSON_RECORD_INTRUSIVE(IAPOfferDataSO, isEnable, offerId, trigger, purchasePacks, freePacks, durationHours,
                             cooldownHours, cooldownLevels, purchaseLimitDuration, purchaseLimitGlobal, autoOpenPerDay,
                             discountRate, iapOfferIcon, iapOfferView)
};

}  // namespace Orvyn::Feature::IAPOffer
