/*
 * Keeps the selected item and shows it with one shared frame, which is moved from cell to cell.
 * Selecting stores the item, places the frame, updates the info view and starts the punch. Hiding
 * the frame leaves the selection in place, while resetting clears both and restores the default
 * info view.
 */
#include "board/input/item_frame_handler.h"

#include "board/input/i_item_info_view.h"
#include "board/input/i_tutorial_activity.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace Orvyn::CoreGame {

void ItemFrameHandler::SetSelectedFrame(BaseItem* item) {
    ICell* cell = item ? item->MyCell() : nullptr;
    if (!cell) {
        Engine::Log::Warning("[ItemFrameHandler] Only an item standing in a cell can be selected; the selection stays");
        return;
    }
    currentFramedItem = item;
    // A cell that is a scene component lends its transform; any other kind of cell gives only a
    // world position.
    if (auto* component = dynamic_cast<Engine::Component*>(cell)) {
        ShowFrameAt(component->transform());
    } else if (_currentFrameTransform) {
        _currentFrameTransform->SetPosition(cell->WorldPosition());
        _currentFrameTransform->gameObject()->SetActive(true);
    }
    item->SetInfoView();
    AnimateFrame();
}

void ItemFrameHandler::ResetSelectedFrame() {
    if (auto* infoView = FindOne<IItemInfoView>()) infoView->SetDefaultView();
    currentFramedItem = {};
    HideFrame();
}

void ItemFrameHandler::ShowFrameAt(Engine::Transform* target) {
    if (!_currentFrameTransform || !target) return;
    _currentFrameTransform->SetPosition(target->position());
    _currentFrameTransform->gameObject()->SetActive(true);
}

void ItemFrameHandler::HideFrame() {
    if (_currentFrameTransform) _currentFrameTransform->gameObject()->SetActive(false);
}

void ItemFrameHandler::AnimateFrame() {
    if (!_currentFrameTransform) return;
    // Finishes a running punch first, so a quick second tap does not start from a scale caught in
    // mid-swing.
    if (tween) tween->Complete();
    tween = Engine::Tweens::PunchScale(_currentFrameTransform.get(), {kPunch, kPunch, kPunch}, kPunchSeconds,
                                       kPunchVibrato, kPunchElasticity);
    tween.OnComplete(Engine::BindTo(this, [this] {
        // Sets the exact rest scale of 0.75, so repeated punches cannot drift. The frame is
        // checked again because it may be gone by then.
        if (_currentFrameTransform) _currentFrameTransform->SetLocalScale({kRestScale, kRestScale, kRestScale});
    }));
}

bool ItemFrameHandler::IsFrameShown() const {
    return _currentFrameTransform && _currentFrameTransform->gameObject()->activeSelf();
}

void ItemFrameHandler::OnApplicationFocus(bool focused) {
    if (!focused) {
        _isFromPause = true;
        return;
    }
    // Gaining focus without having lost it before, as may happen at startup, leaves the selection
    // alone.
    if (!_isFromPause) return;
    const auto* tutorials = FindOne<ITutorialActivity>();
    const bool tutorialActive = tutorials && tutorials->IsAnyTutorialActive();
    BaseItem* item = CurrentFramedItem();
    if (!tutorialActive && item && item->ItemType() != ItemType::Bubble) ResetSelectedFrame();
    // Cleared even when the selection was kept, so each loss of focus is answered once.
    _isFromPause = false;
}

}  // namespace Orvyn::CoreGame
