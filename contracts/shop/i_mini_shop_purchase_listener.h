#pragma once

#include <string>

namespace Orvyn::CoreGame {

// Told when a pack of the mini shop was bought and granted (the hot plate event records which).
class IMiniShopPurchaseListener {
public:
    virtual ~IMiniShopPurchaseListener() = default;
    virtual void OnMiniShopPurchase(const std::string& packId) = 0;
};

}  // namespace Orvyn::CoreGame
