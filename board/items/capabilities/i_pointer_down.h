#pragma once

namespace Orvyn::CoreGame {

// The pointer went down on the item; every board item answers it.
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown() = 0;
};

}  // namespace Orvyn::CoreGame
