#pragma once

#include "engine/time/date_time.h"

namespace Orvyn::Feature::StarPass {

// The star pass button of the map screen, found in the scene library on use: shown at every
// start, resume and point intake with the pass's end, which its countdown runs to (it hides
// itself at the end), and hidden when the pass ends.
class IStarPassMetaButton {
public:
    virtual ~IStarPassMetaButton() = default;
    virtual void ShowButton(const Engine::DateTime& endTime) = 0;
    virtual void HideButton() = 0;
};

}  // namespace Orvyn::Feature::StarPass
