#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame::Economy {

// A package bought in the shop, as its analytics event; found in the scene library, while
// none is registered nothing is sent.
class IPackageAnalyticsHandler {
public:
    virtual ~IPackageAnalyticsHandler() = default;
    virtual void Package_Purchase(const std::string& itemId, std::int32_t level) = 0;
};

}  // namespace Orvyn::CoreGame::Economy
