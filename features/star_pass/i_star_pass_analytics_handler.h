#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Feature::StarPass {

// The star pass's analytics events, found in the scene library; while no handler is
// registered they are not sent.
class IStarPassAnalyticsHandler {
public:
    virtual ~IStarPassAnalyticsHandler() = default;
    // A level was applied: the new current level index.
    virtual void Season_Pass_Progression(const std::string& passId, std::int32_t slot) = 0;
    // The pass ended: "Paid" with the premium track, else "Free"; the reached level + 1.
    virtual void Season_Pass_End_Progress(const std::string& passId, const std::string& useType,
                                          std::int32_t level) = 0;
};

}  // namespace Orvyn::Feature::StarPass
