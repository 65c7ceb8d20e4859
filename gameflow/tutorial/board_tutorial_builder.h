#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The tutorials of the merge board's own items and bars, each started by what it teaches:
// - RewardChest (a closed timer chest lands on the board): the chest is selected and the info
//   bar's free button opens it without paying.
// - SourceCoolDown (a cooling generator is tapped): the recharge panel's free button recharges
//   it at no cost.
// - BubbleBlast (a bubble appears): the bubble is selected and the info bar's free button pops
//   it.
// - Storage (the board is full after level 2): the hand points at the storage bar's first empty
//   slot, without dimming, while the player drags an item there.
// - XP (the experience bar fills for the first time): a tap on the bar opens the level-up
//   popup, a tap on its collect button levels up.
// Targets are looked up in the scene as each step shows. The tutorial objects are left
// inactive: TutorialManager::Init activates them.
struct BoardTutorialBuilder {
    // The English and Arabic texts are under assets/localisation/tutorial/.
    static constexpr const char* kRewardChestTerm = "RC_Free";
    static constexpr const char* kSourceCoolDownTerm = "SCD_Free";
    static constexpr const char* kBubbleBlastTerm = "BB_Free";
    static constexpr const char* kStorageTerm = "ST_Slot";
    static constexpr const char* kXpBarTerm = "XP_Bar";
    static constexpr const char* kXpCollectTerm = "XP_Collect";
    // The bubble of a step on the top bar sits below its target (above it would leave the
    // screen), in canvas units.
    static constexpr float kChatDrop = -300.0f;

    static void Build(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat = {});
};

}  // namespace Orvyn::CoreGame
