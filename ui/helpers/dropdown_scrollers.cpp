/*
 * Two ways to bring a dropdown's selected option into view, both using DropdownScroll for the
 * position. FocusedDropdown sits on the dropdown and reacts to a click by counting toggles;
 * CustomDropDownScrollToSelected sits on the list and measures row heights when enabled.
 */
#include "ui/helpers/dropdown_scrollers.h"

#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/helpers/dropdown_scroll.h"

namespace Orvyn::UI {

void FocusedDropdown::Awake() { dropdown = gameObject()->GetComponent<Engine::Dropdown>(); }

void FocusedDropdown::OnPointerClick(Engine::PointerEventData&) { StartCoroutine(FocusNextFrame()); }

Engine::Routine FocusedDropdown::FocusNextFrame() {
    co_await Engine::NextFrame{};
    // Checked after the wait, since the dropdown may have gone during that frame.
    if (!dropdown) co_return;
    Engine::Transform* list = transform()->Find("Dropdown List");
    // With no open list under the dropdown there is nothing to scroll, so the click ends here.
    if (!list) co_return;
    auto* scroll = list->gameObject()->GetComponent<Engine::ScrollRect>();
    if (!scroll || !scroll->content()) co_return;
    std::vector<Engine::Toggle*> toggles = scroll->content()->gameObject()->GetComponentsInChildren<Engine::Toggle>();
    const int v = dropdown->value();
    const auto n = static_cast<int>(toggles.size());
    // The value indexes the toggles below, so it must lie within their number.
    if (v < 0 || v >= n) co_return;
    // A single option yields no position: the scroll stays as it is, but its toggle is still
    // selected.
    if (auto position = DropdownScroll::FocusedPosition(v, n)) scroll->SetVerticalNormalizedPosition(*position);
    if (Engine::EventSystem* events = Engine::EventSystem::current())
        events->SetSelectedGameObject(toggles[static_cast<size_t>(v)]->gameObject());
}

void CustomDropDownScrollToSelected::OnEnable() {
    auto* scroll = gameObject()->GetComponent<Engine::ScrollRect>();
    auto* dropdown = gameObject()->GetComponentInParent<Engine::Dropdown>();
    auto* viewport = dynamic_cast<Engine::RectTransform*>(transform()->Find("Viewport"));
    auto* content = dynamic_cast<Engine::RectTransform*>(transform()->Find("Viewport/Content"));
    auto* item = dynamic_cast<Engine::RectTransform*>(transform()->Find("Viewport/Content/Item"));
    // A failed Find passes through dynamic_cast as null, so this one test covers missing objects
    // and wrong types; the list then keeps its position.
    if (!scroll || !dropdown || !viewport || !content || !item) return;
    scroll->SetVerticalNormalizedPosition(DropdownScroll::ScrollToSelectedPosition(
        item->rect().height, dropdown->value(), content->rect().height, viewport->rect().height));
}

}  // namespace Orvyn::UI
