/*
 * Keeps the list of event buttons in step with what the container shows: adding reparents a
 * button, removing unlists and deactivates it but leaves it under the container.
 */
#include "ui/helpers/event_button_view.h"

#include <algorithm>

namespace Orvyn::UI {

void EventButtonView::AddButton(Engine::GameObject* eventButton, const Engine::Vector3& localScale) {
    if (!eventButton) return;
    eventButton->transform()->SetParent(_parentTransform.get(), true);
    _eventButtons.emplace_back(eventButton);
    // Set after the reparenting, so the given scale is the one that remains.
    eventButton->transform()->SetLocalScale(localScale);
}

void EventButtonView::RemoveButton(Engine::GameObject* eventButton) {
    if (!eventButton) return;
    auto it = std::find(_eventButtons.begin(), _eventButtons.end(), Engine::Ref<Engine::GameObject>(eventButton));
    if (it == _eventButtons.end()) return;
    _eventButtons.erase(it);
    eventButton->SetActive(false);
}

}  // namespace Orvyn::UI
