#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/late_view.h"
#include "ui/views/lazy_view.h"

namespace ShippedGame {

// The stand-ins of the views the current scene builds when they are first opened.
inline std::vector<Orvyn::UI::ILateView*> LateViews() {
    std::vector<Orvyn::UI::ILateView*> late;
    if (!Orvyn::KestrunFramework::CustomBehaviour::ml()) return late;
    for (const auto& ref : Orvyn::KestrunFramework::CustomBehaviour::FindAllInLibrary<Orvyn::UI::ILateView>())
        if (Orvyn::UI::ILateView* view = ref.get()) late.push_back(view);
    return late;
}

// Builds them now: a walk that lists the scene's objects meets them as it met every view
// before (the late view walk opens them through their buttons instead).
inline void BuildTheLateViews() {
    for (Orvyn::UI::ILateView* view : LateViews()) view->BuildNow();
}

inline std::size_t LateViewsNotBuilt() {
    std::size_t waiting = 0;
    for (const Orvyn::UI::ILateView* view : LateViews())
        if (!view->IsBuilt()) ++waiting;
    return waiting;
}

// The slot that stands for the view of that name until it is made (nullptr without one).
inline Orvyn::UI::LazyView* LateViewSlot(const std::string& view) {
    if (!Orvyn::KestrunFramework::CustomBehaviour::ml()) return nullptr;
    for (const auto& slot : Orvyn::KestrunFramework::CustomBehaviour::FindAllInLibrary<Orvyn::UI::LazyView>())
        if (slot && slot->ViewName() == view) return slot.get();
    return nullptr;
}

}  // namespace ShippedGame
