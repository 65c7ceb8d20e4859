#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree: what is below it is drawn and hit-tested as one layer.
//
// A root canvas in screen space drives its own rect transform: an overlay canvas covers the
// screen with one canvas unit to scaleFactor pixels, so its world space is the screen in
// pixels; a camera canvas sits planeDistance in front of its camera and covers the camera's
// view (without a camera it behaves as an overlay). A world-space canvas is placed by hand.
// A canvas below another one is nested: it draws with its parent's sort order unless it
// overrides sorting, and takes its render mode and scale factor from the root.
//
// The canvas update (ForceUpdateCanvases) runs once a frame in the render phase: it brings
// the screen-driven rectangles up to date, rebuilds dirty layouts and refreshes the draw
// lists. The renderer calls it again before drawing, which costs nothing when nothing
// changed, so the order of render systems does not matter.
class Canvas : public UIBehaviour {
public:
    // Enabled canvases on active objects, in the order they were switched on.
    static const std::vector<Canvas*>& ActiveCanvases();
    static void ForceUpdateCanvases();

    // The root's render mode for a nested canvas.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // The sort order and sorting layer this canvas draws with: its own for a root canvas or
    // one that overrides sorting, else those of the canvas it draws with.
    int sortingOrder() const;
    void SetSortingOrder(int order);
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string name);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);

    // Canvas units to screen pixels; a nested canvas reports its root's. Set by a canvas
    // scaler on the root; values that are not positive are refused.
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value);

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    // The nearest enabled canvas above this one; nullptr for a root. Kept for one state of the
    // UI hierarchy: moving this object or any ancestor, or a canvas above switched on, off or
    // destroyed, finds it again.
    Canvas* parentCanvas() const;
    // Drawn on its own: a root canvas, or a nested one that overrides sorting.
    bool isSortingRoot() const;
    // The canvas whose sort order this one draws with.
    Canvas* sortingCanvas() const;
    // Position of this canvas's sorting canvas among all sorting canvases ordered by sort
    // order (ties: the order they were switched on).
    int renderOrder() const;
    // The camera pointer events on this canvas are seen through: nullptr for an overlay
    // canvas (or a camera canvas without a camera).
    Camera* eventCamera() const;
    // The area of the screen the canvas covers, in pixels.
    Rect pixelRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Brings a root canvas's rect transform in line with the screen, camera and scaler.
    void UpdateRootRect();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool registered_ = false;
    // The parent canvas, valid while the UI hierarchy generation is parentFor_ (0: never found).
    mutable Canvas* parentCanvas_ = nullptr;
    mutable uint64_t parentFor_ = 0;
};

}  // namespace Engine
