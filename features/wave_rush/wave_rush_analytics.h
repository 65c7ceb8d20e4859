#pragma once

#include <cstdint>

namespace Orvyn::Feature::WaveRush {

// Wave rush's analytics events, each sent as a key-value event and as a design event through
// the analytics entry point of the component library (nothing is sent without one). Values are
// decimal texts.
class WaveRushAnalytics {
public:
    // "WaveRush_Started", no parameters; design event "WaveRush_Started".
    void WaveRush_Started();
    // "WaveRush_Race_Complete" with "Race Number" and "Rank"; design event
    // "WaveRush_Race_Complete:<race>:<rank>".
    void WaveRush_Race_Complete(std::int32_t raceNumber, std::int32_t rank);
    // "WaveRush_Order_Complete" with "Race Number" and "Order Number"; design event
    // "WaveRush_Order_Complete:<race>:<order>".
    void WaveRush_Order_Complete(std::int32_t raceNumber, std::int32_t orderNumber);
};

}  // namespace Orvyn::Feature::WaveRush
