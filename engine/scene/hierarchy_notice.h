#pragma once

namespace Engine::detail {

// Told after any object moved to another parent or among its siblings, whatever its
// transform: what a layer above keeps about an object's ancestors (the UI's canvases and
// drawing order) holds only while the hierarchy stays as it was. A rect transform tells the
// UI itself; a plain transform between two canvases has no other way to say it moved. One
// listener, set by the UI when its first canvas switches on. Main thread only.
using HierarchyListener = void (*)();
void SetHierarchyListener(HierarchyListener listener);
void HierarchyMoved();

}  // namespace Engine::detail
