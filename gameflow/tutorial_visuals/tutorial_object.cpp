/*
 * Lifts an object to the tutorial's sorting through a Canvas, closes the UI and fake highlighter
 * masks and switches on the tap blocker. ResetLayer undoes this, and the controller forwards both
 * calls to the object found by its id.
 */
#include "gameflow/tutorial_visuals/tutorial_object.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/component/i_library.h"

namespace Orvyn::CoreGame {

void TutorialObject::SetLayer() {
    // A second lift would find the Canvas added by the first and mark it as not added, so
    // ResetLayer would no longer remove it.
    if (lifted_) {
        Engine::Log::Warning("TutorialObject.SetLayer: " + gameObject()->name() + " is lifted already");
        return;
    }
    Engine::Canvas* canvas = _canvas.get();
    if (!canvas) canvas = gameObject()->GetComponent<Engine::Canvas>();
    // Must be decided before AddComponent fills the pointer.
    isCanvasRunTimeAdded_ = canvas == nullptr;
    if (!canvas) canvas = gameObject()->AddComponent<Engine::Canvas>();
    _canvas = canvas;
    sortingBackup_.Lift(*canvas, sortingLayerTutorial, sortingOrderTutorial);
    maskSortingOrder_.Close(FindHighlighterMask(TutorialHighliterType::UiHighlighter));
    fakeMaskSortingOrder_.Close(FindHighlighterMask(TutorialHighliterType::FakeHighlighter));
    if (Engine::GameObject* blocker = _tapBlockerGO.get()) blocker->SetActive(true);
    lifted_ = true;
}

void TutorialObject::RestoreOutside() {
    maskSortingOrder_.Restore();
    fakeMaskSortingOrder_.Restore();
    if (Engine::GameObject* blocker = _tapBlockerGO.get()) blocker->SetActive(false);
}

void TutorialObject::ResetLayer() {
    if (!lifted_) return;
    if (Engine::Canvas* canvas = _canvas.get()) {
        // A Canvas added by SetLayer is removed; one that was there before gets its sorting back.
        if (isCanvasRunTimeAdded_) {
            Engine::Destroy(canvas);
            _canvas.reset();
        } else {
            sortingBackup_.Restore(*canvas);
        }
    }
    isCanvasRunTimeAdded_ = false;
    RestoreOutside();
    lifted_ = false;
}

// The Canvas goes with the object, so only the masks and the blocker need restoring.
void TutorialObject::OnDestroy() {
    if (!lifted_) return;
    RestoreOutside();
    lifted_ = false;
}

TutorialObject* TutorialLayerController::Target() const {
    KestrunFramework::ILibrary* library = ml();
    TutorialObject* target = library ? library->GetBehaviourFromLibraryById<TutorialObject>(_id.stringId) : nullptr;
    if (!target) Engine::Log::Warning("TutorialLayerController: no TutorialObject with id " + _id.stringId);
    return target;
}

void TutorialLayerController::SetLayer() {
    if (TutorialObject* target = Target()) target->SetLayer();
}

void TutorialLayerController::ResetLayer() {
    if (TutorialObject* target = Target()) target->ResetLayer();
}

}  // namespace Orvyn::CoreGame
