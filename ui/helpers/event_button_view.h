#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The home screen's container of event buttons.
class EventButtonView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> _parentTransform;
    std::vector<Engine::Ref<Engine::GameObject>> _eventButtons;

    // Moves the button under the container (world position kept) with the given scale.
    void AddButton(Engine::GameObject* eventButton, const Engine::Vector3& localScale);
    // Removes and hides a listed button; an unlisted one is left alone.
    void RemoveButton(Engine::GameObject* eventButton);
};

}  // namespace Orvyn::UI
