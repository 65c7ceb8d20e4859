#include "support/shipped_game/walk_lists.h"

namespace {

// The food truck race opens at level 4 (its shipped row's unlock level); its popups stand in the
// scene whatever the level.
constexpr int kUnlockLevel = 4;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/food_truck",
    .catalogue =
        {
            {"food_truck/FoodTruckRaceView", {kUnlockLevel}},
            {"food_truck/FoodTruckAnnouncementPopup", {kUnlockLevel}},
            {"food_truck/FoodTruckParticipatePopup", {kUnlockLevel}},
            {"food_truck/FoodTruckEndPopup", {kUnlockLevel}},
            {"food_truck/FoodTruckRankView", {kUnlockLevel}},
            {"food_truck/FoodTruckInfoPopup", {kUnlockLevel}},
        },
    .mainSceneViews = {"FoodTruckRaceView", "FoodTruckAnnouncementPopup", "FoodTruckParticipatePopup",
                       "FoodTruckEndPopup", "FoodTruckRankView", "FoodTruckInfoPopup"},
    .fewestTaps = 3,
});

}  // namespace
