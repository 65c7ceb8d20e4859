#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/ab_test.h"

namespace Orvyn::RemoteServices {

// A developer's variant choice for one configuration.
struct ABTestPlayerData {
    std::string configString;
    std::string selectVariant;
};
MZ_JSON_RECORD(ABTestPlayerData, configString, selectVariant)

// Every choice, as the override file keeps them.
struct ABTestSystemPlayerData {
    std::vector<ABTestPlayerData> aBTestPlayerDatas;

    // The first choice for the id (exact, case-sensitive), else "None".
    std::string GetABTestPlayerData(const std::string& configString) const;
    // Replaces the first choice for the id, else appends one.
    void SetABTestPlayerData(const std::string& configString, const std::string& selectVariant);
};
MZ_JSON_RECORD(ABTestSystemPlayerData, aBTestPlayerDatas)

// Decides which A/B variant a configuration runs: a developer's override wins; otherwise a
// configuration tied to the SDK's experiments takes the SDK's variant ("CONTROL" for 0 and
// below, "AB<n>" otherwise); otherwise "CONTROL". It also lists the A/B-tested
// configurations for the developer pages.
class ABTestHandler : public KestrunFramework::CustomBehaviour, public Foundation::IABTestHandler {
public:
    static constexpr const char* kFileName = "ABTestPlayerData.json";
    static constexpr const char* kControl = "CONTROL";

    // The SDK's variant of an experiment (name, code version); 0, the control group, when the
    // SDK cannot answer. The SDK's experiments when the handler wakes without one set.
    using ExperimentVariant = std::function<int(const std::string& expName, const std::string& codeVersion)>;
    ExperimentVariant tsSdkExperiments;

    void Awake() override;

    const std::vector<Foundation::ABTest>& ABTests() const { return _abTests; }

    void AddABTest(const Foundation::ABTest& abTest) override { _abTests.push_back(abTest); }
    bool HasABTest(const std::string& configId) const override;
    std::string GetABTestType(const std::string& remoteConfigID, Foundation::ABTestConfigIDType type) override;
    std::string GetABTestPlayerData(const std::string& configString) const override;
    // Stores the choice and writes the override file at once.
    void SetABTestPlayerData(const std::string& configString, const std::string& selectVariant);
    std::string GetRemoteConfigVariateFromTsSdkExperiment(const std::string& remoteConfigID);

    // An unreadable file is kept aside and the overrides start empty (one error line), so
    // variant requests still get answers.
    void LoadAbTestPlayerData();
    void SaveAbTestPlayerData() const;

    static std::filesystem::path FilePath();
    const ABTestSystemPlayerData& PlayerData() const { return _abTestSystemPlayerData; }

private:
    std::vector<Foundation::ABTest> _abTests;
    ABTestSystemPlayerData _abTestSystemPlayerData;
};

}  // namespace Orvyn::RemoteServices
