#include "features/iap_offer/iap_offer_data_so.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>

#include "content/formats/common_reward_parser.h"
#include "engine/core/log.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/level_day_trigger_so.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

constexpr char kPartSeparator = '#';
constexpr char kRewardSeparator = '*';

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The ranges of a remote row. A window of under an hour never shows, and past ten automatic
// openings a day or a strike-through price ten times the real one the value is a slip. A
// negative cooldown (the offer never restarts), a purchase limit of -1 (unlimited) and one of 0
// (reached from the start) are rules an offer may be given, so the remote row may send them;
// a limit below -1 means nothing and is a slip.
constexpr Foundation::RemoteValueRange kDurationHours{1, 24 * 365};
constexpr Foundation::RemoteValueRange kCooldownHours{std::numeric_limits<std::int32_t>::min(), 24 * 365};
constexpr Foundation::RemoteValueRange kAtLeastZero{0, std::numeric_limits<std::int32_t>::max()};
constexpr Foundation::RemoteValueRange kPurchaseLimit{-1, std::numeric_limits<std::int32_t>::max()};
constexpr Foundation::RemoteValueRange kAutoOpenPerDay{0, 10};
constexpr Foundation::RemoteValueRange kDiscountRate{0, 900};

// The trigger's level (or area) and day as the asset has them, the fallbacks of the row's.
void TriggerValues(const BaseTriggerSO* trigger, std::int32_t& level, std::int32_t& day) {
    level = 0;
    day = 0;
    if (const auto* levelDay = dynamic_cast<const LevelDayTriggerSO*>(trigger)) {
        level = levelDay->triggerLevel;
        day = levelDay->triggerDay;
    } else if (trigger) {
        level = trigger->GetTriggerValue();
    }
}

}  // namespace

std::int32_t IAPOfferDataSO::TriggerValue() const { return trigger ? trigger->GetTriggerValue() : 0; }

bool IAPOfferDataSO::IsTriggered() const { return isEnable && trigger && trigger->IsTriggered(); }

bool IAPOfferDataSO::IsTriggered(OfferTriggerType triggerType) const {
    return isEnable && trigger && trigger->TriggerType() == triggerType && trigger->IsTriggered();
}

void IAPOfferDataSO::UpdateOfferData(const OfferConfigData& remoteRow) {
    // A value that did not read or is out of its range keeps the asset's own (the first was
    // logged as it was read, the second is logged here); the rest of the row applies.
    OfferConfigData configData = remoteRow;
    const std::string prefix = std::string("[") + IAPOfferConfig::kRemoteKey + "] " + OfferId() + "'s ";
    const Foundation::ShippedDefaultChecks checks(prefix, true);
    const auto unread = [&](const char* field) {
        return std::find(remoteRow.unreadFields.begin(), remoteRow.unreadFields.end(), field) !=
               remoteRow.unreadFields.end();
    };
    const auto check = [&](const char* field, std::int32_t& value, std::int32_t own,
                           Foundation::RemoteValueRange range) {
        if (unread(field))
            value = own;
        else
            checks.KeepInRange(value, own, field, range);
    };
    std::int32_t triggerLevel = 0;
    std::int32_t triggerDay = 0;
    TriggerValues(trigger.get(), triggerLevel, triggerDay);
    if (unread("isEnable")) configData.isEnable = isEnable;
    check("unlockAtLevel", configData.unlockAtLevel, triggerLevel, kAtLeastZero);
    check("unlockAtDay", configData.unlockAtDay, triggerDay, kAtLeastZero);
    check("durationHours", configData.durationHours, durationHours, kDurationHours);
    check("cooldownHours", configData.cooldownHours, cooldownHours, kCooldownHours);
    check("cooldownLevels", configData.cooldownLevels, cooldownLevels, kAtLeastZero);
    check("purchaseLimitDuration", configData.purchaseLimitDuration, purchaseLimitDuration, kPurchaseLimit);
    check("purchaseLimitGlobal", configData.purchaseLimitGlobal, purchaseLimitGlobal, kPurchaseLimit);
    check("autoOpenPerDay", configData.autoOpenPerDay, autoOpenPerDay, kAutoOpenPerDay);
    check("discountRate", configData.discountRate, discountRate, kDiscountRate);
    Engine::Log::Info(std::string(kLog) + "Updating Offer Data " + OfferId() +
                      " with config data \n durationHours: " + std::to_string(configData.durationHours) +
                      " \n cooldownHours: " + std::to_string(configData.cooldownHours) +
                      " \n cooldownLevels: " + std::to_string(configData.cooldownLevels) +
                      " \n purchaseLimitDuration: " + std::to_string(configData.purchaseLimitDuration) +
                      " \n purchaseLimitGlobal: " + std::to_string(configData.purchaseLimitGlobal) +
                      " \n autoOpenPerDay: " + std::to_string(configData.autoOpenPerDay) +
                      " \n discountRate: " + std::to_string(configData.discountRate));
    if (trigger) trigger->UpdateTriggerData(configData);
    isEnable = configData.isEnable;
    durationHours = configData.durationHours;
    cooldownHours = configData.cooldownHours;
    cooldownLevels = configData.cooldownLevels;
    purchaseLimitDuration = configData.purchaseLimitDuration;
    purchaseLimitGlobal = configData.purchaseLimitGlobal;
    autoOpenPerDay = configData.autoOpenPerDay;
    discountRate = configData.discountRate;
    SplitRewards(configData.rewards);
}

void IAPOfferDataSO::SplitRewards(const std::string& rewards) {
    if (rewards.empty()) return;
    const std::vector<std::string> parts = SplitAt(rewards, kPartSeparator);
    // A part that grants nothing, or an amount out of its range, would sell a pack for
    // nothing or hand out the economy: the pack keeps the asset's rewards.
    const auto apply = [&](std::size_t k, IAPOfferPackDataSO& pack) {
        std::vector<Foundation::RewardData> read;
        std::string why;
        if (!TryGetPackRewards(parts[k], read)) why = "grants nothing";
        for (const Foundation::RewardData& reward : read)
            if (why.empty() && (reward.quantity < Foundation::kGrantedAmountRange.minimum ||
                                reward.quantity > Foundation::kGrantedAmountRange.maximum))
                why = "grants " + std::to_string(reward.quantity) + " of " + reward.rewardId.stringId + " (from " +
                      std::to_string(Foundation::kGrantedAmountRange.minimum) + " to " +
                      std::to_string(Foundation::kGrantedAmountRange.maximum) + ")";
        if (why.empty()) {
            pack.rewards = std::move(read);
            return;
        }
        Engine::Log::Warning(std::string("[") + IAPOfferConfig::kRemoteKey + "] " + OfferId() + "'s rewards part " +
                             std::to_string(k) + " \"" + parts[k] + "\" " + why + "; the pack " + pack.packId +
                             " keeps its rewards");
    };
    if (!purchasePacks.empty()) apply(0, purchasePacks[0]);
    for (std::size_t k = 1; k < parts.size() && k <= freePacks.size(); ++k) apply(k, freePacks[k - 1]);
    if (parts.size() > freePacks.size() + 1)
        Engine::Log::Warning(std::string(kLog) + OfferId() + "'s rewards have " + std::to_string(parts.size()) +
                             " parts for " + std::to_string(freePacks.size()) +
                             " free packs; the extra parts are ignored");
}

bool IAPOfferDataSO::TryGetPackRewards(const std::string& part, std::vector<Foundation::RewardData>& rewards) {
    rewards = CoreGame::CommonRewardParser::ParseRewardStringToList(part, kRewardSeparator, true,
                                                                    &IAPOfferDataSO::ApplyIAPOfferDefaultReward);
    return !rewards.empty();
}

void IAPOfferDataSO::ApplyIAPOfferDefaultReward(const std::string& /*rewardId*/, std::string& stringId,
                                                std::int32_t& quantity, std::int32_t& tier) {
    stringId = kDefaultRewardId;
    quantity = kDefaultRewardQuantity;
    tier = 0;
}

}  // namespace Orvyn::Feature::IAPOffer
