#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// On the dim background: the back key is off while the dim is shown.
class TutorialBGAnimation : public KestrunFramework::CustomBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvyn::CoreGame
