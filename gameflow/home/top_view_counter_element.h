#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/xp/top_view_element.h"

namespace Orvyn::CoreGame {

// A top-bar element with an amount (coin, gem, leaf). When it becomes active it writes the
// stored value at once and starts listening to the reward updater; afterwards the amount
// changes only by counting from what is on screen to each raised value. While inactive it
// does not listen, so a change then is never animated.
class TopViewCounterElement : public UI::TopViewElement {
public:
    Engine::Ref<Engine::Text> _amountText;

    void OnEnable() override;
    void OnDisable() override;

    // The reward id whose stored value is written on activation: the element's own id.
    std::string ShownRewardId() const { return id.stringId; }
    // The reward id whose raises it counts to.
    virtual std::string ListenedRewardId() const { return id.stringId; }

protected:
    // Counts the amount from the number on screen to the value (nothing while the text is
    // not shown). A text that is not a number (never written by the element) counts from 0.
    void CountTo(std::int32_t newValue);
};

}  // namespace Orvyn::CoreGame
