#include "features/iap_offer/iap_offer_data_so.h"

#include <cstddef>
#include <string_view>

#include "content/formats/common_reward_parser.h"
#include "engine/core/log.h"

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

}  // namespace

std::int32_t IAPOfferDataSO::TriggerValue() const { return trigger ? trigger->GetTriggerValue() : 0; }

bool IAPOfferDataSO::IsTriggered() const { return isEnable && trigger && trigger->IsTriggered(); }

bool IAPOfferDataSO::IsTriggered(OfferTriggerType triggerType) const {
    return isEnable && trigger && trigger->TriggerType() == triggerType && trigger->IsTriggered();
}

void IAPOfferDataSO::UpdateOfferData(const OfferConfigData& configData) {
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
    std::vector<Foundation::RewardData> read;
    if (!purchasePacks.empty() && TryGetPackRewards(parts[0], read)) purchasePacks[0].rewards = read;
    for (std::size_t k = 1; k < parts.size() && k <= freePacks.size(); ++k) {
        read.clear();
        if (TryGetPackRewards(parts[k], read)) freePacks[k - 1].rewards = read;
    }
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
