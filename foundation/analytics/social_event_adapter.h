#pragma once

#include <string_view>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// The social network's event adapter. The game sends that network nothing: every operation
// is empty, so no event reaches the social service.
class SocialEventAdapter : public KestrunFramework::CustomBehaviour {
public:
    void Init() {}
    void LogEvent(std::string_view /*eventName*/) {}
};

}  // namespace Orvyn::Foundation
