#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "persistence/levels/late_popup_entry.h"

namespace Orvyn::Persistence {

// What the experience levels need of the automatic popup queue, which is not built yet. A
// component of the scene library that implements this.
class IAutoPopupHandler {
public:
    virtual ~IAutoPopupHandler() = default;

    // Queues the view with the action that opens it; the queue runs it when its turn comes.
    virtual void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) = 0;
    // Queues a popup whose view may not be made yet; the queue makes it when its turn comes. A
    // queue that holds only made views finds it now.
    virtual void AddLateInAutoPopupList(LatePopupEntry popup, std::function<void()> action) {
        AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup.MakeView()), std::move(action));
    }
};

}  // namespace Orvyn::Persistence
