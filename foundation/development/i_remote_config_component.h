#pragma once

namespace Orvyn::Foundation {

// A remote-configuration component. Once remote values are in, and before the managers
// initialise, the remote-configuration manager hands each one its value: the active remote
// value of its key, or its default text.
class IRemoteConfigComponent {
public:
    virtual ~IRemoteConfigComponent() = default;
    virtual void ApplyRemoteValue() = 0;
};

}  // namespace Orvyn::Foundation
