/*
 * Starts an asset load, then polls its handle from a coroutine and passes the resulting prefab to
 * the stored action. The handle is stored before the coroutine starts because LoadProgress reads
 * it.
 */
#include "gameflow/loading/core_game_loader.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_interfaces.h"

namespace Orvyn::CoreGame {

void CoreGameLoader::LoadGame(Action onLoadComplete) {
    _onLoadComplete = std::move(onLoadComplete);
    auto* loader = FindOne<Foundation::ILoader>();
    if (!loader) {
        Engine::Log::Error("CoreGameLoader: no asset loader in the library; the merge board cannot be loaded");
        return;
    }
    _loadOperationHandle =
        loader->LoadAsset<SceneObjectAsset>(Foundation::AssetAddress::GenerateCoreGamePlayAddress());
    StartCoroutine(LoadProgress());
}

Engine::Routine CoreGameLoader::LoadProgress() {
    while (true) {
        // Checked before the first wait, then once per kPollSeconds: a load that ends 1.2 seconds
        // after polling began is noticed at about 2 seconds.
        if (_loadOperationHandle && _loadOperationHandle->IsDone) {
            OnLoad();
            co_return;
        }
        co_await Engine::WaitForSeconds(kPollSeconds);
    }
}

void CoreGameLoader::OnLoad() {
    if (!_onLoadComplete) return;
    Engine::Prefab prefab;
    if (const SceneObjectAsset* asset = _loadOperationHandle ? _loadOperationHandle->data().get() : nullptr)
        prefab = asset->prefab();
    else
        Engine::Log::Error("CoreGameLoader: the merge board template did not load");
    _onLoadComplete(prefab);
}

}  // namespace Orvyn::CoreGame
