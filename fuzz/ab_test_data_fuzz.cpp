// "ABTestPlayerData.json" (the developer's variant overrides) as a crash or a hand edit may
// leave it: any bytes as the file. A file that does not read is kept aside and no variant is
// overridden; one that reads answers for every id it holds, and written again it reads back
// to the same overrides.
#include <string>

#include "engine/scene/game_object.h"
#include "foundation/serialization/json_serialization_service.h"
#include "fuzz/fuzz_support.h"
#include "services/remote_config/ab_test_handler.h"

using FuzzSupport::Require;
using Orvyn::RemoteServices::ABTestHandler;

namespace {

ABTestHandler& Handler() {
    static ABTestHandler* handler = [] {
        ABTestHandler* made = Engine::GameObject::Create("fuzz A/B")->AddComponent<ABTestHandler>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    return *handler;
}

std::string Written(const ABTestHandler& handler) {
    return Orvyn::Foundation::JsonSerializationService::Service().Serialize(handler.PlayerData());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    FuzzSupport::WriteFile(ABTestHandler::FilePath(), FuzzSupport::Text(data, size));

    ABTestHandler& handler = Handler();
    handler.LoadAbTestPlayerData();
    if (FuzzSupport::HasCopyAside(ABTestHandler::FilePath().parent_path()))
        Require(handler.PlayerData().aBTestPlayerDatas.empty());
    for (const auto& entry : handler.PlayerData().aBTestPlayerDatas)
        (void)handler.GetABTestType(entry.configString, Orvyn::Foundation::ABTestConfigIDType::TSSDK);

    const std::string written = Written(handler);
    handler.SaveAbTestPlayerData();
    handler.LoadAbTestPlayerData();
    Require(Written(handler) == written);
    handler.SetABTestPlayerData("EnergyConfig", "AB1");
    Require(handler.GetABTestPlayerData("EnergyConfig") == "AB1");
    handler.LoadAbTestPlayerData();
    Require(handler.GetABTestPlayerData("EnergyConfig") == "AB1");
    return 0;
}
