#pragma once

#include <string>
#include <string_view>

#include "engine/json/ordered_map.h"

namespace Orvyn::Foundation {

// Text parameters of a key-value event, sent in the order they were added.
using KeyValuePairs = Engine::OrderedMap<std::string, std::string>;

// The remote services' key-value analytics adapter, not built yet: what the analytics entry
// point calls for every key-value event.
class IKeyValueAnalyticsAdapter {
public:
    virtual ~IKeyValueAnalyticsAdapter() = default;

    // Starts the service; the remote services call it once their dependencies are there.
    virtual void Init() {}

    // With pairs, the event with them as text parameters (none at all for an empty map is
    // still a parameter list, sent empty); without (nullptr), the event without parameters.
    virtual void Log_Event(std::string_view eventName, const KeyValuePairs* keyValuePair) = 0;
};

}  // namespace Orvyn::Foundation
