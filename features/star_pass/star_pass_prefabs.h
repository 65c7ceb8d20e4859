#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/star_pass/star_pass_core_button.h"
#include "features/star_pass/star_pass_last_chance_view.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_purchase_offer_pop_up.h"
#include "features/star_pass/star_pass_unclaimed_reward_view.h"
#include "features/star_pass/star_pass_view.h"

namespace Orvyn::Feature::StarPass {

// The star pass's views as an editor would have laid them out: the window (the time left, the
// star bar with "points/target" and the level number, the two track headings with the premium
// purchase button, the scrolled level slots, the daily task, info and close buttons), the slot
// template (the level number, the slot's bar, the free card and the locked premium card, each
// with its reward icon and amount, claim button and tick), the purchase offer (the super pass
// and the chef pass with their prices and what they buy), the two end popups with their reward
// tiles, and the map's and the board's buttons with their countdown and dot.
struct StarPassPrefabs {
    static constexpr const char* kStarPassView = "star_pass/StarPassView";
    static constexpr const char* kStarPassInfoView = "star_pass/StarPassInfoView";
    static constexpr const char* kSlotTemplate = "star_pass/StarPassSlot";
    static constexpr const char* kRewardTileTemplate = "star_pass/PassUIRewardItem";
    static constexpr const char* kPurchaseOfferPopUp = "star_pass/StarPassPurchaseOfferPopUp";
    static constexpr const char* kLastChanceView = "star_pass/StarPassLastChanceView";
    static constexpr const char* kUnclaimedRewardView = "star_pass/StarPassUnclaimedRewardView";
    static constexpr const char* kButtonSprite = "star_pass/button";
    // The tappable face of the map's and the board's entry buttons.
    static constexpr const char* kButtonFaceName = "StarPassFace";

    // The templates copied at run time; harmless to repeat.
    static void RegisterTemplates();

    // Views under the parent (a canvas), switched off until shown.
    static StarPassView* BuildStarPassView(Engine::Transform* parent);
    static UI::BaseView* BuildStarPassInfoView(Engine::Transform* parent);
    static StarPassPurchaseOfferPopUp* BuildPurchaseOfferPopUp(Engine::Transform* parent);
    static StarPassLastChanceView* BuildLastChanceView(Engine::Transform* parent);
    static StarPassUnclaimedRewardView* BuildUnclaimedRewardView(Engine::Transform* parent);

    // The buttons: a holder at the anchor and position of the parent, its face hidden until a
    // pass runs.
    static StarPassMetaButton* BuildMetaButton(Engine::Transform* parent, Engine::Vector2 anchor,
                                               Engine::Vector2 position);
    static StarPassCoreButton* BuildCoreButton(Engine::Transform* parent, Engine::Vector2 anchor,
                                               Engine::Vector2 position);

    static Engine::GameObject* BuildSlot();
    static Engine::GameObject* BuildRewardTile();
};

}  // namespace Orvyn::Feature::StarPass
