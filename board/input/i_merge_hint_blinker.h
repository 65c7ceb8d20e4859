#pragma once

namespace Orvyn::CoreGame {

// The idle merge hint, which arrives with the merge hints: a merge ends the blinking of the
// pair it shows. Found in the scene library; without one nothing blinks.
class IMergeHintBlinker {
public:
    virtual ~IMergeHintBlinker() = default;
    virtual void StopBlinkItems() = 0;
};

}  // namespace Orvyn::CoreGame
