#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Orvyn::CoreGame {

// A priced button that a tutorial makes free: the tutorial button shows its own text over
// the price while the step runs; hiding it grants what the price shows, as a free earn.
class TutorialRewardDataAdder : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> _originalRewardText;
    Engine::Ref<Engine::Text> _tutorialRewardText;
    std::string _rewardDisplayString;
    KestrunFramework::ComponentId _rewardId;
    Engine::Ref<Engine::GameObject> _tutorialButton;
    std::int32_t _rewardCost = 0;

    void ActiveTutorialButtonText();
    void DeactiveTutorialButton();
};

}  // namespace Orvyn::CoreGame
