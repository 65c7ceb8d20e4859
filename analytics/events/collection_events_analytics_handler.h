#pragma once

#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "features/collection/i_collection_analytics.h"

namespace Orvyn::Analytics {

// The collection's events as the collection's own handler names them: a key-value event of
// its parameters in order (an empty second key is left out) and, where asked, a design event
// "name:value" of the first parameter.
class CollectionEventsAnalyticsHandler : public AnalyticsHandlerBase, public Collections::ICollectionAnalytics {
public:
    void SendCollectionEvent(const std::string& eventName, const std::string& key1, const std::string& value1,
                             const std::string& key2, const std::string& value2, bool asDesignEvent) override;
};

}  // namespace Orvyn::Analytics
