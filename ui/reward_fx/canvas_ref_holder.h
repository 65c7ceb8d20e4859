#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/toasts/i_canvas_ref_holder.h"

namespace Orvyn::UI {

// Holds the main UI canvas, under which toasts and event effects are parented.
class CanvasRefHolder : public KestrunFramework::CustomBehaviour, public ICanvasRefHolder {
public:
    Engine::Ref<Engine::Canvas> _mainCanvas;

    Engine::Canvas* mainCanvas() const override { return _mainCanvas.get(); }
};

}  // namespace Orvyn::UI
