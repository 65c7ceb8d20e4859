#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/collection/views/wild_card_distribution.h"
#include "features/collection/views/wild_card_progress_ui.h"
#include "features/collection/views/wild_card_revel_view.h"
#include "features/collection/views/wild_card_ui.h"
#include "features/collection/views/wild_card_use_view.h"
#include "features/collection/views/wild_card_view.h"
#include "features/collection/views/wild_card_won_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Collections {

// The wild cards' bar, popups and screen as an editor would have laid them out. Cards are drawn
// as their glyph on a tile framed silver or gold, with their name and a star mark a rank.
struct WildCardPrefabs {
    static constexpr const char* kWonView = "Collection/WildCardWonView";
    static constexpr const char* kUseView = "Collection/WildCardUseView";
    static constexpr const char* kWildCardView = "Collection/WildCardView";
    static constexpr const char* kRevelView = "Collection/WildCardRevelView";
    static constexpr const char* kAlbumViewTemplate = "WildCardAlbumView";
    static constexpr const char* kAlbumCardTemplate = "WildCardAlbumCard";
    static constexpr const char* kFlyingCardTemplate = "WildCardFlyingCard";
    static constexpr const char* kWildCardSprite = "collection/wild_card";
    static constexpr const char* kStarSprite = "collection/star_gold";
    static constexpr const char* kGiftSprite = "collection/wild_cards/gift";
    static constexpr const char* kTickSprite = "collection/wild_cards/tick";
    static constexpr int kStarMarks = 3;

    static constexpr const char* kWonTitleTerm = "Wild Cards Won!";
    static constexpr const char* kCollectTerm = "Collect";
    static constexpr const char* kUseTitleTerm = "Wild Card";
    static constexpr const char* kUseExplainTerm = "Use a Wild Card to unlock any missing card of an available set.";
    static constexpr const char* kUseTerm = "Use";
    static constexpr const char* kChooseTitleTerm = "Choose Cards";
    static constexpr const char* kOneCardLeftTerm = "One card left to complete the set!";
    static constexpr const char* kClaimTerm = "Claim";
    static constexpr const char* kChosenTerm = "Chosen";
    static constexpr const char* kSetRewardsTerm = "Set rewards";

    // The colours tests check by pixel.
    static constexpr Engine::Color kSilverFrame = UI::Palette::kWarmGrey;
    static constexpr Engine::Color kGoldFrame = UI::Palette::kTitleGold;
    static constexpr Engine::Color kSelectedColour = UI::Palette::kTickGreen;
    static constexpr Engine::Color kUseColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kLockedColour = UI::Palette::kLockGrey;
    static constexpr Engine::Color kBarFill = UI::Palette::kFillGreen;

    // Registers the album view's, the card's and the flying card's templates; harmless to repeat.
    // The builders that use them register them first.
    static void RegisterTemplates();

    // The bar with its progress and the counter beside it, for the collection screen.
    static WildCardProgressUI* BuildProgress(Engine::Transform* parent);
    // The distribution of spent wild cards on the collection screen's object, with its flight.
    static WildCardDistribution* AddDistribution(Engine::GameObject* screen);
    // The counter over the use popup and the wild-card screen, hidden until they show; built
    // after them, so it draws over them.
    static WildCardUI* BuildWildCardUI(Engine::Transform* parent);
    // The popups and the screen under the parent (a canvas), switched off until shown.
    static WildCardWonView* BuildWonView(Engine::Transform* parent);
    static WildCardUseView* BuildUseView(Engine::Transform* parent);
    static WildCardView* BuildWildCardView(Engine::Transform* parent);
    static WildCardRevelView* BuildRevelView(Engine::Transform* parent);
    // A card's face, the size of its node.
    static CardFace* BuildCardFace(Engine::GameObject* node);
};

}  // namespace Orvyn::Collections
