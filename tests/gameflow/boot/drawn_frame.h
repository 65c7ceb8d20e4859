#pragma once

#include <optional>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list_builder.h"

namespace BootScene {

// The screen box (top-left origin, as drawn) of the named object's drawing in the frame about
// to be shown; nullopt when it is not drawn.
inline std::optional<Engine::Rect> DrawnRectOf(const std::string& name) {
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.name == name) return command.rect;
    return std::nullopt;
}

// The screen point (bottom-left origin, as input takes it) at the centre of the named object's
// drawing in the frame about to be shown; nullopt when it is not drawn.
inline std::optional<Engine::Vector2> DrawnCentreOf(const std::string& name) {
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.name == name)
            return Engine::Vector2(command.rect.center().x, static_cast<float>(frame.height) - command.rect.center().y);
    return std::nullopt;
}

inline bool Drawn(const std::string& name) { return DrawnCentreOf(name).has_value(); }

}  // namespace BootScene
