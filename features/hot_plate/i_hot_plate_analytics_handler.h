#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Feature::HotPlate {

// Hot plate's analytics events, answered by the analytics handler of the same name.
class IHotPlateAnalyticsHandler {
public:
    virtual ~IHotPlateAnalyticsHandler() = default;
    virtual void RidozuZararuv_Eligible() = 0;
    // "Free", "Ticket" or "Gem".
    virtual void RidozuZararuv_Entry(const std::string& entryType) = 0;
    virtual void RidozuZararuv_Ad(std::int32_t round) = 0;
    virtual void RidozuZararuv_GemSpent(std::int32_t round, std::int32_t gems) = 0;
    virtual void RidozuZararuv_RoundWin(std::int32_t round, bool adReviveUsed, bool gemReviveUsed) = 0;
    virtual void RidozuZararuv_RoundLose(std::int32_t round) = 0;
    virtual void RidozuZararuv_RetainDays() = 0;
    virtual void RidozuZararuv_ClaimExit(std::int32_t round) = 0;
};

}  // namespace Orvyn::Feature::HotPlate
