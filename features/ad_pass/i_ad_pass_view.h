#pragma once

#include <cstdint>
#include <functional>

namespace Orvyn::Feature::AdPass {

// The advert pass window, found in the scene library on use; without one nothing is drawn and
// the pass runs on. A window that is an Engine::Behaviour (a UI::BaseView) can wait in the
// automatic popup queue, which is how the pass opens by itself.
class IAdPassView {
public:
    virtual ~IAdPassView() = default;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // Flies `tokenCount` tokens from the claimed cards to the weekly road. The claim is already
    // recorded, granted and saved; onComplete must run exactly once, also when nothing is
    // drawn (the manager then shows the reward popup).
    virtual void PlayAdTokenRedirectAnimation(std::int32_t tokenCount, std::function<void()> onComplete) = 0;
    // The cards from this index on play their claimed animation at the next redraw.
    virtual void SetLastDisplayedClaimIndex(std::int32_t index) = 0;
};

}  // namespace Orvyn::Feature::AdPass
