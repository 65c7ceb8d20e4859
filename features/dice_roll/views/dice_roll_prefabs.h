#pragma once

#include <typeinfo>
#include <vector>

#include "features/event_kit/views/event_info_popup.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollAnnouncementPopUp;
class DiceRollCashRainView;
class DiceRollEventButton;
class DiceRollEventProgressView;
class DiceRollGamePlayView;
class DiceRollIAPOfferView;
class DiceRollMysteryCardView;
class DiceRollOfferView;
class DiceRollRewardRoadPopUp;
class DiceRollRewardView;
class DiceRollVaultMatchView;
}  // namespace Orvyn::Feature::DiceRollEvent

namespace Orvyn::UI {
class GiftBoxAnimation;
class ReConfirmationPopup;
}

namespace Orvyn::Feature::DiceRollEvent {

// The event's views built from tiles and colour glyphs: the board screen with its ring of 24
// tiles, the home button's faces and the merge board's widget.
struct DiceRollPrefabs {
    static constexpr const char* kScreen = "dice_roll/DiceRollGamePlayView";
    static constexpr const char* kAnnouncementPopup = "dice_roll/DiceRollAnnouncementPopUp";
    static constexpr const char* kAnnouncementLine = "Roll the dice round the board for notes and gifts! Serve orders to earn dice.";
    static constexpr const char* kRunningLine = "Serve orders to earn dice, roll them and spend your notes on the reward road!";
    static constexpr const char* kCompletedLine = "You completed the dice roll! Stay tuned for the next one.";
    static constexpr const char* kEndedLine = "The dice roll has ended. See you at the next one!";
    static constexpr const char* kMysteryCard = "dice_roll/DiceRollMysteryCardView";
    static constexpr const char* kRoadPopup = "dice_roll/DiceRollRewardRoadPopUp";
    static constexpr const char* kRewardView = "dice_roll/DiceRollRewardView";
    static constexpr const char* kCashRain = "dice_roll/DiceRollCashRainView";
    static constexpr const char* kVaultMatch = "dice_roll/DiceRollVaultMatchView";
    static constexpr const char* kGemOffer = "dice_roll/DiceRollOfferView";
    static constexpr const char* kIapOffer = "dice_roll/DiceRollIAPOfferView";
    static constexpr const char* kInfoPopup = "dice_roll/DiceRollInfoPopup";
    static constexpr const char* kInfoSprite = "dice_roll/info";
    // The reward slots of a dice pack's panel.
    static constexpr int kPackRewardSlots = 3;
    // The rewards the road's chest tooltip shows.
    static constexpr int kChestTipSlots = 4;
    // The cash rain's notes, by value.
    static constexpr const char* kCashNoteTemplate = "dice_roll/CashRainNote";
    // The vault match's grid and its bars.
    static constexpr int kVaultColumns = 3;
    static constexpr int kVaultRows = 2;
    static constexpr int kVaultBars = 3;
    static constexpr int kMarksPerBar = 3;
    static constexpr const char* kLeaveConfirmation = "dice_roll/DiceRollLeaveConfirmation";
    static constexpr const char* kNoteTemplate = "dice_roll/NoteIcon";
    static constexpr const char* kTitleTerm = "Dice Roll";
    static constexpr const char* kIconSprite = "dice_roll/icon";
    static constexpr const char* kNoteSprite = "items/DiceRoll_Note";
    static constexpr const char* kDiceSprite = "items/DiceRoll_Dice";
    static constexpr Engine::Vector2 kButtonAnchor{1, 1};
    static constexpr Engine::Vector2 kButtonOffset{-90, -1320};
    static constexpr Engine::Vector2 kButtonSize{160, 190};
    static constexpr Engine::Vector2 kWidgetAnchor{0, 1};
    static constexpr Engine::Vector2 kWidgetOffset{100, 830};
    static constexpr Engine::Vector2 kWidgetSize{150, 200};
    // The ring: a square of 7 a side, 24 tiles.
    static constexpr int kRingSide = 7;
    static constexpr int kTiles = 24;
    static constexpr float kTileSize = 116;
    static constexpr float kTilePitch = 124;

    // The button's faces into the object the manager made.
    static DiceRollEventButton* BuildButton(Engine::Transform* button);
    static DiceRollEventProgressView* BuildWidget(Engine::Transform* parent);
    static DiceRollGamePlayView* BuildScreen(Engine::Transform* parent);
    // The classes of what BuildScreen makes (the screen and the popups beside it), for the
    // scene's slot that makes them when first looked up.
    static std::vector<const std::type_info*> ScreenClasses();
    static DiceRollAnnouncementPopUp* BuildAnnouncementPopup(Engine::Transform* parent);
    static DiceRollMysteryCardView* BuildMysteryCard(Engine::Transform* parent);
    static DiceRollRewardRoadPopUp* BuildRoadPopup(Engine::Transform* parent);
    // The road's chest, drawn of tiles, in which the chest's rewards come out at the road's end.
    static UI::GiftBoxAnimation* BuildChestBox(Engine::Transform* parent, int sortingOrder);
    // The mini-games (each over the board screen) and the reward view they share (over them).
    static DiceRollRewardView* BuildRewardView(Engine::Transform* parent);
    static DiceRollCashRainView* BuildCashRain(Engine::Transform* parent, DiceRollRewardView* reward);
    static DiceRollVaultMatchView* BuildVaultMatch(Engine::Transform* parent, DiceRollRewardView* reward);
    // Dice for gems, over the board screen.
    static DiceRollOfferView* BuildGemOffer(Engine::Transform* parent);
    // The dice packs bought in the store, over the board screen.
    static DiceRollIAPOfferView* BuildIapOffer(Engine::Transform* parent);
    // How the event plays, opened by the board's info button over the board.
    static MetaGame::EventKit::EventInfoPopup* BuildInfoPopup(Engine::Transform* parent);
    // Asked when the board is closed after the end with something left to play.
    static UI::ReConfirmationPopup* BuildLeaveConfirmation(Engine::Transform* parent);
    // The column and row of a tile on the ring (tile 1 at the bottom left, going right).
    static Engine::Vector2 RingCell(int tileIndex);
};

}  // namespace Orvyn::Feature::DiceRollEvent
