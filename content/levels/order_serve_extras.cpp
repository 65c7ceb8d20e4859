/*
 * Hands a served order on to the live events that take a share of it. Awake subscribes to the
 * level manager, and OnServed then filters by the order's kind before it calls each event. The
 * events are looked up anew at every serve and skipped when absent, so none of them has to exist
 * when Awake runs.
 */
#include "content/levels/order_serve_extras.h"

#include "content/levels/core_level_manager.h"
#include "engine/core/log.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void OrderServeExtras::Awake() {
    auto* levels = Require<ICoreLevelManager>();
    if (!levels) return;
    levels->onServed.Add(this, [this](const ServeEvent& served) { OnServed(served); });
}

void OrderServeExtras::OnServed(const ServeEvent& served) const {
    if (served.kind == ServeKind::Long) return;
    const bool levelOrder = served.kind == ServeKind::Normal;
    if (levelOrder)
        if (auto* reviews = FindOne<IRaveReviewsHandler>()) reviews->OnOrderServed(served.orderId);
    if (auto* dogRescue = FindOne<IDogRescueEventHandler>()) {
        const auto* mode = FindOne<UI::IGameManagerPlayMode>();
        auto* levels = FindOne<CoreLevelManager>();
        // The token is paid only while the event runs and the player is in the core game. The
        // concrete manager is looked up here, not the interface that Awake uses, for its Grant and
        // its source id.
        if (levels && dogRescue->IsEventStaredButNotEnded() && mode && mode->IsInCoreGame())
            levels->Grant(dogRescue->OrderServeReward(), false, CoreLevelManager::kDogRescueSourceItemId);
    }
    if (auto* dice = FindOne<IDiceRollEventManager>())
        if (dice->IsEventActiveAndNotCompletedByUser()) dice->OnOrderServe(served.tierTotal);
    // The order-bound rewards below are for Normal orders only, so this return must stay after the
    // two shared events.
    if (!levelOrder) return;
    if (auto* msb = FindOne<IMSBEventManager>()) msb->GrantOrderRewardsForOrder(served.orderId);
    if (auto* mine = FindOne<IMineBoardEventManager>()) mine->GrantOrderRewardsForOrder(served.orderId);
}

}  // namespace Orvyn::CoreGame
