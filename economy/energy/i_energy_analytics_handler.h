#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame::Economy {

// The energy popup's and the shortage popups' analytics events, found in the scene library;
// while no handler is registered they are not sent.
class IEnergyAnalyticsHandler {
public:
    virtual ~IEnergyAnalyticsHandler() = default;
    virtual void Out_Of_Energy_Gem_ButtonClick(std::int32_t gemsSpent) = 0;
    virtual void Out_Of_Energy_Ad_ButtonClick() = 0;
};

class IShortageAnalyticsHandler {
public:
    virtual ~IShortageAnalyticsHandler() = default;
    virtual void Out_of_Energy_Displayed(const std::string& popupName) = 0;
    virtual void Out_of_Gem_Displayed(const std::string& popupName) = 0;
};

}  // namespace Orvyn::CoreGame::Economy
