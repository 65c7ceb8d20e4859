#pragma once

#include <cstddef>

#include "engine/localisation/localisation.h"
#include "engine/math/color.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "gameflow/loading/loading_view.h"
#include "gameflow/loading/transition_view.h"

namespace Orvyn::CoreGame {

// The loading screen and the transition curtain as an editor would have laid them out, for
// composing the loading and main scenes. The loading view reads its tips from the data asset
// "loading/LoadingTips"; the English texts of its terms are in localisation/loading/.
struct LoadingPrefabs {
    static constexpr const char* kLoadingViewPrefab = "Loading/LoadingView";
    static constexpr const char* kTransitionViewPrefab = "Loading/TransitionView";
    static constexpr const char* kTipsAsset = "loading/LoadingTips";

    // The screen's colours (also what a screenshot is checked against).
    static const Engine::Color kBackground;
    static const Engine::Color kBarBack;
    static const Engine::Color kBarFill;
    static const Engine::Color kCurtain;
    // The bar's length in canvas units.
    static constexpr float kBarWidth = 800;
    static constexpr float kBarHeight = 56;

    // Registers the data asset classes and the two templates; harmless to repeat.
    static void Register();

    // A full-screen loading view under the parent (a canvas), with its bar, tip, version and
    // dots wired.
    static LoadingView* BuildLoadingView(Engine::Transform* parent);
    // The curtain under the parent, switched off until shown.
    static TransitionView* BuildTransitionView(Engine::Transform* parent);
    // The loading scene: a canvas holding only the loading view.
    static void BuildLoadingScene(Engine::Scene& scene);

    // Adds the loading terms to the languages already known (terms a language already has
    // are left alone); returns how many terms were added.
    static size_t AddLoadingTerms(Engine::Localisation& localisation);
};

}  // namespace Orvyn::CoreGame
