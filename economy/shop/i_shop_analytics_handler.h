#pragma once

#include <string>

namespace Orvyn::CoreGame::Economy {

// The shop's and the mini shop's opening events, with the place they were opened from; found
// in the scene library, while none is registered nothing is sent.
class IShopAnalyticsHandler {
public:
    virtual ~IShopAnalyticsHandler() = default;
    virtual void Shop_Open(const std::string& location) = 0;
    virtual void MiniShop_Open(const std::string& location) = 0;
};

}  // namespace Orvyn::CoreGame::Economy
