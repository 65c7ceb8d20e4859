#pragma once

namespace Orvyn::CoreGame {

class GameOrderView;

// The card templates of the welcome-back and long orders, beside the level orders' card.
struct SpecialOrderCardPrefabs {
    static constexpr const char* kWelcomeBackOrderViewAddress = "orders/WelcomeBackOrderView";
    static constexpr const char* kLongOrderViewAddress = "orders/LongOrderView";

    // Registers the templates (once).
    static void Register();
    // Lists both templates in the strip's card factory.
    static void AddToStrip(GameOrderView& strip);
};

}  // namespace Orvyn::CoreGame
