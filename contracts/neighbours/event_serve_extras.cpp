/*
 * Hands the id of each served level order to the two board events, which pay what they attached to
 * it.
 */
#include "contracts/neighbours/event_serve_extras.h"

#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"

namespace Orvyn::CoreGame {

void EventServeExtras::Awake() {
    auto* levels = Require<ICoreLevelManager>();
    if (!levels) return;
    levels->onServed.Add(this, [this](const ServeEvent& served) { OnServed(served); });
}

void EventServeExtras::OnServed(const ServeEvent& served) const {
    // The long order and pool party's milestone orders pay no event's extras.
    if (served.kind == ServeKind::Long || served.kind == ServeKind::PoolParty) return;
    // Welcome-back and wave rush serves stop here, so neither event is asked about them.
    if (served.kind != ServeKind::Normal) return;
    // Looked up on each serve; a missing event is skipped and the other still pays.
    if (auto* msb = FindOne<IMSBEventManager>()) msb->GrantOrderRewardsForOrder(served.orderId);
    if (auto* mine = FindOne<IMineBoardEventManager>()) mine->GrantOrderRewardsForOrder(served.orderId);
}

}  // namespace Orvyn::CoreGame
