/*
 * Answers which variant a configuration runs and keeps the developer's overrides in a JSON file.
 * Awake sets up the SDK look-up and loads the file into memory; requests then read only that
 * memory, and a new choice changes it and writes the whole set back. A stored choice is asked
 * first, then the SDK for configurations of its type, and the control group is the last answer.
 */
#include "services/remote_config/ab_test_handler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "foundation/serialization/json_serialization_service.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"

namespace Orvyn::RemoteServices {

namespace {
// Stands for "no choice stored": the look-up returns it and GetABTestType compares against it, so
// both must use the same value.
const std::string kNone = KestrunFramework::ComponentId::None;
}

std::string ABTestSystemPlayerData::GetABTestPlayerData(const std::string& configString) const {
    Engine::Log::Info("GetABTestPlayerData: " + configString);
    for (const ABTestPlayerData& entry : aBTestPlayerDatas)
        if (entry.configString == configString) return entry.selectVariant;
    return kNone;
}

void ABTestSystemPlayerData::SetABTestPlayerData(const std::string& configString, const std::string& selectVariant) {
    // Stops at the first match, as the getter does. If a loaded file holds an id twice, the entry
    // changed here is therefore the one read back.
    for (ABTestPlayerData& entry : aBTestPlayerDatas) {
        if (entry.configString == configString) {
            entry.selectVariant = selectVariant;
            return;
        }
    }
    aBTestPlayerDatas.push_back({configString, selectVariant});
}

std::filesystem::path ABTestHandler::FilePath() { return Engine::DataPath::Persistent() / kFileName; }

void ABTestHandler::Awake() {
    CustomBehaviour::Awake();
    // A look-up set before waking is kept, so a caller can supply its own variants.
    if (!tsSdkExperiments)
        tsSdkExperiments = [](const std::string& expName, const std::string& codeVersion) {
            return TessaraSdk::TsSdkExperiments::Instance().GetExperimentVariant(expName, codeVersion);
        };
    LoadAbTestPlayerData();
}

bool ABTestHandler::HasABTest(const std::string& configId) const {
    return std::any_of(_abTests.begin(), _abTests.end(),
                       [&](const Foundation::ABTest& test) { return test.configId == configId; });
}

std::string ABTestHandler::GetABTestPlayerData(const std::string& configString) const {
    return _abTestSystemPlayerData.GetABTestPlayerData(configString);
}

void ABTestHandler::SetABTestPlayerData(const std::string& configString, const std::string& selectVariant) {
    _abTestSystemPlayerData.SetABTestPlayerData(configString, selectVariant);
    SaveAbTestPlayerData();
}

std::string ABTestHandler::GetABTestType(const std::string& remoteConfigID, Foundation::ABTestConfigIDType type) {
    const std::string chosen = GetABTestPlayerData(remoteConfigID);
    Engine::Log::Info("aBTestType: " + chosen);
    // An override stored as kNone counts as no override, so storing it gives the decision back to
    // the SDK or the default.
    if (chosen != kNone) return chosen;
    if (type == Foundation::ABTestConfigIDType::TSSDK) return GetRemoteConfigVariateFromTsSdkExperiment(remoteConfigID);
    // No variant chosen for the configuration: the default is the normal case, not a fault.
    Engine::Log::Info("Variate Not Found: RemoteConfigID: " + remoteConfigID + " Running Default Variate: CONTROL");
    return kControl;
}

std::string ABTestHandler::GetRemoteConfigVariateFromTsSdkExperiment(const std::string& remoteConfigID) {
    // Before Awake the look-up may still be empty; that counts as variant 0, the control group.
    const int variant = tsSdkExperiments ? tsSdkExperiments(remoteConfigID, "") : 0;
    // Variants 0 and -1 both give "CONTROL", while 2 gives "AB2".
    const std::string name = variant < 1 ? std::string(kControl) : "AB" + std::to_string(variant);
    Engine::Log::Info("<color=red>TsSdkExperiment -- " + remoteConfigID + "</color> : " + name);
    return name;
}

void ABTestHandler::LoadAbTestPlayerData() {
    // Emptied first, so a reload that finds no file or a bad one leaves no earlier choices behind.
    _abTestSystemPlayerData = {};
    const std::filesystem::path path = FilePath();
    const std::optional<std::string> text = Engine::SaveWriter::ReadText(path);
    // No file is the normal state before the first choice and is not reported. A file that exists
    // but gives no text goes on to the error path below.
    if (!text && !Engine::Files::Exists(path)) return;
    std::optional<ABTestSystemPlayerData> parsed;
    // Text that is not JSON at all is refused here, so a torn file costs one line, not two.
    if (text && nlohmann::json::accept(*text))
        parsed = Foundation::JsonSerializationService::Service().Deserialize<ABTestSystemPlayerData>(*text);
    if (parsed) {
        _abTestSystemPlayerData = std::move(*parsed);
        return;
    }
    // Kept aside now because the next SetABTestPlayerData writes to this same path.
    Engine::Files::CopyAside(path, ".corrupt");
    Engine::Log::Error(std::string("ABTestHandler: ") + kFileName +
                       " cannot be read; it is kept aside and no variant is overridden");
}

void ABTestHandler::SaveAbTestPlayerData() const {
    const std::string text = Foundation::JsonSerializationService::Service().Serialize(_abTestSystemPlayerData);
    // A failed write is only logged; the choice still holds in memory until the overrides are
    // loaded again.
    if (!Engine::SaveWriter::Write(FilePath(), text))
        Engine::Log::Error(std::string("ABTestHandler: ") + kFileName + " could not be written");
}

}  // namespace Orvyn::RemoteServices
