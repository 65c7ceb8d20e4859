#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame {

// The scene objects of the home screen as one template, for the main scene's builder to
// place: the vignette, the home overlay with its buttons and dots, the bottom bar, the merge
// board's heads-up bar (inactive), the top bar with its five counters and the leaf shortage
// popup (inactive), every component wired as the editor would have. Counters, bars and
// popups take their sprites from the home icon sets and their animator states from
// data/anim/home. The energy counter is a currency counter of "Energy" until the energy
// feature brings its own element.
//
// Not inside: the services these objects look up (reward store, reward updater, counter
// animation, delayed calls, sound, back handler, library); the main scene has those.
struct HomeScreenPrefab {
    static constexpr const char* kAddress = "home/HomeScreen";

    // Colours of the bars, so that screenshots can be checked by pixel.
    static constexpr Engine::Color kTopBarColour = UI::Palette::kNightBlue;
    static constexpr Engine::Color kBottomBarColour = UI::Palette::kBottomBarBrown;
    static constexpr Engine::Color kCounterColour = UI::Palette::kCounterCream;
    static constexpr Engine::Color kXpFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kPlayButtonColour = UI::Palette::kPlayGreen;
    static constexpr Engine::Color kDotColour = UI::Palette::kDotRed;
    static constexpr Engine::Color kBoostColour = UI::Palette::kPurple;

    // The buttons of the home overlay's right side stand in slots from the top, far enough apart
    // that each one's name, written under its tile, clears the tile below: the settings (0) and
    // the mail (1) of the overlay itself, then those other features add.
    static constexpr float kSideButtonStep = 170;
    static constexpr float SideButtonY(int slot) { return -270 - kSideButtonStep * static_cast<float>(slot); }

    // A button of the home overlay's right side at `y` below the top: its tile, its icon and its
    // name under the tile.
    static Engine::GameObject* BuildSideButton(const std::string& name, Engine::Transform* overlay, float y,
                                               const std::string& term, const std::string& sprite);

    // Registers the template (again, replacing an earlier one) and returns it.
    static Engine::Prefab Register();
    // The builder itself: a root "HomeScreen" with its own canvas.
    static Engine::GameObject* Build();
};

}  // namespace Orvyn::CoreGame
