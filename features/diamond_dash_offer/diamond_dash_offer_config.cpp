/*
 * Turns the remote text into a checked configuration and passes it to the offer's handler in the
 * scene. Init reads the text over the shipped default and gives the reader CheckRanges, which puts
 * out-of-range fields back to the default's. The result is stored in configData first, and the
 * handler is then configured from that stored copy.
 */
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"

#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

namespace {

constexpr const char* kLog = "[DiamondDashOfferConfig] ";

// Edits data in place; base supplies the value that replaces a rejected one, so one bad field
// leaves the others as they were sent.
void CheckRanges(DiamondDashOfferConfigData& data, const DiamondDashOfferConfigData& base,
                 const Foundation::ShippedDefaultChecks& checks) {
    checks.KeepIf(data.unlockLevel < 0, data.unlockLevel, base.unlockLevel, "unlockLevel", "below 0");
    // The benefit is only shown beside the pack; past ten times the pack it is a slip.
    checks.KeepInRange(data.packTwoBenefitPercentage, base.packTwoBenefitPercentage, "packTwoBenefitPercentage",
                       Foundation::RemoteValueRange{0, 1000});
    // Pairs each reward field with its name so one loop can check and log them all. A reward field
    // added to the record needs a row here, or its id and quantity go unchecked.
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
        const Foundation::RemoteValueRange range = Foundation::kGrantedAmountRange;
        // Both ends of the range are accepted.
        if (!reward.rewardId.empty() && reward.quantity >= range.minimum && reward.quantity <= range.maximum) continue;
        checks.Warn(std::string(name) + " gives " + std::to_string(reward.quantity) + " of \"" + reward.rewardId +
                    "\" (a pack gives 1 to 100000 of a reward); the default is kept");
        // Id and quantity go back together: a good id with quantity 0 takes the default's id too,
        // so the two never mix.
        reward = base.*member;
    }
}

}  // namespace

void DiamondDashOfferConfig::Init(const std::string& configString) {
    std::optional<DiamondDashOfferConfigData> data = Foundation::ReadOverShippedDefault<DiamondDashOfferConfigData>(
        configString, defaultConfigString, kLog, CheckRanges);
    // Returning here leaves configData and the handler as they were before the call.
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no readable value or default; the diamond dash stays off");
        return;
    }
    configData = std::move(data);
    if (auto* handler = FindOne<DiamondDashOfferHandler>())
        handler->Init(*configData);
    else
        Engine::Log::Warning(std::string(kLog) + "no diamond dash handler in the scene to configure");
}

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
