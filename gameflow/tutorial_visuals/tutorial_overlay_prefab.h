#pragma once

#include "engine/math/color.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame {

// The tutorial overlay as one template, for the main scene's builder to place: an overlay
// canvas on the "Tutorial" sorting layer carrying the TutorialElementHandler, with the dim
// (inactive), the UI, board and second highlighter cut-outs (inactive), the guide's chat
// bubble (inactive) and the hand (inactive, on its own canvas above lifted targets).
// Sprites are "tutorial_visuals/..." placeholders (the bubble is a plain panel); chat terms come from
// localisation/tutorial_visuals.
//
// The dim draws at kOverlayOrder; targets lifted to kLiftOrder show above it, and the hand
// and chat bubble draw at kPointerOrder, above both.
struct TutorialOverlayPrefab {
    static constexpr const char* kAddress = "tutorial_visuals/TutorialOverlay";
    static constexpr const char* kSortingLayer = "Tutorial";
    static constexpr int kOverlayOrder = 10;
    static constexpr int kLiftOrder = 11;
    static constexpr int kPointerOrder = 20;
    static constexpr float kHandSize = 120.0f;
    static constexpr float kHighlighterSize = 100.0f;

    static constexpr Engine::Color kDimColour = UI::Palette::kDim;
    static constexpr Engine::Color kChatColour = UI::Palette::kChatCream;

    // Adds the "Tutorial" sorting layer when the project lacks it.
    static void EnsureSortingLayer();
    // Registers the template (again, replacing an earlier one) and returns it.
    static Engine::Prefab Register();
    // The builder itself: a root "TutorialOverlay".
    static Engine::GameObject* Build();
};

}  // namespace Orvyn::CoreGame
