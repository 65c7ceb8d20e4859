#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/world/bounds.h"
#include "engine/world/material.h"

namespace Engine {

// Something drawn in the world: its place in the drawing order (sorting layer, then order
// within the layer), its world bounds and its material. Subclasses that override OnEnable
// or OnDisable must call these versions: they keep the list of live renderers the renderer
// draws from.
class Renderer : public Behaviour {
public:
    // Live renderers (enabled, on active objects) in the order they became live.
    static const std::vector<Renderer*>& ActiveRenderers();

    int sortingLayerID() const { return sortingLayerID_; }
    // An unknown id is refused with a warning (the layer stays).
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name means Default, with a warning.
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    // Orders are 16-bit: values outside -32768..32767 are clamped.
    void SetSortingOrder(int order);

    // World-space box around what is drawn; a point at the object's position when nothing is.
    virtual Bounds bounds() const;

    // The material shared with other renderers (a default one until set).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call replaces the shared one with a copy of it
    // (named "... (Instance)"), so changes touch this renderer only.
    Material& material();
    // Makes this material the renderer's own: material() hands it out without a copy.
    void SetMaterial(std::shared_ptr<Material> material);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    // What the renderer draws with: a property-block value, else the material's.
    Color EffectiveColor(std::string_view property) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace Engine
