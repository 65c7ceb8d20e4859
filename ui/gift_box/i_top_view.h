#pragma once

#include <functional>

namespace Orvyn::UI {

// What overlays that show the counters above themselves need of the home screen's top bar
// (not built yet). A component of the scene library that implements this.
class ITopView {
public:
    virtual ~ITopView() = default;
    virtual void ShowTopBar(std::function<void()> onShowComplete) = 0;
    // The action (none allowed) runs once the bar is out of sight.
    virtual void HideTopBar(std::function<void()> onHideComplete) = 0;
    virtual void SetTopBarButtons(bool isXpViewActive, bool isLeafViewActive, bool isEnergyViewActive,
                                  bool isCoinViewActive, bool isGemViewActive) = 0;
    virtual void SetTopBarPlusButtons(bool isEnergyPlus, bool isCoinPlus, bool isGemPlus, bool isXpClickable) = 0;
    // Draws the bar at that canvas order, with input on or off.
    virtual void SetCanvasLayer(int value, bool isClickable) = 0;
    virtual void ResetCanvasLayer() = 0;
};

}  // namespace Orvyn::UI
