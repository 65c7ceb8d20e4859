#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "features/collection/views/album_view.h"
#include "features/collection/views/card_selection_view.h"
#include "features/collection/views/card_view.h"
#include "features/collection/views/collection_info_view.h"
#include "features/collection/views/collection_view.h"
#include "features/collection/views/packet_unlock_view.h"
#include "features/collection/views/set_complete_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Collections {

// The collection's screens as an editor would have laid them out. No art exists: a card is a
// plain tile framed in its kind's colour (silver or gold) with its picture from the sprite
// catalogue's colour glyphs, its name and its star marks; a missing card is a dark back with a
// question mark, its name and stars, so a player reads what is still to find.
struct CollectionPrefabs {
    static constexpr const char* kCollectionView = "Collection/CollectionView";
    static constexpr const char* kAlbumView = "Collection/AlbumView";
    static constexpr const char* kPacketUnlockView = "Collection/PacketUnlockView";
    static constexpr const char* kAlbumThumbTemplate = "Collection/AlbumThumb";
    static constexpr const char* kComingSoonTemplate = "Collection/ComingSoon";
    static constexpr const char* kFlyingCardTemplate = "Collection/FlyingCard";
    static constexpr const char* kFlyingTokenTemplate = "Collection/FlyingToken";
    static constexpr const char* kStarSprite = "collection/star_gold";
    static constexpr const char* kWildCardSprite = "collection/wild_card";
    static constexpr const char* kLockSprite = "home/buttons/lock";

    // As many slots as the largest shipped album has cards, and rewards an album pays.
    static constexpr int kAlbumCardSlots = 9;
    static constexpr int kAlbumRewardSlots = 3;
    static constexpr int kStarMarks = 3;
    static constexpr Engine::Vector2 kCardSize{220, 290};

    static constexpr Engine::Color kSilverColour = UI::Palette::kCardSilver;
    static constexpr Engine::Color kGoldColour = UI::Palette::kMaxGold;
    static constexpr Engine::Color kBackColour = UI::Palette::kNightBlue;
    static constexpr Engine::Color kNewColour = UI::Palette::kNewGreen;
    static constexpr Engine::Color kDuplicateColour = UI::Palette::kButtonBlue;
    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kLockedColour = UI::Palette::kLockGrey;

    // The album thumbnail, "coming soon" tile and flight templates (replacing earlier ones).
    static void RegisterTemplates();

    // A card face up (silver and gold faces) at a size, centred in the parent.
    static CardView* BuildCardView(Engine::Transform* parent, Engine::Vector2 size = kCardSize);
    // A card's back (a missing card: name, stars, question mark).
    static LockedCardView* BuildCardBack(Engine::Transform* parent, Engine::Vector2 size = kCardSize);

    // Each view under the parent (the popup canvas), switched off until shown.
    static CollectionView* BuildCollectionView(Engine::Transform* parent);
    static CollectionInfoView* BuildCollectionInfoView(Engine::Transform* parent);
    static AlbumView* BuildAlbumView(Engine::Transform* parent);
    static CardSelectionView* BuildCardSelectionView(Engine::Transform* parent);
    static SetCompleteView* BuildSetCompleteView(Engine::Transform* parent);
    // Built after the reward popups, so it opens over them.
    static PacketUnlockView* BuildPacketUnlockView(Engine::Transform* parent);
};

}  // namespace Orvyn::Collections
