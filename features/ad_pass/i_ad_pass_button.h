#pragma once

namespace Orvyn::Feature::AdPass {

// The home screen's advert pass button, found in the scene library on use.
class IAdPassButton {
public:
    virtual ~IAdPassButton() = default;
    // Shows itself while the pass runs (with its dot and countdown), hides itself otherwise;
    // it reads the manager.
    virtual void SetButton() = 0;
    // The pass is switched off: hide the button's object.
    virtual void HideButton() = 0;
};

}  // namespace Orvyn::Feature::AdPass
