#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/merge_mania/views/merge_mania_event_bar_view.h"
#include "features/merge_mania/views/merge_mania_event_end_view.h"
#include "features/merge_mania/views/merge_mania_event_play_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::MetaGame::MergeMania {

// Merge mania's views as an editor would have laid them out: the bar that sits under the home
// screen's top area, and the popup root that holds the play view and the end view, each popup
// on a canvas of its own so that the top bar can be drawn just above it.
struct MergeManiaPrefabs {
    // The catalogue's addresses of the two popups, built as part of the root.
    static constexpr const char* kPlayView = "merge_mania/MergeManiaEventPlayView";
    static constexpr const char* kEndView = "merge_mania/MergeManiaEventEndView";
    // The event point's glyph until the bar shows the data asset's goal sprite.
    static constexpr const char* kPointSprite = "merge_mania/goal_point";

    static constexpr Engine::Color kBarColour = UI::Palette::kNightBlue;
    static constexpr Engine::Color kFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kMergeButtonColour = UI::Palette::kPlayGreen;
    // Under the area's name, right of the left column's second button (the daily tasks') and
    // clear of the right column: offset from the middle of the home screen's top area.
    static constexpr Engine::Vector2 kBarSize{540, 150};
    static constexpr Engine::Vector2 kBarOffset{80, -30};

    // The bar, inactive, under the parent.
    static MergeManiaEventBarView* BuildBar(Engine::Transform* parent);
    // The root over the screen with both popups, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The same root with each popup in a slot of its own (UI::LazyView), in the same order: a
    // popup is made the first time it is looked up, so a start that opens neither makes neither.
    static Engine::GameObject* BuildUIRootSlots(Engine::Transform* parent);
};

}  // namespace Orvyn::MetaGame::MergeMania
