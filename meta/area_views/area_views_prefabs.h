#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "meta/area_views/areas_view.h"
#include "meta/area_views/option_selection_view.h"
#include "meta/area_views/picture_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::MetaGame {

// The area list, its cards, the option chooser with its thumbnails and the story picture, as
// an editor would have laid them out. A card shows the area's name and number over its
// picture glyph: locked (greyed, "Locked"), current (the task progress with its "%" and the
// "Edit" button), completed ("View", or "Download" with its bar while the area's content is
// not on the device). The chooser is a strip along the bottom of the screen, over the map,
// with the option looks' glyphs and their names, "Save" and "Close".
struct AreaViewsPrefabs {
    static constexpr const char* kAreasView = "meta/AreasView";
    static constexpr const char* kAreaView = "meta/AreaView";
    static constexpr const char* kComingSoonAreaView = "meta/ComingSoonAreaView";
    static constexpr const char* kOptionSelectionView = "meta/OptionSelectionView";
    static constexpr const char* kDecoreOptionView = "meta/DecoreOptionView";
    static constexpr const char* kPictureView = "meta/PictureView";
    // What a picture id the sprite catalogue does not know draws.
    static constexpr const char* kDefaultStorySprite = "meta/story/default";

    static constexpr Engine::Color kCardColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kLockedColour = UI::Palette::kLockGrey;
    static constexpr Engine::Color kBarBackColour = UI::Palette::kTrackNavy;
    static constexpr Engine::Color kBarFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kEditColour = UI::Palette::kButtonAmber;
    static constexpr Engine::Color kViewColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kDownloadColour = UI::Palette::kButtonBlue;
    static constexpr Engine::Color kStripColour = UI::Palette::kStripCream;
    // Opaque: the chooser covers the map's bottom bar.
    static constexpr Engine::Color kChooserColour = UI::Palette::kPanelCream;
    static constexpr Engine::Color kSelectedColour = UI::Palette::kSelectedOrange;
    static constexpr Engine::Color kSaveColour = UI::Palette::kConfirmGreen;
    static constexpr Engine::Color kCloseColour = UI::Palette::kCloseRed;

    static constexpr float kCardWidth = 900;
    static constexpr float kCardHeight = 400;
    static constexpr float kBarWidth = 420;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The views under the parent (a canvas), switched off until shown.
    static AreasView* BuildAreasView(Engine::Transform* parent);
    static OptionSelectionView* BuildOptionSelectionView(Engine::Transform* parent);
    static PictureView* BuildPictureView(Engine::Transform* parent);
    // The templates' roots, inactive.
    static AreaView* BuildAreaView(Engine::Transform* parent);
    static Engine::GameObject* BuildComingSoonAreaView(Engine::Transform* parent);
    static DecoreOptionView* BuildDecoreOptionView(Engine::Transform* parent);
};

}  // namespace Orvyn::MetaGame
