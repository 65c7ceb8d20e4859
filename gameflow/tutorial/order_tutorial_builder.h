#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class GameplayView;

// The tutorials of the orders and of the level's end, each started by what it teaches:
// - FirstOrder (an order becomes ready to serve): a tap on the first ready order's serve button,
//   shown through the dim, serves it.
// - GiftBoxNonIntrusive (the level's rewards are claimed on the board): the hand points at the
//   gift box without dimming; the player's own tap opens it.
// - DailyDeals then ClickOnFreeItem (the level-complete popup closes with a free daily deal
//   waiting): a tap on the bar's shop button opens the shop at the daily deals, a tap on the
//   free deal takes it.
// Run-time targets are looked up as each step shows. The tutorial objects are left inactive:
// TutorialManager::Init activates them.
struct OrderTutorialBuilder {
    // The English and Arabic texts are under assets/localisation/tutorial/.
    static constexpr const char* kFirstOrderTerm = "FO_Serve";
    static constexpr const char* kGiftBoxTerm = "GB_Gift";
    static constexpr const char* kDailyDealsTerm = "DD_Shop";
    static constexpr const char* kFreeItemTerm = "DD_Free";
    // The bubble of a step on the order strip sits below its target, in canvas units.
    static constexpr float kChatDrop = -300.0f;

    // The shop step's target is the bar's "ShopButton"; a missing bar is logged and the step
    // points at nothing.
    static void Build(Engine::Transform* parent, GameplayView* gameplayView,
                      const FtueTutorialBuilder::ChatHooks& chat = {});
};

}  // namespace Orvyn::CoreGame
