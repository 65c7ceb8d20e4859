#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The full-screen waiting overlay shown while an advert, a purchase or a download is under
// way; its scene object is the overlay. No effect, no sound, no back-key entry, no timeout:
// the back key is simply ignored while it is visible.
class BufferingScreen : public KestrunFramework::CustomBehaviour {
public:
    void ShowView();
    void HideView();
};

}  // namespace Orvyn::UI
