#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// The wild-card counter over the use popup and the wild-card screen. While the player chooses
// it shows the wild cards not yet given to a card.
class WildCardUI : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Text> wildCardCountText;

    void UpdateWildCardCount(std::int32_t count);
    // The record's count, then the counter shows.
    void ShowView();
    void HideView();
};

}  // namespace Orvyn::Collections
