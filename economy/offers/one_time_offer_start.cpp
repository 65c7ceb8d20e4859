/*
 * Settles the home-screen button from the same test the popup uses, then, on the first start of a
 * day, hands the popup queue an entry for the popup together with the action that shows it.
 */
#include "economy/offers/one_time_offer_start.h"

#include "engine/core/bind_to.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/levels/late_popup_entry.h"

namespace Orvyn::CoreGame::Economy {

void OneTimeOfferStart::Init() {
    const bool canShow = OneTimeOffer::Offered(*this, unlockLevel);
    // Set before the early returns, so the button is updated on every start and hidden again once
    // the test fails.
    if (Engine::GameObject* shown = button.get()) shown->SetActive(canShow);
    if (!canShow) return;
    const auto* time = FindOne<Foundation::TimeHandler>();
    if (!time || !time->IsDayChanged) return;
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!queue) return;
    // Made when the queue opens it, not when it is queued.
    queue->AddLateInAutoPopupList(Persistence::LatePopupEntry::Of<OneTimeOffer>(*this, "OneTimeOffer"),
                                  Engine::BindTo(this, [this] {
                                      if (auto* offer = FindOne<OneTimeOffer>()) offer->ShowView();
                                  }));
}

}  // namespace Orvyn::CoreGame::Economy
