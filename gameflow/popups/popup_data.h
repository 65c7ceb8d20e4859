#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "persistence/levels/late_popup_entry.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// One entry of the automatic popup queue: the view and the action that shows it when its
// turn comes (may be empty). An entry of a view not made yet holds what makes it (`late`)
// until the view is made, by its turn or by anyone else (a tap, a tutorial): from then on it is
// an entry of that view.
struct PopupData {
    Engine::Ref<UI::BaseView> popup;
    std::function<void()> triggerAction;
    // The view's priorityToShow when last read: a view destroyed while queued still has its
    // place in the ordering until the walk drops it.
    std::int32_t lastKnownPriority = 0;
    // The popup's stand-in and finder while its view is not made; its stand-in is empty once
    // the view is found.
    Persistence::LatePopupEntry late;

    // The entry is of that very view object (also once the view is destroyed).
    bool Is(const UI::BaseView* view) {
        View();
        return view && popup.Names(view);
    }
    // The entry's view exists, or its stand-in will still make it.
    bool Exists();
    // The view, once made (by anyone); nothing is made here.
    UI::BaseView* View();
    // The view, made now if it is not yet; nullptr when it could not be.
    UI::BaseView* Make();
    // The open conditions: the view's, or the ones the caller said while it is not made.
    bool CanShowPopup();
    // The name for the queue's lines.
    std::string Name();

private:
    bool Waiting() const;
    // Takes the view found over from the stand-in, and says where it is not what was queued.
    void Adopt(Engine::Behaviour* found);
};

}  // namespace Orvyn::CoreGame
