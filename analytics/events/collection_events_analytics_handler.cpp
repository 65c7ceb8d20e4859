/*
 * Turns one collection report into a key-value event and, on request, a design event that carries
 * only the first value.
 */
#include "analytics/events/collection_events_analytics_handler.h"

namespace Orvyn::Analytics {

void CollectionEventsAnalyticsHandler::SendCollectionEvent(const std::string& eventName, const std::string& key1,
                                                           const std::string& value1, const std::string& key2,
                                                           const std::string& value2, bool asDesignEvent) {
    EventParameters parameters{{key1, value1}};
    // The key decides, not the value: a second key with an empty value is still sent.
    if (!key2.empty()) parameters.Add(key2, value2);
    Send(eventName, parameters);
    if (asDesignEvent) Design(DesignId(eventName, {value1}));
}

}  // namespace Orvyn::Analytics
