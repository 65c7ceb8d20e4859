#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/food_truck/views/food_truck_event_button.h"
#include "features/food_truck/views/food_truck_event_progress_view.h"
#include "ui/helpers/palette.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// The food truck's views as an editor would have laid them out: the popup root with the race
// view, the announcement, participate and end popups and the rank view, each on a canvas of its
// own; the event button on the map screen; the race widget on the merge board. Trucks, medals and
// gifts are colour glyphs of the sprite catalogue (assets/sprites/food_truck.json).
struct FoodTruckPrefabs {
    // The catalogue's addresses of the popups, built as part of the root.
    static constexpr const char* kRaceView = "food_truck/FoodTruckRaceView";
    static constexpr const char* kAnnouncementPopup = "food_truck/FoodTruckAnnouncementPopup";
    static constexpr const char* kParticipatePopup = "food_truck/FoodTruckParticipatePopup";
    static constexpr const char* kEndPopup = "food_truck/FoodTruckEndPopup";
    static constexpr const char* kRankView = "food_truck/FoodTruckRankView";
    // The race view's information (the event kit's popup).
    static constexpr const char* kInfoPopup = "food_truck/FoodTruckInfoPopup";

    // Sprites.
    static constexpr const char* kPlayerTruckSprite = "food_truck/truck_you";
    static constexpr const char* kBotTruckSprite = "food_truck/truck_bot";
    static constexpr const char* kFinishSprite = "food_truck/finish";
    static constexpr const char* kGiftSprite = "food_truck/gift";
    static constexpr const char* kInfoSprite = "food_truck/info";
    static constexpr const char* kMedalSprites[3] = {"food_truck/medal_1", "food_truck/medal_2", "food_truck/medal_3"};

    static constexpr int kLanes = 5;
    static constexpr int kRewardedPlaces = 3;
    // The rank view's reward places (at least as many as the largest reward list).
    static constexpr int kRankRewardViews = 4;

    static constexpr Engine::Color kLaneColour = UI::Palette::kWidgetSand;
    static constexpr Engine::Color kPlayerLaneColour = UI::Palette::kCounterCream;
    static constexpr Engine::Color kRoadColour = UI::Palette::kBackGrey;
    static constexpr Engine::Color kGoColour = UI::Palette::kPlayGreen;
    static constexpr Engine::Color kWidgetColour = UI::Palette::kNightBlue;

    // The button on the map's left side, below the advert pass's.
    static constexpr Engine::Vector2 kButtonSize{150, 150};
    static constexpr Engine::Vector2 kButtonOffset{90, -900};
    // The widget on the board: in the margin left of the grid, clear of the orders above it and
    // the storage bar below, placed from the board's bar (whose top edge is 180 above the
    // screen's bottom).
    static constexpr Engine::Vector2 kWidgetSize{150, 300};
    static constexpr Engine::Vector2 kWidgetOffset{82, 740};

    // The root over the screen with every popup, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The same root with each popup (the race view with its information) in a slot of its own
    // (UI::LazyView), in the same order: made the first time it is looked up.
    struct UIRootSlots {
        Engine::GameObject* root = nullptr;
        UI::LazyView* announcement = nullptr;
        UI::LazyView* participate = nullptr;
        UI::LazyView* race = nullptr;
    };
    static UIRootSlots BuildUIRootSlots(Engine::Transform* parent);
    // The button, inactive, under the map overlay (anchored at its top left).
    static FoodTruckEventButton* BuildEventButton(Engine::Transform* parent);
    // The widget, inactive, under the board's bar (anchored at its top left).
    static FoodTruckEventProgressView* BuildProgressView(Engine::Transform* parent);
};

}  // namespace Orvyn::Events::FoodTruckEvent
