#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Merge mania's tutorial, which the event activates on the map when the player first enters a
// window: one tap on the event's bar at the top of the map (its first child, lifted above the
// dim by the bar's own tutorial object), which opens the event's popup. The bar is made when
// the event loads, so the step finds it when it shows; with no bar shown the tutorial stops
// uncompleted and comes again at the next entry. Left inactive, like every tutorial: the
// tutorial manager starts it.
struct MergeManiaTutorialBuilder {
    // The English text is under assets/localisation/tutorial/.
    static constexpr const char* kBarTerm = "MM_Bar";
    // The bar stands under the top bar: the bubble goes below it.
    static constexpr float kChatRise = -330.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
