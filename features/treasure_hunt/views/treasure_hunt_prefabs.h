#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "features/treasure_hunt/views/treasure_hunt_button.h"
#include "features/treasure_hunt/views/treasure_hunt_popup.h"

namespace Orvyn::Feature::TreasureHunt {

// The hunt's views built from tiles and glyphs: the home button, the popup with its three card
// views (each with its four purchase buttons) and the end view.
struct TreasureHuntPrefabs {
    static constexpr const char* kPopup = "features/TreasureHuntPopup";
    static constexpr const char* kEndView = "features/TreasureHuntEndView";
    static constexpr const char* kTitleTerm = "Treasure Hunt";
    static constexpr const char* kIconSprite = "treasure_hunt/icon";
    static constexpr const char* kLockSprite = "treasure_hunt/lock";
    static constexpr const char* kAdvertSprite = "treasure_hunt/advert";
    static constexpr int kRewardsPerCard = 3;

    static TreasureHuntButton* BuildButton(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position);
    static TreasureHuntPopup* BuildPopup(Engine::Transform* parent);
    static TreasureHuntEndView* BuildEndView(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::TreasureHunt
