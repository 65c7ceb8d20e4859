#pragma once

namespace Orvyn::UI {

// What the back key needs of the game manager: the key is handled only once the start-up
// sequence has finished.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual bool IsLoadComplete() const = 0;
};

}  // namespace Orvyn::UI
