#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::Feature::HotPlate {

class HotPlateButton;

// Builds hot plate's faces without art: plates, covers and the fish as colour glyphs over
// tiles, the pot and the round strip, the four popups and the home button.
class HotPlatePrefabs {
public:
    HotPlatePrefabs() = delete;

    static constexpr const char* kPlatesView = "hot_plate/HotPlateView";
    static constexpr const char* kStartView = "hot_plate/HotPlateStartView";
    static constexpr const char* kGameOverView = "hot_plate/HotPlateGameOverView";
    static constexpr const char* kConfirmCloseView = "hot_plate/HotPlateConfirmCloseView";
    static constexpr const char* kExitAndClaimView = "hot_plate/HotPlateExitAndClaimView";
    static constexpr const char* kIconSprite = "hot_plate/icon";
    static constexpr const char* kCoverSprite = "hot_plate/cover";
    // Plates on the screen: two rows of two.
    static constexpr int kPlateCount = 4;
    // Slots of the round strip: at least the rounds of the table.
    static constexpr int kRoundSlots = 24;

    static HotPlateButton* BuildButton(Engine::Transform* parent, Engine::Vector2 position);
    // The plates screen and its popups under one root.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::HotPlate
