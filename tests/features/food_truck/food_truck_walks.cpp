#include "support/shipped_game/walk_lists.h"

namespace {

// The food truck race opens at level 5 (its shipped row's unlock level); its popups are made
// when the event initialises at the end of the start, whatever the level.
constexpr int kUnlockLevel = 5;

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
