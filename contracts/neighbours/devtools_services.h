#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The QA utility panel of the developer tools.
class IUtilityManager {
public:
    virtual ~IUtilityManager() = default;
    virtual void OnLoadComplete() = 0;
};

class PlaceholderUtilityManager final : public IUtilityManager {
public:
    void OnLoadComplete() override {}
};

MZ_PLACEHOLDER_OF(IUtilityManager, PlaceholderUtilityManager);

}  // namespace Orvyn::CoreGame
