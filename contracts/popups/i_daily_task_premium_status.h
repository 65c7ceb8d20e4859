#pragma once

namespace Orvyn::CoreGame {

// The daily task manager: whether its premium pass (the chef pass) is bought. Read by the
// popup rotation; a missing manager means its offer is not shown.
class IDailyTaskPremiumStatus {
public:
    virtual ~IDailyTaskPremiumStatus() = default;
    virtual bool IsPremiumTaskPurchased() const = 0;
};

}  // namespace Orvyn::CoreGame
