/*
 * Builds the tutorial overlay's object tree in code and registers that builder as a prefab. Build
 * creates the root canvas with its element handler first, then hangs the dim, the highlighters,
 * the chat bubble and the hand below it. Each finished part is stored in a field of the handler,
 * which makes the handler the hub that reaches them. Pointer events on the board highlighter
 * travel the other way, through a relay component whose signals call the handler.
 */
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text.h"
#include "engine/world/sorting_layers.h"
#include "gameflow/tutorial_visuals/tutorial_bg_animation.h"
#include "gameflow/tutorial_visuals/tutorial_board_touch.h"
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"
#include "gameflow/tutorial_visuals/tutorial_dim_background.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_input.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "ui/guards/safe_area.h"
#include "ui/helpers/rect_of.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

using UI::RectOf;

// Both anchors sit at the parent's centre, so the size delta is the node's real size and an
// anchored position is an offset from that centre. The pivot decides which point of the node lands
// on that position.
GameObject* Node(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return object;
}

// Gives a part its own nested canvas so that it can leave the root's order: at 20 it draws over
// both the dim at 10 and targets lifted to 11. Without the override the canvas would draw with its
// parent and the layer and order set here would have no effect.
void OwnSorting(GameObject* object, int order) {
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(TutorialOverlayPrefab::kSortingLayer);
    canvas->SetSortingOrder(order);
}

// Makes one cut-out with its shape and sorting range. With uiInput the cut-out also gets
// TutorialHighlighterInput; the board cut-out goes without it, because Build gives it a
// TutorialItemMovementHandler instead.
TutorialHighlighterMask* Highlighter(const std::string& name, Engine::Transform* parent, bool uiInput) {
    GameObject* object = Node(name, parent, {TutorialOverlayPrefab::kHighlighterSize, TutorialOverlayPrefab::kHighlighterSize});
    auto* shape = object->AddComponent<Engine::Image>();
    shape->SetSprite(Engine::Sprites::Get("tutorial_visuals/highlighter").get());
    auto* mask = object->AddComponent<TutorialHighlighterMask>();
    mask->shape = shape;
    mask->sortingLayerName = TutorialOverlayPrefab::kSortingLayer;
    mask->frontSortingOrder = TutorialOverlayPrefab::kOverlayOrder;
    // The range starts as back 9 and front 10. MaskSortingBackup::Close shuts the cut by raising
    // the back to the front, here 9 to 10, so the two must differ at the start for closing to
    // change anything.
    mask->backSortingOrder = TutorialOverlayPrefab::kOverlayOrder - 1;
    if (uiInput) object->AddComponent<TutorialHighlighterInput>();
    object->SetActive(false);
    return mask;
}

}  // namespace

void TutorialOverlayPrefab::EnsureSortingLayer() { Engine::SortingLayers::Add(kSortingLayer); }

GameObject* TutorialOverlayPrefab::Build() {
    // The layer must exist before the root canvas and the nested canvases are assigned to it by
    // name.
    EnsureSortingLayer();
    Engine::ScreenOverlay::Options overlay;
    overlay.sortingOrder = kOverlayOrder;
    overlay.sortingLayer = kSortingLayer;
    GameObject* root = Engine::ScreenOverlay::Create("TutorialOverlay", overlay);
    auto* handler = root->AddComponent<TutorialElementHandler>();
    handler->handSidePaddingWorld = 20.0f;  // the overlay's world units are pixels

    GameObject* dimObject = Engine::ScreenOverlay::FullScreen("Background", root->transform());
    dimObject->AddComponent<Engine::Image>();
    auto* dim = dimObject->AddComponent<TutorialDimBackground>();
    dim->SetColor(kDimColour);
    dimObject->AddComponent<TutorialBGAnimation>();
    dimObject->SetActive(false);
    handler->tutorialBackGroundImage = dim;

    TutorialHighlighterMask* ui = Highlighter("UiHighlighter", root->transform(), true);
    TutorialHighlighterMask* board = Highlighter("BoardHighlighter", root->transform(), false);
    TutorialHighlighterMask* fake = Highlighter("FakeHighlighter", root->transform(), true);
    // The relay lives on the board highlighter and the handler on the root of the same tree. The
    // handler is passed as the owner of each subscription as well as captured by it.
    auto* relay = board->gameObject()->AddComponent<TutorialItemMovementHandler>();
    relay->_onMouseDown.Add(handler, [handler] { handler->OnHighlighterPointerDown(); });
    relay->_onMouseUp.Add(handler, [handler] { handler->OnHighlighterPointerUp(); });
    relay->_onTap.Add(handler, [handler] { handler->OnHighlighterClicked(); });
    relay->_onEndDrag.Add(handler, [handler] { handler->OnHighlighterEndDrag(); });
    // The handler finds a mask by its type, while the dim keeps a plain list of the same masks. A
    // new highlighter has to be entered in both.
    handler->highlighterDatas = {{TutorialHighliterType::UiHighlighter, ui},
                                 {TutorialHighliterType::BoardHighlighter, board},
                                 {TutorialHighliterType::FakeHighlighter, fake}};
    dim->masks = {ui, board, fake};

    GameObject* chatObject = Node("Chat", root->transform(), {560, 180});
    OwnSorting(chatObject, kPointerOrder);
    auto* bubble = chatObject->AddComponent<Engine::Image>();
    bubble->SetColor(kChatColour);
    // The bubble, the portrait and the text all refuse raycasts, so the guide does not catch taps
    // meant for what lies beneath it.
    bubble->SetRaycastTarget(false);
    GameObject* character = Node("Character", chatObject->transform(), {160, 200}, {0.5f, 0.0f});
    // The pivot is the portrait's bottom centre. The bubble is 180 high, so y -90 stands the
    // portrait on its lower edge, and the 200 high picture rises 20 above the top. From x -300 to
    // -140 it also sticks out 20 past the left edge at -280.
    RectOf(character)->SetAnchoredPosition({-220, -90});
    auto* portrait = character->AddComponent<Engine::Image>();
    portrait->SetSprite(Engine::Sprites::Get("tutorial_visuals/guide").get());
    portrait->SetRaycastTarget(false);
    GameObject* textObject = Node("Text", chatObject->transform(), {360, 150});
    // The text spans x -110 to 250, which leaves 30 to the portrait on its left and 30 to the
    // bubble's right edge at 280. Changing either size or offset means checking both gaps again.
    RectOf(textObject)->SetAnchoredPosition({70, 0});
    auto* text = textObject->AddComponent<Engine::Text>();
    text->SetFontSize(30);
    text->SetColor({0.15f, 0.12f, 0.10f, 1.0f});
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    auto* localised = textObject->AddComponent<Engine::LocalisedText>();
    auto* chat = chatObject->AddComponent<TutorialChatView>();
    chat->chatdialogText = localised;
    // The safe area is a full-screen child of the root, not of the bubble, so it stays active
    // while the bubble is switched off and its rect measures the screen instead of the bubble.
    GameObject* safeObject = Engine::ScreenOverlay::FullScreen("SafeArea", root->transform());
    auto* safeArea = safeObject->AddComponent<UI::SafeArea>();
    safeArea->panelRect = RectOf(safeObject);
    chat->safeArea = safeArea;
    chatObject->SetActive(false);
    handler->tutorialChatView = chat;

    // The root has no size, so its position is a single point, and the picture's pivot is placed
    // on it.
    GameObject* handRoot = Node("Hand", root->transform(), {0, 0});
    OwnSorting(handRoot, kPointerOrder);
    auto* hand = handRoot->AddComponent<TutorialHandAnimation>();
    // The fingertip is the picture's top-left corner: the hand hangs below and beside its target.
    GameObject* handPicture = Node("HandImage", handRoot->transform(), {kHandSize, kHandSize}, {0.0f, 1.0f});
    auto* handImage = handPicture->AddComponent<Engine::Image>();
    handImage->SetRaycastTarget(false);
    hand->handTransform = handPicture->transform();
    hand->hand = handImage;
    hand->hands = {Engine::Sprites::Get("tutorial_visuals/hand_open"), Engine::Sprites::Get("tutorial_visuals/hand_press")};
    hand->animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    // Shows the open hand as the first picture. The list must be filled before this line, since
    // front() needs at least one entry.
    handImage->SetSprite(hand->hands.front().get());
    handRoot->SetActive(false);
    handler->tutorialHandAnimation = hand;
    return root;
}

// Passes the builder itself, not a finished object, so registering creates no overlay here.
Engine::Prefab TutorialOverlayPrefab::Register() { return Engine::Prefabs::Register(kAddress, &TutorialOverlayPrefab::Build); }

}  // namespace Orvyn::CoreGame
