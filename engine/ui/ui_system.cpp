#include <memory>

#include "engine/loop/engine.h"
#include "engine/scene/hierarchy_notice.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_internal.h"

namespace Engine::detail::ui {

namespace {
// The frame system owns a token; ResetEngine drops the engine's systems and with them the
// token, which is how the UI learns it must plug in again.
std::weak_ptr<int>& Token() {
    static std::weak_ptr<int> token;
    return token;
}
}  // namespace

void EnsureFrameSystem() {
    // A plain transform that moves says so here: what the UI keeps about ancestors (each
    // canvas's parent canvas, each graphic's canvas and depth) is rebuilt from the generation.
    SetHierarchyListener(&HierarchyChanged);
    if (!Token().expired()) return;
    auto token = std::make_shared<int>(0);
    Token() = token;
    AddSystem(FramePhase::Render, [token] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace Engine::detail::ui
