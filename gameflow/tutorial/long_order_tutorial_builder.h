#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class OrderRequestAcceptedView;
class OrderRequestStartView;

// The long orders' three tutorials. LongOrder: the hand on the map's invite icon, which the
// long-order manager points the first step at before it starts the tutorial (the map stays
// usable, and the request opens with the first touch), then a tap on the request's start
// button, which accepts the order. LongOrder1: a tap on the accepted popup's go button, which
// takes the player to the board. LongOrder2: on the board, a tap on the first item the long
// order's card in the order strip asks for. Left inactive, like every tutorial: the tutorial manager starts them.
struct LongOrderTutorialBuilder {
    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kInviteTerm = "LO_Invite";
    static constexpr const char* kStartTerm = "LO_Start";
    static constexpr const char* kLetsGoTerm = "LO_LetsGo";
    static constexpr const char* kCardTerm = "LO_Card";
    // The popups' steps wait for the popup to have shown; the card's for the board's curtain.
    static constexpr float kPopupStepDelay = 0.8f;
    static constexpr float kCardStepDelay = 1.0f;
    // How far above the icon and the card's item the bubble stands, in their canvases' units;
    // below the popups' buttons, clear of what the popups show.
    static constexpr float kInviteChatRise = 300.0f;
    static constexpr float kCardChatRise = 420.0f;
    static constexpr float kPopupChatRise = -290.0f;

    // A missing popup is logged and its step points at nothing.
    static void Build(Engine::Transform* parent, OrderRequestStartView* request, OrderRequestAcceptedView* accepted,
                      FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
