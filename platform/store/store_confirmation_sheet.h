#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "platform/store/store_types.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Platform {

// The store's own sheet that asks the player to confirm a purchase, drawn over the game
// (an overlay canvas above every canvas of the game, which also takes every press while it
// is up) with the product's title, its price and "Buy" and "Cancel" buttons. It belongs to
// the store, not to the game: it survives scene loads and closes itself once the player
// chose. An engine Behaviour rather than a game component: the platform layer knows no game.
class StoreConfirmationSheet final : public Engine::Behaviour {
public:
    enum class Choice { Buy, Cancel };
    using OnChoice = std::function<void(Choice)>;

    static constexpr const char* kObjectName = "StoreConfirmationSheet";
    static constexpr int kSortingOrder = 32000;
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    // The store's colours, not the game's palette: the sheet is the store's.
    static constexpr Engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Engine::Color kPanelColour{0.97f, 0.97f, 0.98f, 1.0f};
    static constexpr Engine::Color kTextColour{0.13f, 0.13f, 0.16f, 1.0f};
    static constexpr Engine::Color kBuyColour{0.10f, 0.55f, 0.30f, 1.0f};
    static constexpr Engine::Color kCancelColour{0.62f, 0.64f, 0.68f, 1.0f};

    // Builds the sheet in the active scene; onChoice runs once, with the player's choice.
    static StoreConfirmationSheet* Show(const Product& product, OnChoice onChoice);

    Engine::Text* titleText = nullptr;
    Engine::Text* priceText = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Button* cancelButton = nullptr;

    void OnBuyClicked() { Choose(Choice::Buy); }
    void OnCancelClicked() { Choose(Choice::Cancel); }

private:
    // Only the first choice counts; the sheet goes with it.
    void Choose(Choice choice);

    OnChoice onChoice_;
};

}  // namespace Platform
