/*
 * Keeps the list of live renderers and each renderer's sorting keys, material and property
 * overrides. Material state is a pointer plus an ownership flag: the setters decide the flag, and
 * material() copies a shared material before handing out a reference that can be changed.
 */
#include "engine/world/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/world/active_list.h"
#include "engine/world/sorting_layers.h"

namespace Engine {

namespace {

detail::ActiveList<Renderer>& Live() {
    static detail::ActiveList<Renderer> list;
    return list;
}

std::shared_ptr<Material> DefaultMaterial() {
    // One instance serves every renderer without a material, so a change made through
    // sharedMaterial() shows on all of them.
    static const auto material = std::make_shared<Material>("Sprites-Default");
    return material;
}

}  // namespace

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Live().items(); }

void Renderer::OnEnable() { Live().Add(this); }
void Renderer::OnDisable() { Live().Remove(this); }

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayers::IsValid(id)) {
        Log::Warning("Renderer '" + name() + "': sorting layer id " + std::to_string(id) + " does not exist");
        return;
    }
    sortingLayerID_ = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID_); }

// NameToID falls back to id 0, so unlike SetSortingLayerID an unknown name does change the layer.
void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayers::NameToID(name); }

void Renderer::SetSortingOrder(int order) { sortingOrder_ = std::clamp(order, -32768, 32767); }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return material_ ? material_ : DefaultMaterial(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Clearing the flag makes the next material() call copy again, which protects the newly shared
    // material.
    ownsMaterial_ = false;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // A null material cannot be owned; with the flag false, material() copies the default instead
    // of dereferencing null.
    ownsMaterial_ = material_ != nullptr;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = sharedMaterial()->Instantiate();
        ownsMaterial_ = true;
    }
    return *material_;
}

Color Renderer::EffectiveColor(std::string_view property) const {
    if (propertyBlock_.HasProperty(property)) return propertyBlock_.GetColor(property);
    // Reads through sharedMaterial() so that asking for a colour does not create a copy; white
    // stands in when neither source has the property.
    auto shared = sharedMaterial();
    return shared->HasProperty(property) ? shared->GetColor(property) : Color::white();
}

}  // namespace Engine
