#pragma once

// The first-time tutorial's merge on the shipped board, as a player makes it: a finger drags
// from where the hand's drag starts to where it ends, through the event system.

#include <optional>

#include "engine/input/input_injector.h"
#include "engine/loop/engine.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace FtueMerge {

inline std::optional<Engine::Vector2> ScreenOf(const Engine::Transform* target) {
    const auto point = Orvyn::CoreGame::TutorialScreenSpace::ScreenPointOf(target);
    if (!point) return std::nullopt;
    return Engine::Vector2(point->x, point->y);
}

// Presses at `from`, moves in small steps to `to` and lets go there, one frame a step.
inline void DragOnScreen(Engine::Vector2 from, Engine::Vector2 to, double dt, int steps = 12) {
    Engine::InputInjector::PointerDown(from);
    Engine::Step(dt);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Engine::InputInjector::PointerMove(from + (to - from) * t);
        Engine::Step(dt);
    }
    Engine::InputInjector::PointerUp(to);
    Engine::Step(dt);
}

// The drag the hand shows; false when the hand shows no drag.
inline bool DragAsTheHandShows(const Orvyn::CoreGame::TutorialHandAnimation& hand, double dt) {
    const auto from = ScreenOf(hand.startPosition.get());
    const auto to = ScreenOf(hand.endPosition.get());
    if (!from || !to) return false;
    DragOnScreen(*from, *to, dt);
    return true;
}

}  // namespace FtueMerge
