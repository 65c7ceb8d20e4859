#pragma once

namespace Orvyn::Foundation {

// The in-house SDK's analytics handler, not built yet: the two level events the analytics
// entry point forwards to it before the analytics service hears them. Found through the
// component library on each use.
class ITessaraSdkAnalyticsHandler {
public:
    virtual ~ITessaraSdkAnalyticsHandler() = default;

    virtual void OnLevelStart(int levelNo) = 0;
    virtual void OnLevelComplete(int levelNo, int timeToClearLevel, int score) = 0;
};

}  // namespace Orvyn::Foundation
