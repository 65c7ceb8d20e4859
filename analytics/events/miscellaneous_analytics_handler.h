#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "contracts/neighbours/analytics_services.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "foundation/assets/asset_operation_handles.h"

namespace Orvyn::Analytics {

// General moments: the play button with the player's purse, connectivity at start, language,
// the reward stack, out-of-currency popups and asset loading failures.
class MiscellaneousAnalyticsHandler : public AnalyticsHandlerBase,
                                      public CoreGame::IMiscellaneousAnalyticsHandler,
                                      public CoreGame::Economy::IShortageAnalyticsHandler {
public:
    static constexpr const char* SESSION_NUMBER = "SessionNumber";
    static constexpr const char* STATUS = "status";
    static constexpr const char* LANGUAGE_CODE = "LanguageCode";
    // Declared for the dashboards; no event sends them.
    static constexpr const char* EMPTY_SPACE_ON_GRID = "emptySpaceOnGrid";
    static constexpr const char* REMAINING_ORDERS_IN_LEVEL = "remainingOrdersInLevel";

    // Asks the connectivity checker (with its network-error popup) and reports the answer.
    void TriggerNetworkCheckEvent() override;
    void PlayClick(std::int32_t sessionNo, std::int32_t xpLevelNo, std::int32_t levelNo, const std::string& energyRange,
                   const std::string& coinRange, const std::string& gemRange, const std::string& leafRange) override;
    void NetworkStatusAtStart(bool connected);
    void LanguageSelected(const std::string& languageCode);
    void Reward_Stack_Click(const std::string& itemId, std::int32_t level);
    void Out_of_Energy_Displayed(const std::string& popupName) override;
    void Out_of_Gem_Displayed(const std::string& popupName) override;
    void Loading_Failed(Foundation::AssetLoadingFailure reason, const std::string& assetAddress);
    void FirstOpen() {}

    static const char* FailureReasonName(Foundation::AssetLoadingFailure reason);
};

}  // namespace Orvyn::Analytics
