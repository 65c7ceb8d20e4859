#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/animation/base_animator_play_behaviour.h"

namespace Orvyn::MetaGame {

// Placing a decor: the reveal, its wait, the completion effects and their wait, then the end
// action (none allowed). Without a behaviour nothing plays and the end action runs at once.
// The end action runs unless the routine is stopped (its host deactivated or destroyed).
Engine::Routine PlaceDecor(Engine::Ref<Animation::BaseAnimatorPlayBehaviour> behaviour, std::function<void()> onEnd);

// Runs the placing on the host. A host out of sight cannot run routines: the decor is placed
// without animation (logged) and the end action runs at once, so the task flow waiting for it
// goes on.
void StartPlacing(KestrunFramework::CustomBehaviour& host, Engine::Ref<Animation::BaseAnimatorPlayBehaviour> behaviour,
                  std::function<void()> onEnd);

}  // namespace Orvyn::MetaGame
