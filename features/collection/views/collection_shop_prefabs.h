#pragma once

#include <cstddef>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/collection/views/collection_pack_purchase_view.h"
#include "features/collection/views/packet_info_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Collections {

// The pack shop and the pack information popup as an editor would have laid them out. The
// shop: a strip of entries, each the pack's picture on a tile, its name, its price button (the
// currency's picture and the amount) and an "i" for the information popup. The popup: the
// pack's name and picture, "x" and its card count, the pictures of its fixed cards under
// "Always includes", the price button and the close button.
struct CollectionShopPrefabs {
    static constexpr const char* kInfoView = "Collection/PacketInfoView";
    static constexpr std::size_t kShopSlots = 3;
    static constexpr std::size_t kFixCardSlots = 3;
    static constexpr const char* kShopTitleTerm = "Pack Shop";
    static constexpr const char* kIncludesTerm = "Always includes";
    static constexpr const char* kCardsTerm = "Cards";

    // The colours tests check by pixel.
    static constexpr Engine::Color kEntryColour = UI::Palette::kTileSand;
    static constexpr Engine::Color kPriceColour = UI::Palette::kShopGreen;
    static constexpr Engine::Color kInfoColour = UI::Palette::kInfoBlue;

    // The shop under the parent, inactive until its handler fills it.
    static CollectionPackPurchaseView* BuildShop(Engine::Transform* parent);
    // The popup under the parent (a canvas), switched off until shown.
    static PacketInfoView* BuildInfoView(Engine::Transform* parent);
    // Lays the object's children out as a centred row that closes up over the inactive ones.
    static void CentredRow(Engine::GameObject* row, float spacing);
};

}  // namespace Orvyn::Collections
