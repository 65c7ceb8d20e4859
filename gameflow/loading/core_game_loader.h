#pragma once

#include <functional>
#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "foundation/assets/asset_operation_handles.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/loading/scene_object_asset.h"

namespace Orvyn::CoreGame {

// Loads the merge-board template from the asset layer. The game itself clones the template
// the game manager references; this loader is for builds that ship the board as content.
class CoreGameLoader : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void(Engine::Prefab)>;

    static constexpr double kPollSeconds = 1.0;

    // Asks the asset loader for the template at the merge-board address and watches the
    // load; the action receives the template (empty when the load failed).
    void LoadGame(Action onLoadComplete);

    const std::shared_ptr<Foundation::LoadOperationHandle<SceneObjectAsset>>& loadOperationHandle() const {
        return _loadOperationHandle;
    }

private:
    Engine::Routine LoadProgress();
    void OnLoad();

    Action _onLoadComplete;
    std::shared_ptr<Foundation::LoadOperationHandle<SceneObjectAsset>> _loadOperationHandle;
};

}  // namespace Orvyn::CoreGame
