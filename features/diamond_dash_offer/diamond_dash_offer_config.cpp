#include "features/diamond_dash_offer/diamond_dash_offer_config.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

namespace {

constexpr const char* kLog = "[DiamondDashOfferConfig] ";

void KeepIf(bool bad, std::int32_t& value, std::int32_t fallback, const char* field, const char* rule, bool log) {
    if (!bad) return;
    if (log)
        Engine::Log::Warning(std::string(kLog) + field + " is " + std::to_string(value) + " (" + rule +
                             "); the default " + std::to_string(fallback) + " is kept");
    value = fallback;
}

}  // namespace

std::optional<DiamondDashOfferConfigData> DiamondDashOfferConfig::Parse(const std::string& text,
                                                                        const DiamondDashOfferConfigData& base,
                                                                        bool log) const {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    DiamondDashOfferConfigData data = base;
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, data, base)) {
        if (log)
            Engine::Log::Warning(std::string(kLog) + bad.field + " does not read (" + bad.reason +
                                 "); the default is kept");
    }
    KeepIf(data.unlockLevel < 0, data.unlockLevel, base.unlockLevel, "unlockLevel", "below 0", log);
    KeepIf(data.packTwoBenefitPercentage < 0, data.packTwoBenefitPercentage, base.packTwoBenefitPercentage,
           "packTwoBenefitPercentage", "below 0", log);
    const std::pair<Foundation::RewardPlayerData DiamondDashOfferConfigData::*, const char*> rewards[] = {
        {&DiamondDashOfferConfigData::packOneReward, "packOneReward"},
        {&DiamondDashOfferConfigData::packOneRewardShopAB1, "packOneRewardShopAB1"},
        {&DiamondDashOfferConfigData::packOneRewardShopAB2, "packOneRewardShopAB2"},
        {&DiamondDashOfferConfigData::packOneRewardShopAB3, "packOneRewardShopAB3"},
        {&DiamondDashOfferConfigData::packTwoReward, "packTwoReward"},
        {&DiamondDashOfferConfigData::packTwoRewardShopAB1, "packTwoRewardShopAB1"},
        {&DiamondDashOfferConfigData::packTwoRewardShopAB2, "packTwoRewardShopAB2"},
        {&DiamondDashOfferConfigData::packTwoRewardShopAB3, "packTwoRewardShopAB3"},
    };
    for (const auto& [member, name] : rewards) {
        Foundation::RewardPlayerData& reward = data.*member;
        if (!reward.rewardId.empty() && reward.quantity >= 1) continue;
        if (log)
            Engine::Log::Warning(std::string(kLog) + name + " gives " + std::to_string(reward.quantity) + " of \"" +
                                 reward.rewardId + "\" (a pack gives 1 or more of a reward); the default is kept");
        reward = base.*member;
    }
    return data;
}

void DiamondDashOfferConfig::Init(const std::string& configString) {
    // The shipped default is read quietly: it is the base every remote value falls back to.
    const std::optional<DiamondDashOfferConfigData> shipped = Parse(defaultConfigString, {}, false);
    std::optional<DiamondDashOfferConfigData> data;
    if (!Engine::JsonDetail::IsBlank(configString)) {
        data = Parse(configString, shipped.value_or(DiamondDashOfferConfigData{}), true);
        if (!data) Engine::Log::Error(std::string(kLog) + "the value cannot be read; the shipped default applies");
    }
    if (!data) data = shipped;
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no readable value or default; the diamond dash stays off");
        return;
    }
    configData = data;
    if (auto* handler = FindOne<DiamondDashOfferHandler>())
        handler->Init(*configData);
    else
        Engine::Log::Warning(std::string(kLog) + "no diamond dash handler in the scene to configure");
}

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
