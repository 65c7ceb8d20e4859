#pragma once

namespace Orvyn::Feature::WaveRush {

// The SDK snapshot's count of race-screen openings; the scene's analytics record answers it,
// found in the scene library (none: the opening is not counted).
class IWaveRushScreenCounter {
public:
    virtual ~IWaveRushScreenCounter() = default;
    virtual void OnWaveRushPopupViewNsec() = 0;
};

}  // namespace Orvyn::Feature::WaveRush
