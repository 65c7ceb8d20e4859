#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial_visuals/tutorial_sorting_lift.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Orvyn::CoreGame {

// A UI object a tutorial lifts above its dim: its canvas (one is added when it has none)
// moves to the tutorial's sorting, and the UI highlighters stop cutting the dim meanwhile.
//
// One lift at a time: lifting again before the reset keeps the first backup, so the reset
// always returns to the sorting from before the tutorial. When the object is destroyed
// while lifted, what lives on (the masks, the tap blocker) is put back at once.
class TutorialObject : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _tapBlockerGO;
    std::string sortingLayerTutorial = "Tutorial";
    int sortingOrderTutorial = 11;

    void SetLayer();
    void ResetLayer();

    bool isLifted() const { return lifted_; }
    bool isCanvasRunTimeAdded() const { return isCanvasRunTimeAdded_; }

    void OnDestroy() override;

private:
    void RestoreOutside();

    CanvasSortingBackup sortingBackup_;
    MaskSortingBackup maskSortingOrder_;
    MaskSortingBackup fakeMaskSortingOrder_;
    bool isCanvasRunTimeAdded_ = false;
    bool lifted_ = false;
};

// Lifts the TutorialObject whose component id it names.
class TutorialLayerController : public KestrunFramework::CustomBehaviour {
public:
    KestrunFramework::ComponentId _id;

    void SetLayer();
    void ResetLayer();

private:
    TutorialObject* Target() const;
};

}  // namespace Orvyn::CoreGame
