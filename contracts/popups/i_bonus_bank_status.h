#pragma once

namespace Orvyn::CoreGame {

// The bonus bank handler as the popup rotation asks it whether the vault popup may show.
class IBonusBankStatus {
public:
    virtual ~IBonusBankStatus() = default;
    virtual bool IsFeatureUnlocked() const = 0;
    virtual bool IsBankFull() const = 0;
    // The first reward is still to be claimed (that claim is free).
    virtual bool IsRewardFree() const = 0;
};

}  // namespace Orvyn::CoreGame
