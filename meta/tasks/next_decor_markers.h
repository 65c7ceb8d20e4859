#pragma once

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

class AreaManager;

namespace TaskSystem {

class TaskManager;

// Shows on the map where the next decor will go: the shadow of each decor of the current area
// whose task the player can do now (listed in the task record and neither done nor waiting in
// the queue), until it is placed. It follows every save of the task record and every area
// placed on the map.
class NextDecorMarkers : public KestrunFramework::CustomBehaviour {
public:
    // ---- Set by the scene ----
    Engine::Ref<TaskManager> tasks;
    Engine::Ref<AreaManager> areas;

    void Start() override;
    void Refresh();
};

}  // namespace TaskSystem
}  // namespace Orvyn::MetaGame
