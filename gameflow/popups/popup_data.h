#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// One entry of the automatic popup queue: the view and the action that shows it when its
// turn comes (may be empty).
struct PopupData {
    Engine::Ref<UI::BaseView> popup;
    std::function<void()> triggerAction;
    // The view's priorityToShow when last read: a view destroyed while queued still has its
    // place in the ordering until the walk drops it.
    std::int32_t lastKnownPriority = 0;

    // The entry is of that very view object (also once the view is destroyed).
    bool Is(const UI::BaseView* view) const { return view && popup.Names(view); }
    // The entry's view still exists.
    bool Exists() const { return popup.get() != nullptr; }
};

}  // namespace Orvyn::CoreGame
