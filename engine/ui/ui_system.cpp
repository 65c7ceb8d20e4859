#include <memory>

#include "engine/loop/engine.h"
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
    if (!Token().expired()) return;
    auto token = std::make_shared<int>(0);
    Token() = token;
    AddSystem(FramePhase::Render, [token] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace Engine::detail::ui
