#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "features/star_pass/star_pass_purchase_offer_pop_up.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddDailyTaskViews(MainSceneParts& parts) {
    using namespace Feature::DailyTask;
    DailyTaskViewPrefabs::Register();
    // On the popup canvas, drawn in the order built. A premium row's Unlock opens one of two
    // offers over the popup: the star pass's (for a player without its premium track, built
    // with the star pass's views before) moves after the popup, and the daily tasks' own offer
    // is built after it.
    DailyTaskViewPrefabs::BuildDailyTaskPopup(parts.canvas);
    if (auto* passOffer =
            parts.canvas->gameObject()->GetComponentInChildren<Feature::StarPass::StarPassPurchaseOfferPopUp>(true))
        passOffer->transform()->SetAsLastSibling();
    DailyTaskViewPrefabs::BuildChefPassOffer(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
