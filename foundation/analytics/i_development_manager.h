#pragma once

namespace Orvyn::Foundation {

// What the analytics entry point needs of the developer-settings component, which is not
// built yet: whether this is a production build. The component will implement this and is
// found through the component library.
class IDevelopmentManager {
public:
    virtual ~IDevelopmentManager() = default;

    // The run-time build type is Production.
    virtual bool IsProductionBuild() const = 0;
};

}  // namespace Orvyn::Foundation
