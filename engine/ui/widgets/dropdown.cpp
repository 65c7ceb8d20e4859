/*
 * Builds a dropdown's list on demand and throws it away when it closes, so an open list exists
 * just between Show and DestroyList. Show creates two hierarchies: the list under the dropdown
 * itself and a full-size blocker under the root canvas. Row toggles lead to OnSelectItem, which
 * sets the value and then hides the list, while a click on the blocker goes straight to Hide.
 * Value changes by index run through Set, which clamps, refreshes the caption and then notifies.
 * The two refs list_ and blocker_ are the open state, and both are cleared together.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine {

namespace {

// The blocker sorts one below this, at 29999, so the list's rows stay above it and still receive
// clicks.
constexpr int kListSortingOrder = 30000;
constexpr float kListInset = 4.0f;
const Color kRowInk{0.2f, 0.2f, 0.2f, 1.0f};

// CreateWith gives the object a RectTransform as its transform, which is what makes the
// static_cast below valid.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 position, Vector2 size) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetPivot(pivot);
    rect->SetRectValues(anchorMin, anchorMax, position, size);
    return rect;
}

// With the anchors spread over the whole parent, the size is relative to the parent's: an inset of
// 4 gives a size of -8 on both axes, which leaves 4 units free on each side.
RectTransform* Stretched(const std::string& name, Transform* parent, float inset = 0.0f) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset});
}

// The nearest enabled canvas at or above the object.
Canvas* CanvasAbove(const GameObject* object) {
    // The walk starts at the object itself, and a disabled canvas is passed over in favour of one
    // further up.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

void Dropdown::SetCaptionText(Text* value) {
    captionText_ = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value) {
    captionImage_ = value;
    RefreshShownValue();
}

// value_ is kept as it is: if it lies past the end of the new options, the caption is blank until
// a value in range is set.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// The reset to 0 does not call onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetItemHeight(float value) {
    // Written as a negated comparison so that NaN is refused as well as 0 and negative heights.
    if (!(value > 0.0f)) {
        Log::Error("Dropdown row height refused: it must be above 0");
        return;
    }
    itemHeight_ = value;
}

void Dropdown::SetListHeight(float value) {
    if (!(value > 0.0f)) {
        Log::Error("Dropdown list height refused: it must be above 0");
        return;
    }
    listHeight_ = value;
}

// With 3 options a request for 7 becomes 2. If 2 is already the value, nothing is refreshed and no
// listener is called.
void Dropdown::Set(int value, bool sendCallback) {
    if (options_.empty()) return;
    const int clamped = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    // Listeners run last, when value_ and the caption already agree on the new choice.
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    OptionData shown;
    // options() lets callers edit the list directly, so the index is checked here again; out of
    // range, the empty option blanks the caption.
    if (value_ >= 0 && value_ < static_cast<int>(options_.size())) shown = options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText_.get()) caption->SetText(shown.text);
    if (Image* image = captionImage_.get()) {
        image->SetSprite(shown.image.get());
        // An option without a sprite switches the image off rather than leaving it enabled with no
        // picture.
        image->SetEnabled(static_cast<bool>(shown.image));
    }
}

// --- the list ----------------------------------------------------------------------------

GameObject* Dropdown::BuildItem(Transform* content, const std::string& name, const OptionData& option, int index,
                                bool isOn) {
    const float h = itemHeight_;
    // Rows hang from the top edge of the content: with a height of 40, row 2 sits at y = -80. The
    // template's index of -1 is raised to 0, so it takes the place of the first row.
    RectTransform* row = MakeRect(name, content, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -h * static_cast<float>(std::max(index, 0))},
                                  {0, h});
    GameObject* object = row->gameObject();

    auto* background = Stretched("Item Background", row)->gameObject()->AddComponent<Image>();
    auto* check = MakeRect("Item Checkmark", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {h * 0.5f, 0}, {h * 0.5f, h * 0.5f})
                      ->gameObject()
                      ->AddComponent<Image>();
    check->SetColor(kRowInk);
    // Checkmark, picture and label ignore raycasts, which leaves the background as the row's
    // target for the pointer.
    check->SetRaycastTarget(false);

    // The checkmark takes a square of one row height, so the label starts at 40 for a 40 high row,
    // or at 80 when a picture fills a second square.
    float labelLeft = h;
    Image* picture = nullptr;
    if (option.image) {
        picture = MakeRect("Item Image", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {h * 1.5f, 0}, {h * 0.8f, h * 0.8f})
                      ->gameObject()
                      ->AddComponent<Image>();
        picture->SetSprite(option.image.get());
        picture->SetRaycastTarget(false);
        labelLeft += h;
    }

    RectTransform* labelRect = Stretched("Item Label", row);
    labelRect->SetOffsetMin({labelLeft, 0});
    labelRect->SetOffsetMax({-kListInset, 0});
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    const Text* caption = captionText_.get();
    // The label copies the caption's look so that the rows match the closed dropdown; without a
    // caption it keeps its own font and size and uses the dark row colour.
    label->SetFont(caption ? caption->font() : label->font());
    label->SetFontSize(caption ? caption->fontSize() : label->fontSize());
    label->SetColor(caption ? caption->color() : kRowInk);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetRaycastTarget(false);
    label->SetText(option.text);

    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(check);
    // The state is set silently and before the listener is added, so building the chosen row does
    // not count as choosing it.
    toggle->SetIsOnWithoutNotify(isOn);

    auto* item = object->AddComponent<DropdownItem>();
    item->text = label;
    item->image = picture;
    item->toggle = toggle;
    item->index = index;

    if (index >= 0) {
        // The listener holds a Ref instead of the raw pointer, and OnSelectItem tests it for null.
        // The bool is ignored because a click on a row is a choice whether it turned the toggle on
        // or off.
        Ref<Toggle> rowToggle(toggle);
        toggle->onValueChanged.AddListener(this, [this, rowToggle, index](bool) { OnSelectItem(index, rowToggle.get()); });
    }
    return object;
}

void Dropdown::Show() {
    // The list_ test keeps a second Show from building another list over the open one.
    if (!IsActive() || !IsInteractable() || list_) return;
    Canvas* own = CanvasAbove(gameObject());
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root) {
        Log::Error("Dropdown '" + name() + "' is not inside a canvas: its list cannot open");
        return;
    }

    // Three rows of 40 need 120 plus 8 for the insets, so the list is 128 high. Ten rows would
    // need 408 and are cut to the default limit of 300, and the 400 high content then scrolls
    // inside a viewport of 292.
    const float rows = static_cast<float>(options_.size()) * itemHeight_;
    const float height = std::min(listHeight_, rows + 2.0f * kListInset);
    // Anchored to the dropdown's bottom edge with its pivot on top, so the list hangs downwards at
    // the dropdown's width.
    RectTransform* listRect = MakeRect("Dropdown List", transform(), {0, 0}, {1, 0}, {0.5f, 1.0f}, {0, 0}, {0, height});
    GameObject* listObject = listRect->gameObject();
    auto* listCanvas = listObject->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    listObject->AddComponent<GraphicRaycaster>();
    listObject->AddComponent<Image>();

    RectTransform* viewport = Stretched("Viewport", listRect, kListInset);
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, rows});

    auto* scroll = listObject->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    // An index of -1 means that this row gets no selection listener.
    BuildItem(content, "Item", OptionData{}, -1, false)->SetActive(false);
    Toggle* chosen = nullptr;
    for (size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* row = BuildItem(content, "Item " + std::to_string(i) + ": " + options_[i].text, options_[i], index,
                                    index == value_);
        if (index == value_) chosen = row->GetComponent<Toggle>();
    }

    // No room below the dropdown inside the canvas: open upwards.
    auto* rootRect = root->rectTransform();
    // The list's lower corner is compared in the root canvas's own space, so the test holds
    // whatever the scale of the canvas. To flip, the pivot moves to the bottom and the anchors to
    // the dropdown's top edge, with the height unchanged.
    if (rootRect) {
        const Vector3 bottom = rootRect->InverseTransformPoint(listRect->GetWorldCorners()[0]);
        if (bottom.y < rootRect->rect().yMin()) {
            listRect->SetPivot({0.5f, 0.0f});
            listRect->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, height});
        }
    }
    list_ = listObject;

    // Parented to the root canvas rather than the nearest one, so that it spans the whole canvas
    // even when the dropdown sits in a nested one.
    RectTransform* blockerRect = Stretched("Blocker", root->transform());
    GameObject* blocker = blockerRect->gameObject();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(kListSortingOrder - 1);
    blocker->AddComponent<GraphicRaycaster>();
    // The image is fully transparent: it is there to be hit by the pointer, not to be seen.
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    auto* catcher = blocker->AddComponent<Button>();
    catcher->SetTransition(Selectable::Transition::None);
    catcher->onClick.AddListener(this, [this] { Hide(); });
    blocker_ = blocker;

    // Selection starts on the current choice; chosen stays null when there are no options or the
    // value is out of range.
    if (chosen) chosen->Select();
}

// Picking the current choice again leaves the value alone and notifies nobody, but still closes
// the list.
void Dropdown::OnSelectItem(int index, Toggle* toggle) {
    // A click on the chosen row turns its toggle off: it stays the choice.
    if (toggle && !toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    SetValue(index);
    Hide();
}

// Clearing the refs right after Destroy makes IsExpanded false at once, so Show can build a new
// list.
void Dropdown::DestroyList() {
    if (GameObject* b = blocker_.get()) Destroy(b);
    if (GameObject* l = list_.get()) Destroy(l);
    blocker_ = nullptr;
    list_ = nullptr;
}

void Dropdown::Hide() {
    if (!list_ && !blocker_) return;
    DestroyList();
    // Selection returns to the dropdown because the selected row goes away with the list.
    if (IsActive()) Select();
}

// --- events ------------------------------------------------------------------------------

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

// Brings the caption in line with options edited or set while the dropdown was off.
void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

// Calls DestroyList rather than Hide, so a dropdown that is being switched off does not try to
// select itself.
void Dropdown::OnDisable() {
    DestroyList();
    Selectable::OnDisable();
}

}  // namespace Engine
