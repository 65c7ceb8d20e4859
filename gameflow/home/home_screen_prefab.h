#pragma once

#include "engine/math/color.h"
#include "engine/scene/prefab.h"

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
    static constexpr Engine::Color kTopBarColour{0.13f, 0.20f, 0.36f, 1.0f};
    static constexpr Engine::Color kBottomBarColour{0.36f, 0.22f, 0.12f, 1.0f};
    static constexpr Engine::Color kCounterColour{0.95f, 0.90f, 0.75f, 1.0f};
    static constexpr Engine::Color kXpFillColour{0.30f, 0.75f, 0.25f, 1.0f};
    static constexpr Engine::Color kPlayButtonColour{0.20f, 0.65f, 0.25f, 1.0f};
    static constexpr Engine::Color kDotColour{0.90f, 0.10f, 0.10f, 1.0f};
    static constexpr Engine::Color kBoostColour{0.55f, 0.25f, 0.85f, 1.0f};

    // Registers the template (again, replacing an earlier one) and returns it.
    static Engine::Prefab Register();
    // The builder itself: a root "HomeScreen" with its own canvas.
    static Engine::GameObject* Build();
};

}  // namespace Orvyn::CoreGame
