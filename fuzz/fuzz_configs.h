#pragma once

// What the fuzz targets of the remote configurations share: the scene library over the
// configurations made, and one input read as a configuration's remote value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/remote_config/base_config.h"
#include "fuzz/fuzz_support.h"

namespace FuzzConfigs {

// The main scene's library over what the target made in the current construction scope, so a
// configuration finds what it looks up as it would in the game.
inline void ScanMainLibrary() {
    auto* library =
        Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
    library->_sceneId.id = "Main";
    library->ScanScene();
    FuzzSupport::ResetEngineAtExit();
}

// The first byte picks the configuration, the rest is its value; the configuration then takes
// its default text again, so each input starts where the last began.
inline int ReadAsRemoteValue(const std::vector<Orvyn::Foundation::BaseConfig*>& configs, const std::uint8_t* data,
                             std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Orvyn::Foundation::BaseConfig& config = *configs[data[0] % configs.size()];
    config.Init(std::string(FuzzSupport::Text(data + 1, size - 1)));
    config.Init(config.GetDefaultString());
    return 0;
}

}  // namespace FuzzConfigs
