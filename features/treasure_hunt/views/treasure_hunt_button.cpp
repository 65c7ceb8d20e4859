/*
 * Passes the hunt's state to the button's widgets, each of which may be unassigned, and routes a
 * tap to the end view or the popup according to the handler's current set.
 */
#include "features/treasure_hunt/views/treasure_hunt_button.h"

#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "features/treasure_hunt/views/treasure_hunt_popup.h"

namespace Orvyn::Feature::TreasureHunt {

void TreasureHuntButton::ActiveButton() { gameObject()->SetActive(true); }

void TreasureHuntButton::SetTimerText(const std::string& text) {
    if (Engine::Text* label = _remainingTimeText.get()) label->SetText(text);
}

void TreasureHuntButton::SetNotificationIconVisibility(bool visible) {
    if (Engine::GameObject* dot = _notificationGO.get()) dot->SetActive(visible);
}

void TreasureHuntButton::OnButtonClick() {
    const TreasureHuntHandler* handler = FindOne<TreasureHuntHandler>();
    if (!handler) return;
    // The return stands outside the inner check, so a finished set without an end view opens
    // nothing, not the popup.
    if (handler->IsAllRewardClaimInCurrentSet()) {
        if (auto* end = FindOne<TreasureHuntEndView>()) end->ShowView();
        return;
    }
    if (auto* popup = FindOne<TreasureHuntPopup>()) popup->ShowView();
}

}  // namespace Orvyn::Feature::TreasureHunt
