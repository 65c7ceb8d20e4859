/*
 * Turns the remote text into the order-driven settings and hands them, with the player's variant,
 * to the sale's selector. Init parses the text, repairs low entries, checks the list lengths and
 * then settles the A/B test; the hand-over happens even when the text did not parse. The default
 * text doubles as the source of replacement entries, so GenerateJSON changes those too.
 */
#include "economy/flash_sale/flash_sale_remote_config.h"

#include "economy/flash_sale/flash_sale_data_selector.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame::DailyDeals {

FlashSaleRemoteConfig::FlashSaleRemoteConfig() {
    remoteConfingID = "FlashSaleConfig";
    ABTestId = "FlashSaleConfig";
    // Position i describes one deal across the lists. The first is tier 2 for Coin, so it costs
    // coinPriceList[1] = 40 with 3 in stock; the fourth is tier 4 for Gem, so it costs
    // gemPriceList[3] = 16 with 2 in stock.
    defaultConfigString =
        R"({"ItemTierList":[2,3,3,4,4,5],)"
        R"("currencyIdList":[{"stringId":"Coin"},{"stringId":"Coin"},{"stringId":"Coin"},{"stringId":"Gem"},{"stringId":"Gem"},{"stringId":"Gem"}],)"
        R"("coinPriceList":[20,40,80,160,320,640],"gemPriceList":[2,4,8,16,32,64],)"
        R"("itemQuantityList":[3,3,2,2,1,1],"maxSameChainItem":2})";
}

void FlashSaleRemoteConfig::Init(const std::string& configString) {
    if (auto parsed = Engine::FullJson::FromJson<FlashSaleAB1Data>(configString)) {
        // A price or a stock below 1 would sell a deal for nothing, pay the player, or offer
        // nothing to buy: each such entry takes the default text's entry instead.
        const FlashSaleAB1Data defaults =
            Engine::FullJson::FromJson<FlashSaleAB1Data>(defaultConfigString).value_or(flashSaleAB1Data);
        parsed->coinPriceList = Foundation::CheckedRemoteValues(
            remoteConfingID, "coinPriceList", std::move(parsed->coinPriceList), defaults.coinPriceList);
        parsed->gemPriceList = Foundation::CheckedRemoteValues(remoteConfingID, "gemPriceList",
                                                               std::move(parsed->gemPriceList), defaults.gemPriceList);
        parsed->itemQuantityList = Foundation::CheckedRemoteValues(
            remoteConfingID, "itemQuantityList", std::move(parsed->itemQuantityList), defaults.itemQuantityList);
        // Stored before the check: Problem only decides whether a warning is logged.
        flashSaleAB1Data = std::move(*parsed);
        if (std::optional<std::string> problem = flashSaleAB1Data.Problem())
            Engine::Log::Warning("[FlashSaleRemoteConfig] The AB1 settings do not fit (" + *problem +
                                 "); AB1 players get the control deals.");
    } else {
        Engine::Log::Error("[FlashSaleRemoteConfig] The value \"" + configString +
                           "\" is not a flash sale settings object; the sale keeps its settings.");
    }
    std::string variant;
    if (Foundation::IABTestHandler* handler = ABTestHandler()) {
        // The test is added only when the handler does not know it, so a second Init does not
        // register it again, and it must exist before its variant is read below.
        if (!handler->HasABTest(ABTestId)) {
            Foundation::ABTest test{ABTestId, {}};
            for (const std::string& name : GetABTestType()) test.variants.emplace_back(name);
            handler->AddABTest(test);
        }
        variant = handler->GetABTestType(ABTestId, GetABTestConfigIDType());
    }
    FlashSaleDataSelector* target = selector ? selector.get() : FindOne<FlashSaleDataSelector>();
    if (!target) return;
    target->ABTestId = KestrunFramework::ComponentId(variant);
    if (target->flashSaleDataSO) target->flashSaleDataSO->flashSaleAB1Data = flashSaleAB1Data;
}

void FlashSaleRemoteConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(flashSaleAB1Data);
    Engine::Log::Info(defaultConfigString);
}

// Takes the full Init path, so it also settles the variant and configures the selector.
void FlashSaleRemoteConfig::LoadFromJSON() { Init(defaultConfigString); }

}  // namespace Orvyn::CoreGame::DailyDeals
