#pragma once

namespace Orvyn::CoreGame {

// A tap on an item that is already selected; each kind decides what it does (a generator produces, a collectable pays).
class IPointerSecondClick {
public:
    virtual ~IPointerSecondClick() = default;
    virtual void OnPointerSecondClick() = 0;
};

}  // namespace Orvyn::CoreGame
