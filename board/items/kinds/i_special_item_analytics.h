#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame {

// The chests' analytics events, which arrive with the analytics (ItemAnalyticsHandler). Found
// in the scene library; without one nothing is reported.
class ISpecialItemAnalytics {
public:
    virtual ~ISpecialItemAnalytics() = default;
    virtual void SpecialItem_Open(std::int32_t levelNo, const std::string& itemId) = 0;
    virtual void SpecialItem_Gem_Spent(std::int32_t levelNo, const std::string& itemId) = 0;
    virtual void SpecialItem_Timeout(std::int32_t levelNo, const std::string& itemId) = 0;
    virtual void SpecialItem_Empty(const std::string& itemId, std::int32_t levelNo) = 0;
};

}  // namespace Orvyn::CoreGame
