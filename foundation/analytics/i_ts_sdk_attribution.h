#pragma once

#include <string_view>

namespace Orvyn::Foundation {

// The in-house SDK's attribution forwarder: it hands an attribution event
// token to the SDK's native attribution bridge. Tokens are deployment secrets; nothing on
// this path may write one to a log.
class ITsSdkAttribution {
public:
    virtual ~ITsSdkAttribution() = default;

    virtual void TriggerCustomEvent(std::string_view token) = 0;
};

}  // namespace Orvyn::Foundation
