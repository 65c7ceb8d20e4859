/*
 * Builds the objects of an overlay window. Create makes the root with its canvas, optional scaler
 * and raycaster; FullScreen makes a stretched child, for which that root can serve as the parent.
 * Neither keeps a record of what it made: the caller gets the pointer.
 */
#include "engine/ui/screen_overlay.h"

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

GameObject* ScreenOverlay::Create(const std::string& name, const Options& options) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = root->AddComponent<Canvas>();
    if (!options.sortingLayer.empty()) canvas->SetSortingLayerName(options.sortingLayer);
    canvas->SetSortingOrder(options.sortingOrder);
    // Without a reference resolution no scaler is added at all.
    if (options.referenceResolution) {
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(*options.referenceResolution);
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    root->AddComponent<GraphicRaycaster>();
    return root;
}

GameObject* ScreenOverlay::FullScreen(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Anchors on the parent's opposite corners with zero offsets tie each edge to the parent's
    // edge, so the child follows when the parent changes size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return object;
}

}  // namespace Engine
