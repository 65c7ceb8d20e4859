#pragma once

#include <cstdint>

namespace Orvyn::Feature::DiceRollEvent {

// The event's analytics events; nothing is sent without an analytics manager in the scene.
class DiceRollAnalytics {
public:
    void DiceRollStart();
    void DiceRollStageComplete(std::int32_t stage);
    void DiceGemSpend(std::int32_t gems);
};

}  // namespace Orvyn::Feature::DiceRollEvent
