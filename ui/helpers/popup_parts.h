#pragma once

#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/widgets/button.h"
#include "ui/helpers/palette.h"

namespace Orvyn::UI {
class UIPerfectFill;
}

namespace Orvyn::UI::PopupParts {

// The pieces the popup and screen templates are built from, placed as an editor would.

inline constexpr Engine::Color kPanelColour = Palette::kPanelCream;
inline constexpr Engine::Color kTitleColour = Palette::kTitleBlue;
inline constexpr Engine::Color kButtonColour = Palette::kButtonAmber;
inline constexpr Engine::Color kTextColour = Palette::kText;
inline constexpr Engine::Color kShadeColour = Palette::kShade;

// A rectangle anchored at a point of its parent (0..1 on each axis), offset from it.
Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size);
// A rectangle covering its parent.
Engine::GameObject* Stretch(const std::string& name, Engine::Transform* parent);
Engine::Image* Paint(Engine::GameObject* object, Engine::Color colour, const std::string& sprite = {});
// A sprite shown in its own colours, keeping its aspect; it takes no presses, so a press
// reaches what lies under it.
Engine::Image* Picture(Engine::GameObject* object, const std::string& sprite);

// Where a label differs from the usual dark, centred text. Labels take no presses unless
// asked, so a press on a button's label reaches the button.
struct LabelLook {
    Engine::Color colour = kTextColour;
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    bool raycastTarget = false;
};
// A text; with a term it is localised.
Engine::Text* Label(Engine::GameObject* object, const std::string& text, int size, const std::string& term = {},
                    const LabelLook& look = {});
// A notification dot in the parent's top right corner, hidden until its view shows it.
struct DotLook {
    std::string name = "NotificationDot";
    float size = 30;
    // From the parent's corner to the dot's centre, on each axis.
    float inset = 8;
};
Engine::GameObject* Dot(Engine::Transform* parent, Engine::Color colour, const DotLook& look = {});
// A bar filling from its left edge over a node the caller placed: the fill's right edge sits
// at the value (0..1) times the node's width, so the node has its size before this.
struct FillBarLook {
    Engine::Color back;
    Engine::Color fill;
    // Whether the background takes presses, keeping them from what lies under it.
    bool backTakesPresses = true;
};
UIPerfectFill* FillBar(Engine::GameObject* bar, const FillBarLook& look);
// The fill's rectangle alone, at no width, for a bar that moves its edge by other means.
Engine::RectTransform* LeftFill(Engine::GameObject* bar, Engine::Color colour);
// A view's root: covers the screen with a shade, inactive, with a centred panel and its
// title. Returns the panel.
Engine::GameObject* PopupFrame(Engine::GameObject* root, Engine::Vector2 panelSize, const std::string& titleTerm);

// The button calls the target's handler. The listener is tied to the target's object: it is
// skipped once that object is gone and is removed with RemoveListeners(object).
template <class T, class Owner>
    requires std::is_base_of_v<Owner, T>
Engine::Button* Clickable(Engine::GameObject* object, T* target, void (Owner::*onClick)()) {
    auto* button = object->AddComponent<Engine::Button>();
    // The target may be removed from a living object.
    Engine::Ref<T> handle(target);
    button->onClick.AddListener(target->gameObject(), [handle, onClick] {
        if (T* t = handle.get()) (t->*onClick)();
    });
    return button;
}

// A labelled button at a place of the panel.
template <class T, class Owner>
    requires std::is_base_of_v<Owner, T>
Engine::GameObject* LabelledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                   Engine::Vector2 size, const std::string& term, T* target, void (Owner::*onClick)(),
                                   Engine::Color colour = kButtonColour) {
    Engine::GameObject* button = Node(name, parent, {0.5f, 0.5f}, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    Label(Stretch("Label", button->transform()), term, 34, term);
    return button;
}

// The panel's "CloseButton" in its top right corner with its "X"; the button walks find it by
// that name.
template <class T, class Owner>
    requires std::is_base_of_v<Owner, T>
Engine::Button* CloseButton(Engine::GameObject* panel, T* view, void (Owner::*onClick)(),
                            Engine::Color colour = kButtonColour, const LabelLook& look = {}) {
    Engine::GameObject* close = Node("CloseButton", panel->transform(), {1, 1}, {-60, -60}, {90, 90});
    Paint(close, colour);
    Engine::Button* button = Clickable(close, view, onClick);
    Label(Stretch("Label", close->transform()), "X", 52, {}, look);
    return button;
}

}  // namespace Orvyn::UI::PopupParts
