#pragma once

#include <cstdint>

namespace Orvyn::Feature::PoolParty {

// Pool party's analytics events, each sent as a key-value event and as a design event through
// the analytics entry point of the component library (nothing is sent without one). Values are
// decimal texts.
class PoolPartyAnalytics {
public:
    // "PoolParty_Available", no parameters; design event "PoolParty_Available".
    void PoolParty_Available();
    // "PoolParty_Race_Started" with "Race Number"; design event "PoolParty_Race_Started:<race>".
    void PoolParty_Race_Started(std::int32_t raceNumber);
    // "PoolParty_Order_Served" with "Race Number" and "Order Number" (milestones served); design
    // event "PoolParty_Order_Served:<race>:<order>".
    void PoolParty_Order_Served(std::int32_t raceNumber, std::int32_t orderNumber);
};

}  // namespace Orvyn::Feature::PoolParty
