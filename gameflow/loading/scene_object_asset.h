#pragma once

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/scene/prefab.h"

namespace Orvyn::CoreGame {

// A scene-object template reachable through the asset layer: the address of a registered
// prefab, so a template can be shipped in (or beside) a bundle like any other asset.
class SceneObjectAsset : public Engine::DataAsset {
public:
    std::string prefabAddress;

    MZ_JSON_RECORD_INTRUSIVE(SceneObjectAsset, prefabAddress)

    // The template; an empty prefab (logged by the prefab registry) when none is registered.
    Engine::Prefab prefab() const { return Engine::Prefabs::Get(prefabAddress); }

    static void RegisterType() { Engine::DataAssets::Register<SceneObjectAsset>(); }
};

}  // namespace Orvyn::CoreGame
