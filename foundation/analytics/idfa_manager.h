#pragma once

#include <functional>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// The tracking-permission step of start-up. This platform has no permission prompt, so
// both steps continue at once, inside the call.
class IDFAManager : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    void ShowIDFA(Action onAllow);
    void Init(Action onLoadingDone);
};

}  // namespace Orvyn::Foundation
