/*
 * Assembles popup pieces from scene objects and UI components. Node and Stretch create the
 * rectangles, Paint and Label give them content, and Dot, FillBar and PopupFrame combine these
 * steps. Parents must exist before their children, and the returned pointers refer to objects and
 * components held by the scene.
 */
#include "ui/helpers/popup_parts.h"

#include "engine/assets/sprites.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_overlay.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/helpers/rect_of.h"

namespace Orvyn::UI::PopupParts {

namespace {}  // namespace

// Both anchors are the same point, so the size delta is the rectangle's real size, whatever the
// parent's size.
Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    Engine::RectTransform* rect = RectOf(object);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

Engine::GameObject* Stretch(const std::string& name, Engine::Transform* parent) {
    return Engine::ScreenOverlay::FullScreen(name, parent);
}

// With an empty sprite name the image keeps no sprite and shows as a plain area of the colour.
Engine::Image* Paint(Engine::GameObject* object, Engine::Color colour, const std::string& sprite) {
    auto* image = object->AddComponent<Engine::Image>();
    if (!sprite.empty()) image->SetSprite(Engine::Sprites::Get(sprite).get());
    image->SetColor(colour);
    return image;
}

// White leaves the sprite's own colours unchanged when the image multiplies by its tint.
Engine::Image* Picture(Engine::GameObject* object, const std::string& sprite) {
    Engine::Image* image = Paint(object, Palette::kWhite, sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::GameObject* Dot(Engine::Transform* parent, Engine::Color colour, const DotLook& look) {
    // With the default look the centre lies 8 in from the corner on both axes; a 30 wide dot
    // reaches 15 from its centre, so it sticks out by 7.
    Engine::GameObject* dot = Node(look.name, parent, {1, 1}, {-look.inset, -look.inset}, {look.size, look.size});
    Paint(dot, colour)->SetRaycastTarget(false);
    dot->SetActive(false);
    return dot;
}

Engine::Text* Label(Engine::GameObject* object, const std::string& text, int size, const std::string& term,
                    const LabelLook& look) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(look.colour);
    label->SetAlignment(look.alignment);
    label->SetRaycastTarget(look.raycastTarget);
    if (!term.empty()) object->AddComponent<Engine::LocalisedText>()->SetTerm(term);
    return label;
}

UIPerfectFill* FillBar(Engine::GameObject* bar, const FillBarLook& look) {
    Paint(bar, look.back)->SetRaycastTarget(look.backTakesPresses);
    Engine::RectTransform* rect = LeftFill(bar, look.fill);
    auto* fill = rect->gameObject()->AddComponent<UIPerfectFill>();
    fill->zero = 0;
    fill->minusOne = 0;
    // The size delta equals the bar's width only while its left and right anchors coincide, as
    // they do on a Node.
    fill->totalWidth = RectOf(bar)->sizeDelta().x;
    fill->_rect = rect;
    return fill;
}

Engine::RectTransform* LeftFill(Engine::GameObject* bar, Engine::Color colour) {
    Engine::GameObject* fill = Stretch("Fill", bar->transform());
    Engine::RectTransform* rect = RectOf(fill);
    // Pulling the right anchor to the left edge, with zero offsets, leaves full height and no
    // width.
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    Paint(fill, colour)->SetRaycastTarget(false);
    return rect;
}

Engine::GameObject* PopupFrame(Engine::GameObject* root, Engine::Vector2 panelSize, const std::string& titleTerm) {
    Paint(root, kShadeColour);
    Engine::GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, panelSize);
    Paint(panel, kPanelColour);
    // The strip is 120 high and its centre 60 below the panel's top, so it lies flush with that
    // edge.
    Engine::GameObject* title = Node("Title", panel->transform(), {0.5f, 1}, {0, -60}, {panelSize.x, 120});
    Paint(title, kTitleColour);
    // The term doubles as the initial text, and white replaces the label's default dark colour.
    Label(Stretch("Text", title->transform()), titleTerm, 52, titleTerm)->SetColor(Engine::Color::white());
    return panel;
}

}  // namespace Orvyn::UI::PopupParts
