#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::UI {

// The rectangle of an object the view templates made as a rectangle (GameObject::CreateWith<
// RectTransform> or a PopupParts node).
inline Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return static_cast<Engine::RectTransform*>(object->transform());
}

}  // namespace Orvyn::UI
