#pragma once

// The in-app offers' popups over the map screen: each loaded offer's copy of the popup
// template, which opens by itself once its trigger holds. A walk of another feature closes them
// as a player who wants none of them would, with the drawn close button.

#include <vector>

#include "engine/core/ref.h"
#include "engine/loop/engine.h"

#include "features/iap_offer/views/iap_offer_view.h"
#include "gameflow/game/game_manager.h"
#include "support/shipped_game/scene_taps.h"

namespace OfferPopups {

inline std::vector<Orvyn::Feature::IAPOffer::IAPOfferView*> Open(Orvyn::CoreGame::GameManager& game) {
    std::vector<Orvyn::Feature::IAPOffer::IAPOfferView*> open;
    for (const auto& view : game.FindAll<Orvyn::Feature::IAPOffer::IAPOfferView>())
        if (view && view->gameObject()->activeInHierarchy()) open.push_back(view.get());
    return open;
}

// Taps each open offer's close button and lets it close (a second at most each).
inline void CloseTheOffers(Orvyn::CoreGame::GameManager& game, double dt) {
    for (auto* view : Open(game)) {
        Engine::Ref<Orvyn::Feature::IAPOffer::IAPOfferView> offer(view);
        SceneTaps::Click(SceneTaps::ButtonUnder(view, "CloseButton"), dt);
        for (double t = 0; t < 1.0 && offer && offer->gameObject()->activeInHierarchy(); t += dt) Engine::Step(dt);
    }
}

}  // namespace OfferPopups
