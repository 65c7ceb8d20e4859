#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The player's shop experiment group ("CONTROL", "AB1", "AB2" or "AB3"), which picks the store
// products, energy amounts and bank sizes; the shop's configuration answers it. Found in the
// scene library.
class IShopVariant {
public:
    virtual ~IShopVariant() = default;
    // "CONTROL" while the configuration has chosen no row.
    virtual std::string ShopConfigType() const = 0;
};

}  // namespace Orvyn::CoreGame
