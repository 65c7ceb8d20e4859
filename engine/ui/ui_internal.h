#pragma once

// State shared between the UI classes; not for game code.

#include <cstdint>

namespace Engine {
class GameObject;
class UIBehaviour;
}  // namespace Engine

namespace Engine::detail::ui {

using Notice = void (UIBehaviour::*)();
// Sends a notice to the live UI behaviours of the object (of its whole subtree).
void Send(GameObject& object, Notice notice);
void SendInSubtree(GameObject& object, Notice notice);

// Canvases driven by the screen take its new size (canvas.cpp).
void OnScreenChanged();

// Plugs the canvas update into the frame once per engine life (ui_system.cpp).
void EnsureFrameSystem();

struct Counters {
    // Bumped whenever what is drawn where may have changed: graphics or canvases switched
    // on or off, objects moved in the hierarchy or among their siblings. Draw lists and each
    // graphic's canvas and depth are rebuilt from it lazily.
    uint64_t hierarchy = 1;
    // The hierarchy value the draw lists were built for.
    uint64_t listsBuiltFor = 0;
    // Bumped whenever a rect transform moves, turns, scales, resizes or changes parent; the
    // cached world matrices of rect transforms are valid for one value.
    uint64_t transforms = 1;
};
// Plain counters read on every pointer test, so kept free of function-local statics.
inline Counters counters;

inline uint64_t HierarchyGeneration() { return counters.hierarchy; }
inline void HierarchyChanged() { ++counters.hierarchy; }
inline uint64_t TransformEpoch() { return counters.transforms; }
inline void TransformChanged() { ++counters.transforms; }

}  // namespace Engine::detail::ui
