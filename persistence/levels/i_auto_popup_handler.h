#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::Persistence {

// What the experience levels need of the automatic popup queue, which is not built yet. A
// component of the scene library that implements this.
class IAutoPopupHandler {
public:
    virtual ~IAutoPopupHandler() = default;

    // Queues the view with the action that opens it; the queue runs it when its turn comes.
    virtual void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) = 0;
};

}  // namespace Orvyn::Persistence
