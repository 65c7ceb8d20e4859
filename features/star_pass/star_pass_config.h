#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/star_pass/star_pass_config_data.h"
#include "features/star_pass/star_pass_data_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The star pass's remote configuration: a JSON array of rows, of which the row of the player's
// A/B variant writes its schedule, switch and unlock level into the star pass data asset before
// the pass starts. Keys are matched without regard to letter case.
//
// Bad input costs only itself: a text that does not read applies nothing (the asset keeps its
// editor values); in the chosen row a value of the wrong kind, an unlock level below 0 or a
// schedule that is not a list leaves the asset's own value of that field, and a schedule entry
// without a pass id or whose dates do not read or do not run forward is left out; each is
// logged. No row for the player's variant applies nothing.
class StarPassConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "StarPassConfig";

    StarPassConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    std::vector<StarPassConfigData> configDataList;
    // The row chosen for this player; none before Init or without a row of the variant.
    std::optional<StarPassConfigData> configData;
    Engine::Ref<Feature::StarPass::StarPassDataSO> starPassDataSO;

    void Init(const std::string& configString) override;
    // "None", then every row's A/B type in row order (duplicates kept, empty ones left out).
    std::vector<std::string> GetABTestType() const;
    // The first row whose A/B type equals the text exactly, or none.
    const StarPassConfigData* GetConfigData(const std::string& aBTestType) const;
    // The chosen row into the data asset (the fields the row read well).
    void SetDailyTaskData();

    // Editor helpers: the default text into the rows, and back.
    void LoadFromJSON();
    void GenerateJSON();

private:
    // The rows of the text, each read field by field; none when the text is no JSON array.
    std::optional<std::vector<StarPassConfigData>> Parse(const std::string& text);

    // Per row, the fields of the chosen row that did not read (kept from the asset).
    std::vector<std::vector<std::string>> badFields_;
    std::vector<std::string> chosenBadFields_;
};

}  // namespace Orvyn::CoreGame::RemoteConfig
