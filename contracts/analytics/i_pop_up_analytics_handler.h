#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

// The popup analytics handler, which lands with the analytics subsystem: each event is sent
// under its own name with the current level under "Level_No". Found through the component
// library; while none is registered the rate-us popup reports nothing.
class IPopUpAnalyticsHandler {
public:
    virtual ~IPopUpAnalyticsHandler() = default;
    virtual void RateUs_Show(std::int32_t level) = 0;
    virtual void RateUs_FiveStar_Click(std::int32_t level) = 0;
    virtual void RateUs_Complain_Click(std::int32_t level) = 0;
    virtual void RateUs_Close(std::int32_t level) = 0;
};

}  // namespace Orvyn::CoreGame
