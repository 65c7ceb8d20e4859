/*
 * Holds one material per graphic's object, made on demand, and turns it from shared to private
 * when OwnMaterial is first called.
 */
#include "ui/scene_effects/graphic_material.h"

#include "engine/scene/game_object.h"

namespace Orvyn::UI {

GraphicMaterial* GraphicMaterial::Of(Engine::Graphic* graphic) {
    if (!graphic) return nullptr;
    Engine::GameObject* object = graphic->gameObject();
    if (auto* holder = object->GetComponent<GraphicMaterial>()) return holder;
    return object->AddComponent<GraphicMaterial>();
}

std::shared_ptr<Engine::Material> GraphicMaterial::sharedMaterial() {
    if (!_material) _material = std::make_shared<Engine::Material>("Default UI Material");
    return _material;
}

// Clearing the flag makes the next OwnMaterial call copy the new material, so that its writes do
// not reach other users.
void GraphicMaterial::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    _material = std::move(material);
    _owned = false;
}

// Once the copy is made, sharedMaterial() returns it as well.
std::shared_ptr<Engine::Material> GraphicMaterial::OwnMaterial() {
    if (!_owned) {
        _material = sharedMaterial()->Instantiate();
        _owned = true;
    }
    return _material;
}

}  // namespace Orvyn::UI
