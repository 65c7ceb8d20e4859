#pragma once

namespace Orvyn::CoreGame {

// The star pass handler as the popup rotation asks it whether the star pass offer may show.
class IStarPassStatus {
public:
    virtual ~IStarPassStatus() = default;
    virtual bool IsEnable() const = 0;
    virtual bool IsAnyPassActive() const = 0;
    virtual bool IsPassPurchased() const = 0;
};

}  // namespace Orvyn::CoreGame
