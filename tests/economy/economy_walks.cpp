/*
 * Declares the economy's screens to the shared walk of the shipped game: the catalogue entries,
 * the views of the main scene and the fewest taps expected. The multiplier's entry also carries a
 * level and a function that tells why it is still closed.
 */
#include <string>

#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "gameflow/game/game_manager.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/walk_lists.h"

namespace {

// The multiplier opens by itself at its level; its view is met once it has.
std::string MultiplierClosed(Orvyn::CoreGame::GameManager& game) {
    auto* multiplier = game.FindOne<Orvyn::CoreGame::Economy::SourceEnergyMultiplierEventHandler>();
    if (!multiplier) return "the game has no multiplier";
    if (!multiplier->IsEventActive())
        return "the multiplier is still locked at level " + std::to_string(BootScene::kMultiplierUnlockLevel);
    // An empty answer means the view is open; other answers are the reason to report.
    return "";
}

// The declaration happens as this constant is initialised, before any test runs; nothing reads its
// value.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "economy",
    .catalogue =
        {
            {"economy/EnergyOffer"},
            {"economy/EnergyPurchaseView"},
            {"economy/MiniShop"},
            {"economy/OneTimeOffer"},
            {"economy/ShopView"},
            {"economy/SourceEnergyMultiplierView",
             {.level = BootScene::kMultiplierUnlockLevel, .whyClosed = MultiplierClosed}},
        },
    .mainSceneViews =
        {
            "ShopView",
            "OneTimeOffer",
            "MiniShop",
            "EnergyPurchaseView",
            "EnergyOffer",
            "SourceEnergyMultiplierView",
        },
    .fewestTaps = 22,
});

}  // namespace
