#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/world/material.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The material a UI graphic is drawn with. The engine's canvas draws without shaders, so
// the shader values effects drive on a UI image live here, on the image's object, where
// those effects (and a shader-backed canvas, later) find them.
class GraphicMaterial : public KestrunFramework::CustomBehaviour {
public:
    // The graphic's material holder, added on first use; nullptr without a graphic.
    static GraphicMaterial* Of(Engine::Graphic* graphic);

    // The material shared with other graphics (a default one until set).
    std::shared_ptr<Engine::Material> sharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    // This graphic's own copy: the first call replaces the shared material with a copy.
    std::shared_ptr<Engine::Material> OwnMaterial();

private:
    std::shared_ptr<Engine::Material> _material;
    bool _owned = false;
};

}  // namespace Orvyn::UI
