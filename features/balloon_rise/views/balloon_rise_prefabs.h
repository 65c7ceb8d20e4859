#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/balloon_rise/views/balloon_rise_event_button.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "features/balloon_rise/views/balloon_rise_progress_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Events::BalloonRise {

// Balloon rise's views as an editor would have laid them out: the popup root with the milestone
// road popup and its information popup, the event button on the map screen and the widget on the
// merge board. The character, the balloons and the milestones' marks are colour glyphs of the
// sprite catalogue (assets/sprites/balloon_rise.json).
struct BalloonRisePrefabs {
    // The catalogue's addresses of the popups, built as part of the root.
    static constexpr const char* kPopup = "balloon_rise/BalloonRisePopup";
    static constexpr const char* kInfoPopup = "balloon_rise/BalloonRiseInfoPopup";

    static constexpr const char* kBalloonSprite = "balloon_rise/balloon";
    static constexpr const char* kCharacterSprite = "balloon_rise/character";
    static constexpr const char* kCompleteSprite = "balloon_rise/milestone_done";
    static constexpr const char* kIncompleteSprite = "balloon_rise/milestone_open";
    static constexpr const char* kSparkleSprite = "balloon_rise/sparkle";
    static constexpr const char* kInfoSprite = "balloon_rise/info";

    // The road's rows: at least as many as the largest milestone set.
    static constexpr int kRowCount = 12;
    static constexpr int kRowRewardViews = 3;
    static constexpr int kWidgetRewardViews = 2;

    static constexpr Engine::Color kSkyColour = UI::Palette::kSkyBlue;
    static constexpr Engine::Color kRowColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kGoColour = UI::Palette::kPlayGreen;
    static constexpr Engine::Color kWidgetColour = UI::Palette::kNightBlue;

    // The button on the map's right side, clear of the events' column on the left.
    static constexpr Engine::Vector2 kButtonSize{150, 150};
    static constexpr Engine::Vector2 kButtonOffset{-90, -900};
    // The widget in the margin right of the grid (mirroring the food truck's on the left),
    // placed from the board's bar.
    static constexpr Engine::Vector2 kWidgetSize{150, 300};
    static constexpr Engine::Vector2 kWidgetOffset{-82, 740};

    // The root over the screen with the popups, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The views the root holds, for a slot that makes it when first looked up (UI::LazyView).
    static std::vector<const std::type_info*> UIRootViews();
    // The button, inactive, under the map overlay (anchored at its top right).
    static BalloonRiseEventButton* BuildEventButton(Engine::Transform* parent);
    // The widget, inactive, under the board's bar (anchored at its top right); its balloon is the
    // target of the balloons' token flights (id: the balloons' category id).
    static BalloonRiseProgressView* BuildProgressView(Engine::Transform* parent, const char* balloonTargetId);
};

}  // namespace Orvyn::Events::BalloonRise
