#pragma once

namespace Orvyn::DevTools {

// What the build profile needs of the remote-configuration manager, which is not built
// yet: its switch for the analytics service's own remote configuration.
struct IRemoteConfigManager {
    virtual ~IRemoteConfigManager() = default;
    virtual void SetAnalyticsRemoteConfigEnabled(bool enabled) = 0;
};

}  // namespace Orvyn::DevTools
