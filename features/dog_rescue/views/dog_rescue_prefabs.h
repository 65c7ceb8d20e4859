#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/dog_rescue/views/dog_rescue_event_icon.h"
#include "features/dog_rescue/views/dog_rescue_event_progress_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::MetaGame::DogRescue {

// Dog rescue's views as an editor would have laid them out: the bar at the front of the order
// strip, the icon on the map screen, and the popup root holding the play popup, the end popup
// and the information popup both open.
struct DogRescuePrefabs {
    // The catalogue's addresses of the popups, built as part of the root.
    static constexpr const char* kPlayPopup = "dog_rescue/DogRescueEventPlayPopup";
    static constexpr const char* kEndPopup = "dog_rescue/DogRescueEventEndPopup";
    static constexpr const char* kInfoPopup = "dog_rescue/DogRescueInfoPopup";
    // The glyphs of the views.
    static constexpr const char* kTokenSprite = "dog_rescue/token";
    static constexpr const char* kDogSprite = "dog_rescue/dog";
    static constexpr const char* kDoneSprite = "dog_rescue/goal_done";
    static constexpr const char* kInfoSprite = "dog_rescue/info";
    // The goals a row shows: the goal sets ship with five.
    static constexpr int kGoalSlotCount = 5;
    // The rewards one goal shows at most.
    static constexpr int kRewardViewCount = 3;

    static constexpr Engine::Color kBarColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kGoColour = UI::Palette::kPlayGreen;
    // As big as an order card, so the strip scrolls it with the cards.
    static constexpr Engine::Vector2 kBarSize{330, 250};

    // The bar under the strip's content, which shows or hides itself when it starts; its token
    // target carries the id the token items' category names.
    static DogRescueEventProgressView* BuildBar(Engine::Transform* content, const char* tokenTargetId);
    // The icon, inactive, at a place of the parent.
    static DogRescueEventIcon* BuildIcon(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position);
    // The root over the screen with the three popups, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The views BuildUIRoot makes, by class (for the scene's slot that makes them late).
    static std::vector<const std::type_info*> UIRootViews();
};

}  // namespace Orvyn::MetaGame::DogRescue
