/*
 * Builds the nudge's object tree in code and returns the handler at its root. The root carries the
 * overlay canvas and the NudgeHandler, its child carries the NudgeHand, and a picture below that
 * is what gets moved and drawn. The handler switches the middle object on and off, while the hand
 * animates the picture.
 */
#include "board/guidance/nudge_prefab.h"

#include "board/guidance/nudge_hand.h"
#include "board/guidance/nudge_handler.h"
#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sorting_layers.h"

namespace Orvyn::CoreGame {

NudgeHandler* NudgePrefab::Build(Engine::Transform* parent) {
    // The layer is added before the canvas below refers to it by name.
    Engine::SortingLayers::Add(kSortingLayer);
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("NudgeCanvas", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayerName(kSortingLayer);
    canvas->SetSortingOrder(kSortingOrder);
    auto* handler = root->AddComponent<NudgeHandler>();

    Engine::GameObject* handObject = Engine::GameObject::CreateWith<Engine::RectTransform>("NudgeHand", root->transform());
    auto* hand = handObject->AddComponent<NudgeHand>();
    // The fingertip is the picture's top-left corner, so the hand hangs below and beside its
    // target and leaves it in view.
    Engine::GameObject* picture = Engine::GameObject::CreateWith<Engine::RectTransform>("NudgeHandImage", handObject->transform());
    auto* rect = static_cast<Engine::RectTransform*>(picture->transform());
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({kHandSize, kHandSize});
    auto* image = picture->AddComponent<Engine::Image>();
    // The picture lies over its target, so it must let taps through to what is underneath.
    image->SetRaycastTarget(false);
    hand->handTransform = picture->transform();
    hand->hand = image;
    // The order is fixed: NudgeHand shows index 0 as the open hand and index 1 as the pressing
    // one.
    hand->hands = {Engine::Sprites::Get("tutorial_visuals/hand_open"), Engine::Sprites::Get("tutorial_visuals/hand_press")};
    hand->animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    image->SetSprite(hand->hands.front().get());
    // The hand must start inactive: the handler takes an active hand for a nudge in progress and
    // would refuse to start another.
    handObject->SetActive(false);
    handler->nudgeHand = hand;
    return handler;
}

}  // namespace Orvyn::CoreGame
