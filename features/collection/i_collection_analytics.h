#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Collections {

// The collection's analytics events; the analytics side answers it (CollectionAnalyticsHandler
// forwards to the one found in the scene library, and sends nothing without one).
class ICollectionAnalytics {
public:
    virtual ~ICollectionAnalytics() = default;
    // A key-value event of the name with its keys and values in order; asDesignEvent also sends
    // a design event of path "name:value" of the first parameter.
    virtual void SendCollectionEvent(const std::string& eventName, const std::string& key1, const std::string& value1,
                                     const std::string& key2, const std::string& value2, bool asDesignEvent) = 0;
};

}  // namespace Orvyn::Collections
