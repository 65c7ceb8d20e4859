#pragma once

#include <string>

namespace Orvyn::TessaraSdk {

// The advert analytics handler's intake of one paid impression, on the main thread. Found in
// the component library when an impression arrives; none there, and the impression reaches
// only the SDK's trackers.
class IAdRevenueAnalytics {
public:
    virtual ~IAdRevenueAnalytics() = default;
    virtual void LogEvent_AdRevenueMediation(const std::string& platform, const std::string& source,
                                             const std::string& unitName, const std::string& format, double value,
                                             const std::string& currency) = 0;
};

}  // namespace Orvyn::TessaraSdk
