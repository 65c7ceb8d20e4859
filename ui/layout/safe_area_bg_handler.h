#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Fills the unsafe bands of the screen (and the banner advert's band at the bottom) with a
// background panel each.
class SafeAreaBGHandler : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::RectTransform> bannerAdBgPanelBottom;
    Engine::Ref<Engine::RectTransform> bannerAdBgPanelTop;

    // Sizes both panels' heights; widths are kept.
    void SetView();
    // Diagnostic lines about the safe area.
    void Test() const;
};

}  // namespace Orvyn::UI
