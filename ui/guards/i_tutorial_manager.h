#pragma once

namespace Orvyn::UI {

// What the back key needs of the tutorial system: while any tutorial runs the key is held
// back.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual bool IsAnyTutorialActive() const = 0;
};

}  // namespace Orvyn::UI
