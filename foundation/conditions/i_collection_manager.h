#pragma once

namespace Orvyn::Foundation {

// What data conditions need of the collections feature: whether it is unlocked. The feature's
// manager implements this interface and is found through the component library.
class ICollectionManager {
public:
    virtual ~ICollectionManager() = default;
    virtual bool IsSystemActive() const = 0;
};

}  // namespace Orvyn::Foundation
