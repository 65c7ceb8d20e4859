#pragma once

namespace Orvyn::CoreGame {

// A tap on a storage slot view; no board item answers it.
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace Orvyn::CoreGame
