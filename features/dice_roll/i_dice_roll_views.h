#pragma once

#include <functional>

namespace Engine {
class Sprite;
class Transform;
}

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::DiceRollEvent {

struct EventThemeData;

// What the event asks of its views; each is found in the scene library when needed, and a
// missing one is skipped (the event then runs headless: its rules and record go on, nothing is
// drawn). The views read what they show from DiceRollEventManager and DiceRollEventDataManager
// and hear the manager's listener lists; these calls are the moments the event decides.

// The board screen: the ring, the roll button, the wallets and the multiplier.
class IDiceRollBoardScreen {
public:
    virtual ~IDiceRollBoardScreen() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void UpdateDiceText() = 0;
    virtual void UpdateNoteText() = 0;
    virtual void UpdateMultiplier() = 0;
    // The board was upgraded: the new ring is laid out (after the reward road hides when it shows).
    virtual void PlayBoardUpgrade() = 0;
    // "Not enough Dice!" rising from three units above the roll button.
    virtual void ShowNotEnoughDiceToast() = 0;
};

// The player's current profile picture, which the board's token wears; null when the player has
// none (the token keeps its own look).
class IDiceRollPlayerPicture {
public:
    virtual ~IDiceRollPlayerPicture() = default;
    virtual Engine::Sprite* PlayerPicture() const = 0;
};

// The announcement popup, which also shows the start, end and completed layouts.
class IDiceRollAnnouncementPopup {
public:
    virtual ~IDiceRollAnnouncementPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // The end or completed layout (the listeners set which), shown now.
    virtual void ShowEndLayout() = 0;
};

// The reward road popup.
class IDiceRollRewardRoad {
public:
    virtual ~IDiceRollRewardRoad() = default;
    virtual UI::BaseView* AsBaseView() = 0;
};

// The two out-of-dice offers.
class IDiceRollOffers {
public:
    virtual ~IDiceRollOffers() = default;
    // outOfDiceFlow: true from a roll without dice, false from the player's tap.
    virtual void ShowDicePurchaseOffer(bool outOfDiceFlow) = 0;
    virtual void ShowDiceGemOffer() = 0;
};

// The run's themed interface: the popup root (the board screen and every popup under it), the
// home button and the merge-board widget, made from the theme's templates.
class IDiceRollThemeViews {
public:
    virtual ~IDiceRollThemeViews() = default;
    // Fills the root and the button (made by the manager) from the theme's templates.
    virtual void BuildTheme(const EventThemeData& theme, Engine::Transform* root, Engine::Transform* button) = 0;
    // After the views were built: each initialises itself (road, board screen, popup, button,
    // vault match, offer).
    virtual void InitViews() = 0;
    // The dice badge of the button and the widget.
    virtual void SetNotification(int dice) = 0;
    // The merge-board widget: shown (and initialised) or hidden; made under the order bar on
    // first use, gone at board exit.
    virtual void ShowBoardWidget(bool shown) = 0;
    virtual void DestroyBoardWidget() = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent
